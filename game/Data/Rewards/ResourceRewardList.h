#pragma once

#include <cstdint>
#include <vector>

#include "game/Data/Rewards/IResourceRewardList.h"
#include "game/Data/Rewards/RewardData.h"

namespace game {

// A reward list configured as weighted sets; Rewards flattens them once.
class ResourceRewardList : public IResourceRewardList {
public:
    std::int32_t dropsCount = 0;
    std::int32_t guaranteedDropsCount = 0;
    bool excludeRepeat = false;
    std::vector<RewardData> rewards;

    // Every entry of every set in order, each a copy with weight = its weight x its set's weight (a
    // product of 0 keeps the entry's own weight) and the set's guaranteed flag; made once and kept.
    const std::vector<ResourceRewardData>& Rewards() const override;
    std::int32_t DropsCount() const override { return dropsCount; }
    std::int32_t GuaranteedDropsCount() const override { return guaranteedDropsCount; }
    bool ExcludeRepeat() const override { return excludeRepeat; }

    template <class V>
    void Visit(V& v) {
        v("dropsCount", dropsCount);
        v("guaranteedDropsCount", guaranteedDropsCount);
        v("excludeRepeat", excludeRepeat);
        v("rewards", rewards);
    }

private:
    mutable std::vector<ResourceRewardData> _actualRewards;
};

// A chest's list: its drops include bonusRewards more.
class ChestRewardList : public ResourceRewardList {
public:
    std::int32_t bonusRewards = 1;

    std::int32_t DropsCount() const override { return dropsCount + bonusRewards; }

    template <class V>
    void Visit(V& v) {
        ResourceRewardList::Visit(v);
        v("bonusRewards", bonusRewards);
    }
};

}  // namespace game
