/*
 * Flattens the contents of an opened chest into one list, parts before resources: 2 parts and 3
 * rewards give 5 entries, the parts at 0 and 1.
 */
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"

namespace game {

std::vector<ResourceData> IdleChestRewardsData::ToResourceData(
    IDefinitionsProvider& definitionsProvider) const {
    std::vector<ResourceData> contents;
    contents.reserve(_parts.size() + _rewards.size());
    for (const std::shared_ptr<IInventoryData>& part : _parts) {
        const PartDataConfig& definition = definitionsProvider.Get<PartDataConfig>(part->DefId());
        // The holder gets the same shared record, not a copy. The record must not be null, as its
        // DefId was read above.
        contents.emplace_back(&definition, 1, false,
                              std::make_shared<UnStackableGameResourceItem>(engine::Guid(), part));
    }
    for (const ResourceRewardData& reward : _rewards) contents.push_back(reward.ToResourceData());
    return contents;
}

}  // namespace game
