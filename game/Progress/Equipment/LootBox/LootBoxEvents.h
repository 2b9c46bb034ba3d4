#pragma once

namespace game {

class UpgradedLootBoxConfig;

// Messages of the loot boxes, published on the message broker.
// An upgraded box went up one level.
struct LootBoxUpgradedEvent {
    const UpgradedLootBoxConfig* LootBoxConfig = nullptr;
};

}  // namespace game
