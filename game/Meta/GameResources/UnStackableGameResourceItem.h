#pragma once

#include <memory>
#include <string>

#include "game/Meta/GameResources/IInventoryData.h"

namespace game {

// One owned unique item: its identity, its record and whether it exists only in memory.
struct UnStackableGameResourceItem {
    std::string Guid;
    std::shared_ptr<IInventoryData> ItemData;
    bool Virtual = false;
};

}  // namespace game
