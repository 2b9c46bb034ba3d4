#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Units joins the game (FeatureRows.h, FeatureTypes.h): the vibration facility in the root,
// and its message types.
class UnitsInstaller {
public:
    static void InstallUnits(const FeatureRows& rows);
    static void RegisterUnitsTypes(FeatureTypes& types);
};

}  // namespace game
