/*
 * Checks the record kept for one battle run: its play time, kill and ad counters, collected
 * resources, wave number and damage. The run is fed from outside, by frames of the world's loop
 * and by published events, and the tests read its fields back.
 */
#include "game/Battle/RunRecord/BattleRunData.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using game::LevelMode;

// The context is declared first because the run is built from its subscribers, definitions and
// loop, and must be destroyed before them.
struct RunDataFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    game::BattleRunData run{context.Subscriber<game::EnemyKilledEvent>(),
                            context.Subscriber<game::AdWatchEvent>(), context.Subscriber<game::AdFailEvent>(),
                            context.Definitions(), context.World().Loop()};
};

TEST_F(RunDataFixture, PlayTimeGrowsByRealTimeOnlyWhileTheGameRuns) {
    context.World().Loop().SetTimeScale(2);
    context.World().Frames(60);
    const float afterFast = run.PlayTime;
    // Sixty frames add about one second even at double speed, so the time scale doesn't multiply
    // play time.
    EXPECT_NEAR(afterFast, 1.0f, 1e-4f);

    context.World().Loop().SetTimeScale(0);
    context.World().Frames(30);
    EXPECT_EQ(run.PlayTime, afterFast);

    // The scale is back to normal before the frames run, so the halted time can come only from
    // StopTimer.
    context.World().Loop().SetTimeScale(1);
    run.StopTimer();
    context.World().Frames(30);
    EXPECT_EQ(run.PlayTime, afterFast);
}

TEST_F(RunDataFixture, KillsAndAdsAreCountedAndAFailedAdOnlyAddsItsTime) {
    context.Publisher<game::EnemyKilledEvent>().Publish({});
    context.Publisher<game::EnemyKilledEvent>().Publish({});
    context.Publisher<game::AdWatchEvent>().Publish({engine::TimeSpan::FromSeconds(30)});
    context.Publisher<game::AdFailEvent>().Publish({engine::TimeSpan::FromSeconds(4.5)});
    EXPECT_EQ(run.numbersKilledEnemy, 2);
    EXPECT_EQ(run.AdsWatched, 1);
    // Both ads add their length, 30 + 4.5 = 34.5 seconds, though one of them counts as watched.
    EXPECT_FLOAT_EQ(run.AdTime, 34.5f);

    // After disposal the run no longer hears events, so a third kill leaves the count at 2.
    run.Dispose();
    context.Publisher<game::EnemyKilledEvent>().Publish({});
    EXPECT_EQ(run.numbersKilledEnemy, 2);
}

TEST_F(RunDataFixture, CollectedCountsRoundHalvesToEven) {
    auto& coins = context.Definitions().Add<game::CoinsResource>("Coins_Res");
    auto& gems = context.Definitions().Add<game::CrystalsResource>("Crystals_Res");
    const std::vector<std::pair<float, int>> cases = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {0.5f, 0}};
    for (const auto& [collected, expected] : cases) {
        // Each case replaces the whole list, so amounts don't add up from one case to the next.
        run.BattleResourceData.CollectedResources = {{&coins, collected}};
        EXPECT_EQ(run.GetCollectedResourceCount(coins), expected) << collected;
    }
    // A resource with no entry reads as 0.
    EXPECT_EQ(run.GetCollectedResourceCount(gems), 0);
}

TEST_F(RunDataFixture, NoModeSavesItsMainResourceCountAndNoneReadsZeroWithoutFailing) {
    auto& coins = context.Definitions().Add<game::CoinsResource>("Coins_Res");
    // The 40 recorded coins make sure that the zeros below don't simply come from an empty record.
    run.BattleResourceData.CollectedResources = {{&coins, 40.0f}};
    for (LevelMode mode : {LevelMode::None, LevelMode::Main, LevelMode::BossRush, LevelMode::Hard})
        EXPECT_EQ(run.GetModeMainResourceCount(mode), 0) << engine::EnumName(mode);
}

TEST_F(RunDataFixture, TheCurrentWaveNumberIsTheStartWaveAndTheWavesPassed) {
    run.StartWaveNumber = 11;
    run.PassedWavesCount = 3;
    EXPECT_EQ(run.CurrentWaveNumber(), 14u);
}

TEST_F(RunDataFixture, DamageObserversHearEveryWriteEvenOfAnEqualValue) {
    int heard = 0;
    auto subscription = run.DamageDealt.Subscribe([&](float) { ++heard; });
    run.AddDealtDamage(0);
    run.SetDealtDamage(5);
    EXPECT_FLOAT_EQ(run.DamageDealt.Value(), 5);
    // Adding 0 leaves the value unchanged and still notifies. Two writes give two calls, so
    // subscribing itself doesn't trigger one.
    EXPECT_EQ(heard, 2);
}

}  // namespace
