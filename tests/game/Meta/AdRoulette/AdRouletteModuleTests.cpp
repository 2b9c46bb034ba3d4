/*
 * Takes the ad roulette, resolved from the game's root, through one day: the free spin, the spins
 * that need a watched ad, the refusals, and the daily reset. The steps build on each other,
 * because accepted spins raise the counters that later checks read.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/messaging/IPublisher.h"
#include "game/Meta/AdRoulette/AdRouletteModule.h"
#include "game/Meta/Roulette/RouletteEvents.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

// The game's root with the shipped ad roulette: one free spin a day, then three paid by an ad.
TEST(AdRouletteModuleTests, AFreeSpinThenAdSpinsThenNoneUntilTheDailyReset) {
    root_test_support::MetaRootContext context;
    auto& module = context.Root().Resolve<game::AdRouletteModule>();
    game::AdRoulette& roulette = module.Roulette();
    EXPECT_EQ(module.State().LastRewardsVersion, module.Config().Roulette.RewardsVersion)
        << "the progress belongs to the shipped reward set";

    bool paid = false;
    roulette.ApplyRollResult(roulette.GetRollResult(1), &paid);
    EXPECT_TRUE(paid) << "the day's free spin";
    EXPECT_EQ(module.State().RollsCount, 1);
    EXPECT_FALSE(module.CanClaimForFree());

    std::int32_t remaining = 0;
    std::int32_t total = 0;
    module.GetAdRollsCount(remaining, total);
    EXPECT_EQ(remaining, 3);
    EXPECT_EQ(total, 3);
    // paid still holds true from the free spin, so the call has to write false for a refused spin
    // and not merely leave the flag alone.
    roulette.ApplyRollResult(roulette.GetRollResult(1), &paid);
    EXPECT_FALSE(paid) << "no ad watched";
    for (int i = 0; i < 3; ++i) {
        roulette.SetWatchedAd(true);
        roulette.ApplyRollResult(roulette.GetRollResult(1), &paid);
        EXPECT_TRUE(paid) << "ad spin " << i;
    }
    module.GetAdRollsCount(remaining, total);
    EXPECT_EQ(remaining, 0);
    roulette.SetWatchedAd(true);
    roulette.ApplyRollResult(roulette.GetRollResult(1), &paid);
    EXPECT_FALSE(paid) << "the day's spins are used up";

    context.Root().Resolve<engine::IPublisher<game::RouletteRollEvent>>().Publish(
        {5, "LimitedEventRoulette"});
    // One free spin and three ad spins make 4. The two refused spins and the event from the other
    // roulette added nothing.
    EXPECT_EQ(module.State().RollsCount, 4) << "another roulette's spins do not count";
    EXPECT_EQ(module.State().Roulette.TotalRolls, 4);

    module.Reset();
    EXPECT_TRUE(module.CanClaimForFree());
    EXPECT_EQ(module.State().Roulette.TotalRolls, 4) << "the daily reset leaves the wheel's progress";
}
