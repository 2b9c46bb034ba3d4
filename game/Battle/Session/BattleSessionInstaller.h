#pragma once

namespace game {

class FeatureTypes;

// How game/BattleSession joins the game (FeatureTypes.h): its message types.
class BattleSessionInstaller {
public:
    static void RegisterBattleSessionTypes(FeatureTypes& types);
};

}  // namespace game
