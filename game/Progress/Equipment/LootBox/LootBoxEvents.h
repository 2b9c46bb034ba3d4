#pragma once

namespace game {

// Messages of the loot boxes, published on the message broker. Plain records: their fields come with the
// code that publishes them.
struct LootBoxUpgradedEvent {};

}  // namespace game
