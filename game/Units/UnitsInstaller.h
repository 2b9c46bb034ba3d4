#pragma once

namespace game {

class FeatureTypes;

// How game/Units joins the game (FeatureTypes.h): its message types.
class UnitsInstaller {
public:
    static void RegisterUnitsTypes(FeatureTypes& types);
};

}  // namespace game
