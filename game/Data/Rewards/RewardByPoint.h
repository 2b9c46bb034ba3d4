#pragma once

#include <cstdint>

#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// A reward unlocked at a points threshold of a track.
struct RewardByPoint {
    RewardWrapper Reward;
    std::int32_t RequiredPoints = 0;

    template <class V>
    void Visit(V& v) {
        v("Reward", Reward);
        v("RequiredPoints", RequiredPoints);
    }
};

}  // namespace game
