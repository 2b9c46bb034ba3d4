#pragma once

#include <cstdint>

#include "game/Data/Rewards/RewardsSet.h"

namespace game {

// One entry of a reward list: a set with a weight factor, guaranteed or not.
struct RewardData {
    std::int32_t weight = 0;
    RewardsSet rewardsSet;
    bool guaranteed = false;

    template <class V>
    void Visit(V& v) {
        v("weight", weight);
        v("rewardsSet", rewardsSet);
        v("guaranteed", guaranteed);
    }
};

}  // namespace game
