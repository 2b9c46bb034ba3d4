#pragma once

#include <memory>

#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/IInventoryData.h"

namespace engine {
class Container;
}

namespace game {

// The definition of a unique item (part, pet, chest): each copy owned is an item of its own.
class IUnStackableItem {
public:
    virtual ~IUnStackableItem() = default;
    // The record of a new copy of the given grade; the resolver reaches what the record's creation
    // needs.
    virtual std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                                       engine::Container& resolver) const = 0;
};

}  // namespace game
