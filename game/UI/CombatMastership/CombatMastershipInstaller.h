#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/CombatMastership joins the game (FeatureTypes.h): its message types.
class CombatMastershipInstaller {
public:
    static void RegisterCombatMastershipTypes(FeatureTypes& types);
};

}  // namespace game
