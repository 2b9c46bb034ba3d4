#pragma once

#include <cstdint>
#include <vector>

#include "game/Data/Rewards/RewardSetting.h"

namespace game {

// A milestone of a quest list: it opens when the list's points reach `points` (also its identity) and
// grants what its settings draw.
struct DailyWeeklyQuestsRewardData {
    std::int32_t points = 0;
    std::vector<RewardSetting> rewards;

    template <class V>
    void Visit(V& v) {
        v("points", points);
        v("rewards", rewards);
    }
};

}  // namespace game
