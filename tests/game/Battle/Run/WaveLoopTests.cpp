/*
 * Plays whole levels through the wave loop and checks the order of what it announces, when waves
 * end, what they pay and what they allocate. A seeded battle supplies chapters, player, enemies
 * and recorders; a test adds its chapters, calls Start and then moves time on by frames. Spawned
 * and skipped enemies change the kill target, kills release a held wave, and the scenario goes on
 * to the next wave or finishes. Wave indices run on through the chapters, so a start is given as a
 * chapter and a wave of the whole campaign.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/Run/WaveProgression/TimeBasedWaveProgressTracker.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Rewards/RewardData.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"
#include "tests/support/AllocationCounter.h"

namespace {

using game::EnemyTag;
using game::IdleTimedEnemy;
using game::IdleWaveData;
using game::IdleWeightedEnemy;
using game::LevelMode;
using levels_test::Wave;
using Lines = std::vector<std::string>;

// Has templates for two kinds of enemy, Grunt and Boss. A wave that asks for another kind cannot
// be fully spawned, which one of the tests uses. Regular enemies have two points and the boss a
// third one of its own.
struct WaveLoopFixture : ::testing::Test {
    levels_test::SeededBattle battle;
    WaveLoopFixture() {
        battle.Templates().Make("Grunt", EnemyTag::Regular);
        battle.Templates().Make("Boss", EnemyTag::Boss);
        battle.WavePoint({EnemyTag::Regular}, {0, 0, 8});
        battle.WavePoint({EnemyTag::Regular}, {8, 0, 0});
        battle.WavePoint({EnemyTag::Boss}, {0, 0, -8});
    }
    // Runs frames until the scenario finishes (or the limit passes); the number of frames run.
    int RunToFinish(int limit = 400) {
        int frames = 0;
        // The limit keeps a wave that does not end from hanging the test; callers notice through
        // their checks on the log or on IsFinished.
        while (!battle.Scenario().IsFinished() && frames < limit) {
            battle.Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(WaveLoopFixture, TheScenesStartAnnouncesTheRunAndShowsTheHudBeforeTheLevelStarts) {
    battle.AddChapter({Wave(1, 2), Wave(1, 2)}, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    // One run start, heard before the first wave was announced; the HUD is up when the waves begin.
    EXPECT_EQ(battle.RunStartedAt(), (std::vector<int>{0}));
    EXPECT_EQ(battle.Log(), (Lines{"NewWave 0 first"}));
    EXPECT_EQ(battle.Hud().shows, 1);
    EXPECT_EQ(battle.Hud().hides, 0);
    EXPECT_NE(battle.Level().LevelScenario(), nullptr);
}

TEST_F(WaveLoopFixture, AChapterExitingAfterItselfAnnouncesEachWaveThenFinishesTheLastOnce) {
    battle.AddChapter({Wave(1, 2), Wave(1, 2), Wave(1, 2)}, {"Grunt"});
    battle.Chapters().ExitPlayModeCondition = game::ChapterExitCondition::ExitAfterEachChapter;
    int finished = 0;
    battle.Start(LevelMode::Main, 0, 0);
    // Can be added after Start, since the scenario still needs frames before it can finish.
    battle.Scenario().OnFinished.Add([&] { ++finished; });
    // The first wave is announced before anything spawns.
    EXPECT_EQ(battle.Log(), (Lines{"NewWave 0 first"}));
    EXPECT_EQ(battle.Registry().EnemiesCount(), 0);
    RunToFinish();
    EXPECT_EQ(battle.Log(), (Lines{"NewWave 0 first", "KillAllEnemy", "NewWave 1", "KillAllEnemy",
                                   "NewWave 2", "WaveFinished 3"}));
    EXPECT_EQ(finished, 1);
    // Collected once for each of the three waves, the last one included.
    EXPECT_EQ(battle.Resources().collects, 3);
    EXPECT_EQ(battle.Passes().WavesCount(LevelMode::Main), 4);
    // Finishing again has to be harmless: the listeners are not called a second time.
    battle.Scenario().Finish();
    EXPECT_EQ(finished, 1);
}

TEST_F(WaveLoopFixture, AStartInsideALaterChapterSkipsItsFirstWavesAndGoesOnIntoTheNextChapter) {
    battle.AddChapter({Wave(1, 1), Wave(1, 1)}, {"Grunt"});
    battle.AddChapter({Wave(1, 1), Wave(1, 1), Wave(1, 1)}, {"Grunt"});
    battle.AddChapter({Wave(1, 1)}, {"Grunt"});
    // The first chapter holds waves 0 and 1, the second 2 to 4, the third 5. Chapter 1 with wave 3
    // therefore skips wave 2.
    battle.Start(LevelMode::Main, 1, 3);
    EXPECT_EQ(battle.Scenario().CurrentWave(), (game::WaveProgressEntry{false, 3}));
    RunToFinish();
    // Wave 3 is the second of the chapter; its last is followed by the next chapter's first, no finish.
    EXPECT_EQ(battle.Log(),
              (Lines{"NewWave 3 first", "KillAllEnemy", "NewWave 4", "KillAllEnemy", "NewWave 5"}));
    EXPECT_TRUE(battle.Scenario().IsFinished());
}

TEST_F(WaveLoopFixture, ATimedWaveIsHeldUntilItsEnemiesDieThenCatchesUpInTwoSeconds) {
    battle.AddChapter({Wave(1, 2, {}, 30), Wave(1, 0)}, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    game::WaveProgressCompletion& completion = battle.Completion();
    EXPECT_EQ(completion.TargetEnemyKilledCount(), 2);
    // Five seconds at 0.25 s a frame. Progress stays at zero all that time because the two enemies
    // are alive.
    battle.Frames(20);
    EXPECT_TRUE(completion.StopWaveProgress());
    EXPECT_FLOAT_EQ(battle.Scenario().ProgressData().first, 0.0f);
    EXPECT_EQ(battle.KillAll(), 2);
    EXPECT_TRUE(completion.AllEnemiesKilled());
    // Held at the start, so only the catch-up: 2 s at 0.25 s a frame.
    battle.Frames(7);
    EXPECT_EQ(battle.Log().size(), 1u);
    battle.Frames(1);
    EXPECT_EQ(battle.Log(), (Lines{"NewWave 0 first", "KillAllEnemy", "NewWave 1"}));
}

TEST_F(WaveLoopFixture, ATimedWaveWhoseTimerRunsOutKillsThePlayer) {
    battle.AddChapter({Wave(1, 2, {}, 3)}, {"Grunt"});
    battle.Start(LevelMode::BossRush, 0, 0);
    // The timer of 3 s lasts 12 frames of 0.25 s. The player is checked one frame before that
    // point and one frame after it.
    battle.Frames(11);
    EXPECT_TRUE(battle.Player().IsAlive());
    battle.Frames(2);
    EXPECT_FALSE(battle.Player().IsAlive());
}

TEST_F(WaveLoopFixture, ABossDeathEndsTheWavesSpawningKillsTheRestAndLowersTheTarget) {
    battle.AddChapter({Wave(5, 20, {IdleTimedEnemy(0, 1, EnemyTag::Boss)}, 0, true), Wave(1, 0)},
                      {"Grunt", "Boss"});
    battle.Start(LevelMode::Main, 0, 0);
    game::WaveProgressCompletion& completion = battle.Completion();
    // The 20 regular enemies and the boss.
    EXPECT_EQ(completion.TargetEnemyKilledCount(), 21);
    battle.Frames(3);
    game::Enemy* boss = nullptr;
    for (game::IEnemy* e : battle.Registry().GetAvailableEnemies()) {
        if (e->Tag() == EnemyTag::Boss) boss = static_cast<game::Enemy*>(e);
    }
    ASSERT_NE(boss, nullptr);
    // Its spawn has played: the registry files it as a boss by itself.
    ASSERT_TRUE(battle.Registry().IsAnyBossesAlive());
    EXPECT_EQ(battle.Registry().GetAvailableBosses().size(), 1u);
    // Taken before the boss dies, because his death empties the registry at once. It is the number
    // the target has to fall to: with 4 enemies out, from 21 to 4.
    const int out = battle.Registry().EnemiesCount();
    EXPECT_TRUE(battle.Scenario().IsBossAlive);
    boss->Die();
    // Checked without running a frame, so the rest die within the call to Die.
    EXPECT_EQ(battle.Registry().EnemiesCount(), 0);
    EXPECT_EQ(battle.Hud().hides, 1);
    // The regular enemies not yet out are no longer waited for.
    EXPECT_EQ(completion.TargetEnemyKilledCount(), out);
    EXPECT_TRUE(completion.AllEnemiesKilled());
    const int spawnedBefore = battle.Registry().EnemiesCount();
    // Long enough for the remaining regular enemies to appear if spawning had gone on.
    battle.Frames(20);
    EXPECT_EQ(battle.Registry().EnemiesCount(), spawnedBefore);
    // Shown by the scene's start, then again once the boss's death played out.
    EXPECT_EQ(battle.Hud().shows, 2);
    EXPECT_FALSE(battle.Scenario().IsBossAlive);
    // The wave ends only after the boss's death played out: the first wave's enemies no longer count.
    EXPECT_EQ(battle.Log(),
              (Lines{"NewWave 0 first", "BossWaveEnd", "KillAllEnemy", "NewWave 1", "WaveFinished 2"}));
}

TEST_F(WaveLoopFixture, ASkippedSpawnLowersItsWavesKillTarget) {
    // The wave asks for a Tank nobody can make.
    battle.AddChapter({Wave(1, 1, {IdleTimedEnemy(0, 1, EnemyTag::Tank)}, 30), Wave(1, 0)}, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    battle.Frames(6);
    // The target began as one Grunt and one Tank. The Tank that cannot be made is taken off;
    // otherwise the wave would wait for a kill that cannot happen.
    EXPECT_EQ(battle.Completion().TargetEnemyKilledCount(), 1);
    battle.KillAll();
    battle.Frames(9);
    EXPECT_EQ(battle.Log().back(), "NewWave 1");
}

TEST_F(WaveLoopFixture, DisposingMidWaveStopsTheLoopWithoutRewardsOrFinish) {
    IdleWaveData wave = Wave(2, 2);
    game::IdleLevelData& level = battle.AddChapter({wave}, {"Grunt"});
    (void)level;
    battle.Start(LevelMode::Main, 0, 0);
    int finished = 0;
    battle.Scenario().OnFinished.Add([&] { ++finished; });
    battle.Frames(2);
    // Destroys the level while its wave is still running. The frames after it would give a loop
    // left behind the chance to go on, and so to pay or finish.
    battle.DestroyLevel();
    battle.Frames(20);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(battle.Resources().added.empty());
    EXPECT_EQ(battle.Resources().collects, 0);
}

}  // namespace

namespace {

TEST_F(WaveLoopFixture,
       ChapterRewardsComeFromTheLevelUntilItIsWonAndAChallengeChapterAlsoPaysItsClearRewards) {
    const auto& coins = battle.Context().Definitions().Add<game::CoinsResource>("Coins_Res");
    const auto& exp = battle.Context().Definitions().Add<game::ExperienceResource>("Exp_Res");
    IdleWaveData wave = Wave(1, 0);
    // Experience and coins are paid by different routes: the coins appear among the added
    // resources, the experience does not.
    wave.Rewards = {game::ResourceRewardData(exp, 4, game::Grade::Common),
                    game::ResourceRewardData(coins, 2, game::Grade::Common)};
    game::IdleLevelData& level = battle.AddChapter({wave}, {"Grunt"});
    level.Rewards = {game::ResourceRewardData(coins, 30, game::Grade::Common)};
    game::ChallengeChaptersConfig challenge;
    game::ChallengeChapterData& chapter = challenge.Chapters.emplace_back();
    // Shares the level of the campaign chapter, so the win recorded below as Level_1 counts for
    // the challenge too and its 30 coins are not paid.
    chapter.LevelData = battle.Chapters().Chapters[0].LevelData;
    game::RewardData clear;
    clear.rewardsSet.list = {game::ResourceRewardData(coins, 9, game::Grade::Common)};
    chapter.ClearReward = {clear};
    battle.Passes().OnLevelWin("Level_1", 0, true);
    battle.Start(LevelMode::BossRush, 0, 0, &challenge);
    RunToFinish();
    std::vector<std::string> sources;
    for (const auto& added : battle.Resources().added)
        sources.push_back(added.source + " " + std::to_string(int(added.count)));
    // Won before: no chapter reward; experience of the wave goes to the run's experience directly.
    EXPECT_EQ(sources, (std::vector<std::string>{"finishWaveReward 2", "clearChallengeBossRushLevel 9"}));
    // The wave's 4 points are multiplied by the player's modifier per wave before they are added.
    EXPECT_FLOAT_EQ(battle.Experience().direct, 4.0f * battle.Player().Parameters().ExpModifierPerWave());
}

TEST_F(WaveLoopFixture, AFirstWinPaysTheLevelsRewardsAsChapterRewards) {
    const auto& coins = battle.Context().Definitions().Add<game::CoinsResource>("Coins_Res");
    game::IdleLevelData& level = battle.AddChapter({Wave(1, 0)}, {"Grunt"});
    level.Rewards = {game::ResourceRewardData(coins, 30, game::Grade::Common)};
    battle.Start(LevelMode::Main, 0, 0);
    RunToFinish();
    // The wave brings no reward of its own here, so the chapter reward is the single entry.
    ASSERT_EQ(battle.Resources().added.size(), 1u);
    EXPECT_EQ(battle.Resources().added[0].source, "finishChapterReward");
    EXPECT_FLOAT_EQ(battle.Resources().added[0].count, 30.0f);
}

}  // namespace

// A wave's sources, its tracker and its progress route are made anew each wave in memory an earlier wave
// gave back: after the first wave, a wave (the last, which finishes the run, aside) takes nothing from
// the heap, while its progress still reaches the scenario.
TEST_F(WaveLoopFixture, AWaveAfterTheFirstOnesTakesNothingFromTheHeap) {
    // The count can be zero only when coroutine frames come from the pool; without it each frame
    // would show up as an allocation.
    if (!engine::detail::FramePoolEnabled()) GTEST_SKIP() << "sanitizer builds give every frame to the heap";
    std::vector<IdleWaveData> waves;
    // Waves without enemies keep the cost of spawning out of the measurement.
    for (int i = 0; i < 12; ++i) waves.push_back(Wave(1, 0));
    battle.AddChapter(waves, {"Grunt"});
    battle.Start(LevelMode::Main, 0, 0);
    std::vector<std::uint64_t> perWave;
    std::vector<float> progressSeen;
    // Reserved before counting starts, so that the growth of the test's own lists is not taken for
    // the wave loop's. The second size matches the frame limit below.
    perWave.reserve(64);
    progressSeen.reserve(400);
    testing_support::AllocationCounter allocations;
    int wave = battle.Scenario().WaveIndex;
    for (int frame = 0; frame < 400 && !battle.Scenario().IsFinished(); ++frame) {
        battle.Frames(1);
        progressSeen.push_back(battle.Scenario().ProgressData().first);
        // Allocations add up until the wave index changes; the sum is then stored for the wave
        // that ended and the counter starts again from zero.
        if (battle.Scenario().WaveIndex == wave) continue;
        wave = battle.Scenario().WaveIndex;
        perWave.push_back(allocations.Count());
        allocations.Reset();
    }
    // Twelve waves give eleven changes from one to the next. Without a lower bound the loop below
    // could pass with hardly anything to check.
    ASSERT_GE(perWave.size(), 10u);
    // Leaves out the first entry, where the memory is taken for the first time, and the last one.
    for (std::size_t i = 1; i + 1 < perWave.size(); ++i) EXPECT_EQ(perWave[i], 0u) << "wave " << i;
    // A value strictly between 0 and 1 shows that progress within a wave arrived, not just its
    // start or end.
    EXPECT_TRUE(
        std::any_of(progressSeen.begin(), progressSeen.end(), [](float p) { return p > 0 && p < 1; }));
}
