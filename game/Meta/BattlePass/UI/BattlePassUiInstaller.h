#pragma once

namespace game {

class FeatureTypes;

// How the pass screens join the game: their component types.
class BattlePassUiInstaller {
public:
    static void RegisterBattlePassUiTypes(FeatureTypes& types);
};

}  // namespace game
