#pragma once

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

// Questions about a slot value.
class EquipTypeExtensions {
public:
    // MainWeapon to SecondWeapon4; None is no weapon slot.
    static constexpr bool IsWeapon(EquipType slot) {
        return slot >= EquipType::MainWeapon && slot <= EquipType::SecondWeapon4;
    }
    // The three pet slots and the ad pet's.
    static constexpr bool IsPet(EquipType slot) {
        return slot == EquipType::Pet || slot == EquipType::Pet2 || slot == EquipType::Pet3 ||
               slot == EquipType::PetAD;
    }
};

}  // namespace game
