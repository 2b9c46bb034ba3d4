#pragma once

namespace game {

// Messages of the equipment slots, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct EquipmentChanged {};
struct NotEnoughEnergyForEquipEvent {};

}  // namespace game
