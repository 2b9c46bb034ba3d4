#pragma once

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

// Messages of the equipment slots, published on the message broker. Plain records: their fields come with
// the code that publishes them.
// The content of a slot changed.
struct EquipmentChanged {
    EquipType equipType = EquipType::None;
    bool Animate = false;
};
struct NotEnoughEnergyForEquipEvent {};

}  // namespace game
