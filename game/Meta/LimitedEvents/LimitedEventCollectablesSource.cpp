/*
 * Builds the inventory's collection list from all limited event definitions, scheduled or not,
 * reading them afresh on each call.
 */
#include "game/Meta/LimitedEvents/LimitedEventCollectablesSource.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"

namespace game {

std::vector<CollectablesInventoryItem> LimitedEventCollectablesSource::GetEventCollectables() {
    std::vector<CollectablesInventoryItem> items;
    for (LimitedEventData* event : _definitions.GetAllOf<LimitedEventData>()) {
        const CollectableSetConfig* set = event ? event->Collectables.Get() : nullptr;
        if (!set) continue;
        // Without a localization manager the event's plain id serves as the name, so the set is
        // still listed.
        items.push_back({_localization ? event->EventNameWithQuotes(*_localization) : event->Id(), set});
    }
    return items;
}

}  // namespace game
