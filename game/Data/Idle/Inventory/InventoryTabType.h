/*
 * Numbers the inventory's sub-tabs and lists their names for serialization; a tab's wave lock is
 * found by comparing these values, and 0 stands for no tab chosen.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The inventory screen's sub-tabs; saved as numbers.
enum class InventoryTabType : std::int32_t {
    NotSpecified = 0,
    StorageView = 1,
    UpgradeView = 2,
    CraftRarityView = 3,
    TransferView = 4,
    PetsView = 5,
    CollectablesView = 6,
};
ENGINE_ENUM_NAMES(InventoryTabType, NotSpecified, StorageView, UpgradeView, CraftRarityView, TransferView,
                  PetsView, CollectablesView)

}  // namespace game
