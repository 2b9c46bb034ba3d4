#pragma once

namespace game {

class FeatureTypes;

// How the battle-pass bases join the game: their configuration and shop record types.
class BattlePassInstaller {
public:
    static void RegisterBattlePassTypes(FeatureTypes& types);
};

}  // namespace game
