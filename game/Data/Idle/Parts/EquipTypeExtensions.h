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
};

}  // namespace game
