#pragma once

#include "engine/core/Guid.h"

namespace game {

// Messages of part upgrades and rarity crafting, published on the message broker. Plain records: their
// fields come with the code that publishes them.
struct ItemUpgradedEvent {};
struct ItemUpgradedToLevelEvent {};
// The rarity of the owned item with that id changed.
struct RarityChanged {
    engine::Guid ItemGuid;
};
struct TransferRarityEvent {};

}  // namespace game
