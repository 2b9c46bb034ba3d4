/*
 * Checks the record of passed levels and first-clear rewards kept for each mode. The fixture
 * subscribes to the level-completed message and collects what arrives, so a test can compare the
 * stored state with what was announced. Wins store the best level and send a message, while levels
 * opened by console do neither reward nor message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "game/Progress/ChallengeModes/ChallengeModeEvents.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

class ChallengeStatisticModuleTests : public ::testing::Test {
protected:
    root_test_support::MetaRootContext context;
    ChallengeStatisticModule& statistics = context.Root().Resolve<ChallengeStatisticModule>();
    std::vector<ChallengeLevelCompleted> completed;
    // Declared after the vector that its handler fills, so the vector exists before the first
    // message and the subscription is destroyed before it.
    engine::Subscription subscription =
        context.Root().Resolve<engine::ISubscriber<ChallengeLevelCompleted>>().Subscribe(
            [this](const ChallengeLevelCompleted& message) { completed.push_back(message); });
};

TEST_F(ChallengeStatisticModuleTests, AWinKeepsTheBestLevelAndAnnouncesIt) {
    statistics.SetChallengeMaxPassedLvl(LevelMode::GoldRush, 5);
    // Clears the change mark left by the first win, so the check below proves that the weaker win
    // marks the state by itself.
    statistics.State().AcceptChanges();
    // The best level stays at max(5, 3) = 5, but level 3 still gets its own reward to collect.
    statistics.SetChallengeMaxPassedLvl(LevelMode::GoldRush, 3);
    EXPECT_TRUE(statistics.State().IsChanged());
    EXPECT_EQ(statistics.GetChallengeMaxPassedLvl(LevelMode::GoldRush), 5);
    EXPECT_TRUE(statistics.CanCollectFirstClearReward(LevelMode::GoldRush, 3));
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[1].Mode, LevelMode::GoldRush);
    EXPECT_EQ(completed[1].ReachedLvl, 5) << "the best level, not the one played";
}

TEST_F(ChallengeStatisticModuleTests, ACollectedRewardStaysCollectedThroughLaterWins) {
    statistics.SetChallengeMaxPassedLvl(LevelMode::BossRush, 2);
    statistics.SetChallengeRewardsCollected(LevelMode::BossRush, 2);
    // Repeats the win after collecting; a version that simply rewrote the level's entry would
    // offer the reward again.
    statistics.SetChallengeMaxPassedLvl(LevelMode::BossRush, 2);
    EXPECT_TRUE(statistics.FirstClearRewardCollected(LevelMode::BossRush, 2));
    EXPECT_FALSE(statistics.CanCollectFirstClearReward(LevelMode::BossRush, 2));
    EXPECT_FALSE(statistics.CanGetAnyFirstClearReward(LevelMode::BossRush));
}

TEST_F(ChallengeStatisticModuleTests, AModeNeverPlayedHasNothingToCollect) {
    EXPECT_FALSE(statistics.CanCollectFirstClearReward(LevelMode::LabMode, 1));
    EXPECT_FALSE(statistics.FirstClearRewardCollected(LevelMode::LabMode, 1));
    EXPECT_FALSE(statistics.State().Data.contains(LevelMode::LabMode))
        << "only reads that ensure an entry add one";
    // The order of these checks matters: the two reads at the top leave the data without an entry,
    // and this call adds one.
    EXPECT_FALSE(statistics.CanGetAnyFirstClearReward(LevelMode::LabMode));
    EXPECT_TRUE(statistics.State().Data.contains(LevelMode::LabMode));
}

TEST_F(ChallengeStatisticModuleTests, OpeningLevelsByConsoleOffersNoRewardAndAnnouncesNothing) {
    // Raises the best level to 10 without opening rewards for the levels below it.
    statistics.CheatOpenLevels(LevelMode::BossRush, 10);
    EXPECT_EQ(statistics.GetChallengeMaxPassedLvl(LevelMode::BossRush), 10);
    EXPECT_FALSE(statistics.CanGetAnyFirstClearReward(LevelMode::BossRush));
    EXPECT_TRUE(completed.empty());
}

}  // namespace
