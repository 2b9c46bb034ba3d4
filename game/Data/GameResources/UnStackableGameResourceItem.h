#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Guid.h"
#include "game/Data/GameResources/IInventoryData.h"

namespace game {

// One owned unique item: its identity and its record. The wallet, the equipment and the screens share
// the same object (equipping moves it, it is never copied).
class UnStackableGameResourceItem {
public:
    UnStackableGameResourceItem() = default;
    UnStackableGameResourceItem(engine::Guid guid, std::shared_ptr<IInventoryData> itemData,
                                bool isVirtual = false)
        : Guid(guid), ItemData(std::move(itemData)), Virtual(isVirtual) {}

    // New for every copy.
    engine::Guid Guid;
    std::shared_ptr<IInventoryData> ItemData;
    // A copy that exists only in memory (a loaner part, a showcase pet): not saved, never in the wallet.
    bool Virtual = false;

    template <class V>
    void Visit(V& v) {
        v("Guid", Guid);
        v("ItemData", ItemData);
    }
};

}  // namespace game
