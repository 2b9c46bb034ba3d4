/*
 * Flattens an applied reward into a list of entries: a chest followed by its contents, or the
 * single reward alone.
 */
#include "game/Data/Rewards/AppliedRewardData.h"

#include "game/Utils/ConvertUtils.h"

namespace game {

namespace {
ResourceRewardData EntryOf(const GameResourceBase& resource, std::int64_t count) {
    return ResourceRewardData(resource, ConvertUtils::AsInt(count));
}
}  // namespace

std::vector<ResourceRewardData> AppliedRewardData::ToResourceRewardData() const {
    std::vector<ResourceRewardData> entries;
    if (IsChest) {
        // The chest itself counts as one entry, so a chest with two contents gives three.
        entries.push_back(EntryOf(*Chest, 1));
        for (const ResourceData& content : ChestContents)
            entries.push_back(EntryOf(*content.resource, content.count));
    } else {
        entries.push_back(EntryOf(*SingleReward.resource, SingleReward.count));
    }
    return entries;
}

}  // namespace game
