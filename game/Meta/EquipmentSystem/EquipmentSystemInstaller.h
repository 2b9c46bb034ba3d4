#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/EquipmentSystem joins the game (FeatureTypes.h): its message types.
class EquipmentSystemInstaller {
public:
    static void RegisterEquipmentSystemTypes(FeatureTypes& types);
};

}  // namespace game
