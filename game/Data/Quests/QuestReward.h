#pragma once

#include <cstdint>

#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// A reward on a points bar: collectable once the points reach Points, which is also its key.
struct QuestReward {
    std::int32_t Points = 0;
    RewardWrapper Reward;

    template <class V>
    void Visit(V& v) {
        v("Points", Points);
        v("Reward", Reward);
    }
};

}  // namespace game
