#pragma once

#include <cstdint>

#include "engine/core/Guid.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

class IPartInventoryData;

// Messages of part upgrades and rarity crafting, published on the message broker.
// A part was upgraded (its experience grew).
struct ItemUpgradedEvent {
    const IPartInventoryData* UpgradedPart = nullptr;
};
// An upgrade raised a part's level; levels as shown, counted from 1.
struct ItemUpgradedToLevelEvent {
    const IPartInventoryData* UpgradedPart = nullptr;
    std::int32_t NewLevel = 0;
    std::int32_t PreviousLevel = 0;
};
// The rarity of the owned item with that id changed.
struct RarityChanged {
    engine::Guid ItemGuid;
};
// Two parts swapped their rarities: the first part's rarity before the swap, and the second's.
struct TransferRarityEvent {
    RarityType FirstRarity = RarityType::Common;
    RarityType SecondRarity = RarityType::Common;
};

}  // namespace game
