/*
 * Checks two static calculations of the reward progress bar: the side of the bar a marker is put
 * on and the position the scroller aims for. Neither needs a bar object or a scene, so plain
 * numbers go in and come out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/Meta/SevenDaysEventQuest/UI/ProgressBarWithDynamicRewards.h"

namespace {

using game::ProgressBarWithDynamicRewards;
using game::RewardAlignment;

TEST(ProgressBarWithDynamicRewardsTests, MarkersAlternateAboveAndBelowAndTheLastIsCentred) {
    struct Case {
        std::int32_t index;
        bool isLast;
        RewardAlignment expected;
    };
    // Even indices go above and odd ones below, but isLast overrides parity: 5 would otherwise be
    // Bottom and 0 would be Top.
    for (const Case& c : std::vector<Case>{{0, false, RewardAlignment::Top},
                                           {1, false, RewardAlignment::Bottom},
                                           {4, false, RewardAlignment::Top},
                                           {5, true, RewardAlignment::Center},
                                           {0, true, RewardAlignment::Center}}) {
        EXPECT_EQ(ProgressBarWithDynamicRewards::GetRewardAlignment(c.index, c.isLast), c.expected)
            << c.index << (c.isLast ? " last" : "");
    }
}

TEST(ProgressBarWithDynamicRewardsTests, TheScrollerAimsPastTheRewardItShows) {
    EXPECT_FLOAT_EQ(ProgressBarWithDynamicRewards::ScrollTarget(-1, 3), 0.0f) << "nothing reached: the start";
    // Index 1 of 3 gives (1 + 1) / 3, so the last index reaches exactly 1.
    EXPECT_FLOAT_EQ(ProgressBarWithDynamicRewards::ScrollTarget(1, 3), 2.0f / 3.0f)
        << "the 100 of 50/100/150";
    EXPECT_FLOAT_EQ(ProgressBarWithDynamicRewards::ScrollTarget(2, 3), 1.0f);
    EXPECT_FLOAT_EQ(ProgressBarWithDynamicRewards::ScrollTarget(0, 0), 0.0f) << "no rewards";
}

}  // namespace
