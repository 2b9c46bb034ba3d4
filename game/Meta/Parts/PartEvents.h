#pragma once

namespace game {

// Messages of part upgrades and rarity crafting, published on the message broker. Plain records: their
// fields come with the code that publishes them.
struct ItemUpgradedEvent {};
struct ItemUpgradedToLevelEvent {};
struct RarityChanged {};
struct TransferRarityEvent {};

}  // namespace game
