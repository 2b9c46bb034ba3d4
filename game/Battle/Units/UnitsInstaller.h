#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Units joins the game (FeatureRows.h, FeatureTypes.h): the vibration facility in the root, the
// factions' attack layers in each battle scene; the damage and vibration messages, the units'
// presentation and hit components, the battle settings' records (the weapons join through WeaponsInstaller).
class UnitsInstaller {
public:
    static void InstallUnits(const FeatureRows& rows);
    static void RegisterUnitsTypes(FeatureTypes& types);
};

}  // namespace game
