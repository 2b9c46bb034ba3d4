/*
 * Flattens the configured sets on first use, so later edits to rewards don't show once entries are
 * cached.
 */
#include "game/Data/Rewards/ResourceRewardList.h"

namespace game {

const std::vector<ResourceRewardData>& ResourceRewardList::Rewards() const {
    // An empty result isn't remembered and is rebuilt on the next call.
    if (!_actualRewards.empty()) return _actualRewards;
    std::vector<ResourceRewardData> flattened;
    for (const RewardData& data : rewards) {
        for (const ResourceRewardData& entry : data.rewardsSet.list) {
            // An entry of weight 3 under data.weight 4 gets 12; the RewardsSet's own weight plays
            // no part.
            ResourceRewardData copy(entry, entry.resCount, entry.weight * data.weight);
            copy.IsGuaranteed = data.guaranteed;
            flattened.push_back(std::move(copy));
        }
    }
    _actualRewards = std::move(flattened);
    return _actualRewards;
}

}  // namespace game
