#pragma once

#include <vector>

#include "game/UI/Inventory/CollectablesInventoryItem.h"

namespace game {

// The live events' collectable sets, as the events feature defines them: one item per event definition
// that has a set, named as the inventory shows it. Offered by the events feature, which lives above the
// inventory.
class ICollectableEventsSource {
public:
    virtual ~ICollectableEventsSource() = default;
    virtual std::vector<CollectablesInventoryItem> GetEventCollectables() = 0;
};

}  // namespace game
