#pragma once

#include <cstdint>
#include <vector>

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardByPoint.h"

namespace game {

// The settings of a weighted roulette: the super reward's weight in a free draw, the pity interval after
// which it is forced, the common rewards (each entry's weight is its share, its position its cell) and
// the fixed rewards unlocked at total-spin thresholds.
class RouletteConfig {
public:
    virtual ~RouletteConfig() = default;

    float SuperRewardWeight = 0.0f;
    std::int32_t Guarantee = 1;
    std::vector<ResourceRewardData> CommonRewardsPool;
    std::vector<RewardByPoint> FixedRewards;

    template <class V>
    void Visit(V& v) {
        v("SuperRewardWeight", SuperRewardWeight);
        v("Guarantee", Guarantee);
        v("CommonRewardsPool", CommonRewardsPool);
        v("FixedRewards", FixedRewards);
    }
};

}  // namespace game
