#pragma once

namespace game {

class FeatureTypes;

// The mini events' hub icon, windows and rows.
class MiniEventsUiInstaller {
public:
    static void RegisterMiniEventsUiTypes(FeatureTypes& types);
};

}  // namespace game
