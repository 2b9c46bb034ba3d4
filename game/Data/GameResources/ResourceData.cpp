/*
 * Merges a reward or price list so that each definition id appears once, using a map from id to
 * position in the result.
 */
#include "game/Data/GameResources/ResourceData.h"

#include <string_view>
#include <unordered_map>

namespace game {

std::vector<ResourceData> ResourceDataExtensions::ToStackedList(const std::vector<ResourceData>& list) {
    std::vector<ResourceData> stacked;
    std::unordered_map<std::string_view, std::size_t> indexOfId;
    for (const ResourceData& entry : list) {
        // The keys view the definitions' own id strings, and entries without a resource share one
        // empty key.
        const std::string_view id =
            entry.resource ? std::string_view(entry.resource->Id()) : std::string_view();
        // For an id already present, emplace changes nothing and yields the stored position: A 2,
        // B 1, A 3 becomes A 5, B 1.
        auto [found, added] = indexOfId.emplace(id, stacked.size());
        if (added) {
            stacked.push_back(entry);
            continue;
        }
        ResourceData& kept = stacked[found->second];
        if (!kept.inventoryData) {
            kept =
                ResourceData(kept.resource, kept.count + entry.count, false, nullptr, false, kept.isScaled);
        } else {
            kept = entry;
        }
    }
    return stacked;
}

}  // namespace game
