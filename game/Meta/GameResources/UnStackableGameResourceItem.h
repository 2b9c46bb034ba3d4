#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/Data/Idle/IInventoryData.h"

namespace game {

// One owned unique item of the wallet (a part, a pet copy or another item), keyed by its GUID.
class UnStackableGameResourceItem {
public:
    UnStackableGameResourceItem() = default;
    UnStackableGameResourceItem(std::string guid, std::shared_ptr<IInventoryData> itemData,
                                bool isVirtual = false)
        : Guid(std::move(guid)), ItemData(std::move(itemData)), Virtual(isVirtual) {}

    std::string Guid;
    std::shared_ptr<IInventoryData> ItemData;
    bool Virtual = false;
};

}  // namespace game
