#pragma once

namespace game {

class FeatureTypes;

// The radar's window and hub button.
class OfflineRewardUiInstaller {
public:
    static void RegisterOfflineRewardUiTypes(FeatureTypes& types);
};

}  // namespace game
