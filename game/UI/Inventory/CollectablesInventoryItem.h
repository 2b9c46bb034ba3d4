#pragma once

#include <string>

namespace game {

class CollectableSetConfig;

// One cell of the inventory's collection tab: a live event's display name and its collectable set. The
// empty item (no name, no set) stands for no selection.
struct CollectablesInventoryItem {
    std::string EventName;
    const game::CollectableSetConfig* CollectableSetConfig = nullptr;

    bool Empty() const { return EventName.empty() && !CollectableSetConfig; }
    bool operator==(const CollectablesInventoryItem&) const = default;
};

}  // namespace game
