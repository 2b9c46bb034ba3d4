#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/EquipmentSystem joins the game (FeatureRows.h, FeatureTypes.h): the current equipment
// in the meta list, and its message types.
class EquipmentSystemInstaller {
public:
    static void InstallEquipmentSystem(const FeatureRows& rows);
    static void RegisterEquipmentSystemTypes(FeatureTypes& types);
};

}  // namespace game
