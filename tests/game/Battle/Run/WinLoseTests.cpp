/*
 * Plays seeded battles frame by frame and checks which RunEndType a run ends with, or that it does
 * not end. A test adds a chapter, starts it in a level mode, then kills the player or the enemies,
 * publishes an event or lets time pass. The outcome is read back from RunEnds, the passed list and
 * the win counts. Chapters are added before Start, and elapsed game time is the frame count times
 * the step, scaled by the loop's time scale.
 */
#include "game/Battle/Run/LevelScenarios/WinLoseController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"

namespace {

using game::EnemyTag;
using game::IdleWaveData;
using game::IdleWeightedEnemy;
using game::LevelMode;
using game::RunEndType;
using levels_test::Wave;
using Ends = std::vector<RunEndType>;

// Each LevelPassedEvent adds one entry to passed, so its size is the number of passes. passSub is
// declared last and so destroyed first, before the list that its callback writes to.
struct WinLoseFixture : ::testing::Test {
    levels_test::SeededBattle battle;
    std::vector<std::string> passed;
    engine::Subscription passSub;

    WinLoseFixture() {
        battle.Templates().Make("Grunt", EnemyTag::Regular);
        battle.WavePoint({EnemyTag::Regular}, {0, 0, 8});
        battle.WavePoint({EnemyTag::Regular}, {8, 0, 0});
        passSub = battle.Context().Subscriber<game::LevelPassedEvent>().Subscribe(
            [this](const game::LevelPassedEvent&) { passed.push_back("passed"); });
    }
};

TEST_F(WinLoseFixture, ADeathEndsTheRunAsALossAfterTheDelayOfGameTime) {
    battle.AddChapter({Wave(30, 2)}, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    battle.Frames(2);
    battle.Player().SetDead();
    battle.Frames(7, 0.25);  // 1.75 s
    EXPECT_TRUE(battle.RunEnds().empty());
    // The eighth frame brings the time since the death to 2 s, which is when the loss is
    // published. The two frames run before the death do not count towards it.
    battle.Frames(1, 0.25);
    EXPECT_EQ(battle.RunEnds(), (Ends{RunEndType::Lose}));
}

TEST_F(WinLoseFixture, APausedGameHoldsTheLoseScreenAndCancellingDropsIt) {
    battle.AddChapter({Wave(30, 2)}, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    battle.Player().SetDead();
    battle.Context().World().Loop().SetTimeScale(0);
    // 20 frames of 0.25 s would be 5 s, well past the 2 s delay, but at time scale 0 none of it
    // counts.
    battle.Frames(20, 0.25);
    EXPECT_TRUE(battle.RunEnds().empty());
    battle.Context().World().Loop().SetTimeScale(1);
    battle.Frames(4, 0.25);
    // Only 1 s of the delay has passed here, so the loss is still pending when it is cancelled.
    // The 5 s that follow show it is dropped, not postponed.
    battle.WinLose().CancelShowLoseWithDelay();
    battle.Frames(20, 0.25);
    EXPECT_TRUE(battle.RunEnds().empty());
}

TEST_F(WinLoseFixture, TheKillAllTimerRunningOutIsATimeLoseAndAnEarlierDeathAPlainLoss) {
    battle.AddChapter({Wave(30, 2, {}, 3)}, {"Grunt"});
    battle.Start(LevelMode::BossRush, 0, 0);
    battle.Frames(12, 0.25);  // the timer of 3 s runs out and the wave kills the player
    EXPECT_FALSE(battle.Player().IsAlive());
    // The death by timer waits out the same 2 s delay (8 x 0.25) as any other death; only the end
    // type differs.
    battle.Frames(8, 0.25);
    EXPECT_EQ(battle.RunEnds(), (Ends{RunEndType::TimeLose}));
}

TEST_F(WinLoseFixture, ADeathInATimedWaveBeforeItsTimerRunsOutIsAPlainLoss) {
    battle.AddChapter({Wave(30, 2, {}, 10)}, {"Grunt"});
    battle.Start(LevelMode::BossRush, 0, 0);
    battle.Frames(4, 0.25);
    battle.Player().SetDead();
    // 1 s before the death and 2 s after it make 3 s, so the 10 s timer is still running when the
    // loss comes.
    battle.Frames(8, 0.25);
    EXPECT_EQ(battle.RunEnds(), (Ends{RunEndType::Lose}));
}

TEST_F(WinLoseFixture, TheRunsLastChapterEndsAsANewTierInTheCampaignAndAsAWinInAChallenge) {
    struct Case {
        LevelMode mode;
        RunEndType end;
    };
    for (const Case& c :
         {Case{LevelMode::Main, RunEndType::NewTierReached},
          Case{LevelMode::Hard, RunEndType::NewTierReached}, Case{LevelMode::BossRush, RunEndType::Win},
          Case{LevelMode::PetShowcase, RunEndType::Win}}) {
        // Each case gets its own battle, as RunEnds gathers the ends of one battle and is compared
        // as a whole list.
        levels_test::SeededBattle run;
        run.Templates().Make("Grunt", EnemyTag::Regular);
        run.AddChapter({Wave(1, 0)}, {"Grunt"});
        run.Start(c.mode, 0, 0);
        run.Context().Publisher<game::ChaptersEndReached>().Publish({});
        EXPECT_EQ(run.RunEnds(), (Ends{c.end})) << engine::EnumName(c.mode);
    }
}

TEST_F(WinLoseFixture, AFinishedChapterRecordsTheLevelWin) {
    battle.AddChapter({Wave(1, 0)}, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    battle.Frames(12, 0.25);
    ASSERT_TRUE(battle.Scenario().IsFinished());
    EXPECT_EQ(passed.size(), 1u);
    EXPECT_EQ(battle.Passes().WinCount("Level_1", 0), 1);
    // A finished chapter records its win but does not by itself end the run.
    EXPECT_TRUE(battle.RunEnds().empty());
}

TEST_F(WinLoseFixture, AChallengeChapterLeftWithEnemiesAliveIsLostWithoutAWinAndLosesItsGains) {
    battle.AddChapter({Wave(1, 2)}, {"Grunt"});
    battle.Start(LevelMode::BossRush, 0, 0);
    // One entry is put in by hand so that the emptied list at the end proves the loss cleared it.
    battle.Run().BattleResourceData.CollectedResources.emplace_back(nullptr, 5.0f);
    battle.Frames(12, 0.25);
    ASSERT_TRUE(battle.Scenario().IsFinished());
    EXPECT_FALSE(battle.Completion().AllEnemiesKilled());
    EXPECT_TRUE(passed.empty());
    EXPECT_EQ(battle.Passes().WinCount("Level_1", 0), 0);
    EXPECT_EQ(battle.RunEnds(), (Ends{RunEndType::Lose}));
    EXPECT_TRUE(battle.Run().BattleResourceData.CollectedResources.empty());
    EXPECT_EQ(battle.ChallengeModes().finished, 0);
}

TEST_F(WinLoseFixture, AChallengeChapterWhoseEnemiesAllDiedFinishesTheChallengeAndRecordsTheWin) {
    battle.AddChapter({Wave(1, 2, {}, 30)}, {"Grunt"});
    battle.Start(LevelMode::BossRush, 0, 0);
    battle.Frames(5, 0.25);
    EXPECT_EQ(battle.KillAll(), 2);
    // By now 4.25 s have passed at most, so the 30 s timer plays no part and the finish comes from
    // the kills.
    battle.Frames(12, 0.25);
    ASSERT_TRUE(battle.Scenario().IsFinished());
    EXPECT_EQ(battle.ChallengeModes().finished, 1);
    EXPECT_EQ(passed.size(), 1u);
    EXPECT_TRUE(battle.RunEnds().empty());
}

}  // namespace
