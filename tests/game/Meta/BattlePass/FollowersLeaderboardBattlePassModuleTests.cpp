/*
 * Runs the followers leaderboard pass inside a full container and checks when a season starts,
 * which premium reward its first level carries and how shop items are handled. The tests reach the
 * pass, the board and the config by resolving them from one root, so a call on the board can reach
 * the pass through the container's wiring. Each test starts a season with ResetOnTimeOut, as a
 * pass that was never set up has no levels. Results are read back from the pass's state, its
 * active steps and the context's error lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"
#include "game/Meta/BattlePass/FollowersLeaderboardBattlePassModule.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {

namespace {

// The shipped pass over the root scope: 20 point levels and two override rewards.
class FollowersLeaderboardBattlePassModuleTests : public ::testing::Test {
protected:
    FollowersLeaderboardBattlePassModule& Pass() {
        return root.Resolve<FollowersLeaderboardBattlePassModule>();
    }
    ByTierFollowersServerLeaderboardModule& Board() {
        return root.Resolve<ByTierFollowersServerLeaderboardModule>();
    }
    // Needs a started season: before one, GetActiveSteps is empty and front() on an empty vector
    // is undefined. The season loop calls this afresh after each reset instead of keeping the
    // reference.
    const RewardWrapper& FirstPremium() {
        const auto& items = Pass().GetActiveSteps();
        return items.front().first->SuperBattlePass();
    }
    const std::vector<RewardWrapper>& Overrides() {
        return root.Resolve<IDefinitionsProvider>().Get<GlobalBattlePassConfig>().AdvancedRewardsOverride;
    }

    // Declared before root, which is bound from context.Root(). Members are initialised in
    // declaration order, so swapping the two would use a context that does not exist yet.
    root_test_support::MetaRootContext context;
    engine::Container& root = context.Root();
};

TEST_F(FollowersLeaderboardBattlePassModuleTests, ASeasonStartsOncePerBoardPeriodWhicheverResetComesFirst) {
    FollowersLeaderboardBattlePassModule& pass = Pass();
    EXPECT_EQ(pass.Id(), "FollowersLeaderboardBattlePass");
    EXPECT_TRUE(pass.GetActiveSteps().empty()) << "never set up: no levels";

    pass.ResetOnTimeOut();  // the window saw the season end first
    EXPECT_EQ(pass.State().BpStartCount, 1);
    // Enough points to open level 1. The claim is an ASSERT because the later freeClaimed check
    // means nothing without it.
    pass.AddPoints(1000);
    ASSERT_TRUE(pass.Claim(1, BattlePassType::Free));
    // Copied while the first season still runs, because it is compared at the end with what the
    // second season's start leaves in the state.
    const std::vector<RewardWrapper> left = pass.GetUnclaimedRewards();

    Board().Reset();  // then the board's own reset of the same period
    // The frames give whatever the board's reset sets off time to run; a check made at once could
    // pass too early.
    context.World().Frames(30);
    EXPECT_EQ(pass.State().BpStartCount, 1) << "the period's season started already";
    EXPECT_TRUE(pass.State().progress.at(1).freeClaimed) << "nothing of the season is lost";

    pass.Reset();  // the board's reset again (a late delivery): still the same period
    EXPECT_EQ(pass.State().BpStartCount, 1);
    pass.ResetOnTimeOut();  // the next period's season
    EXPECT_EQ(pass.State().BpStartCount, 2);
    EXPECT_EQ(pass.State().UnclaimedRewards.size(), left.size()) << "kept in the saved record";
}

TEST_F(FollowersLeaderboardBattlePassModuleTests,
       TheFirstLevelsPremiumRewardFollowsTheSeasonThenStaysOnTheLast) {
    FollowersLeaderboardBattlePassModule& pass = Pass();
    ASSERT_EQ(Overrides().size(), 2u);
    for (int season = 1; season <= 5; ++season) {
        pass.ResetOnTimeOut();
        pass.State().SeasonPeriod.reset();  // each call a period of its own
        ASSERT_EQ(pass.State().BpStartCount, season);
        // The index stops at the second override: season 1 gives min(1, 2) - 1 = 0, season 2 gives
        // 1, and seasons 3 to 5 stay at 1. The size check above keeps both indices in range.
        const RewardWrapper& expected = Overrides()[static_cast<std::size_t>(std::min(season, 2) - 1)];
        EXPECT_EQ(FirstPremium().Resource.Id(), expected.Resource.Id()) << "season " << season;
        EXPECT_EQ(FirstPremium().Count, expected.Count);
    }
    EXPECT_NE(pass.GetActiveSteps()[1].first->SuperBattlePass().Resource.Id(), "") << "level 2 keeps its own";
}

TEST_F(FollowersLeaderboardBattlePassModuleTests, OnlyItsOwnShopItemsAreHandledAndTheWindowOffersOncePerDay) {
    FollowersLeaderboardBattlePassModule& pass = Pass();
    pass.ResetOnTimeOut();
    BattlePassShopData item;
    item.BattlePassPlaceType = BattlePassPlaceType::MainChampionship;
    item.BattlePassType = BattlePassType::BattlePass;
    EXPECT_FALSE(pass.Handle(item).Success) << "another pass's place";
    item.BattlePassPlaceType = static_cast<BattlePassPlaceType>(9);
    EXPECT_FALSE(pass.Handle(item).Success) << "an unknown place is refused";
    // Counted over both refusals: the known but foreign place and the unknown one leave a single
    // error line between them.
    EXPECT_EQ(context.ErrorLines().size(), 1u);

    EXPECT_TRUE(pass.ShouldShowBattlePassPurchaseWindow());
    pass.MarkBattlePassPurchaseWindowShown();
    EXPECT_FALSE(pass.ShouldShowBattlePassPurchaseWindow()) << "one offer a day";
    int resets = 0;
    auto onReset = pass.OnPurchaseWindowShowCountReset.Subscribe([&] { ++resets; });
    // Published on the container's channel instead of calling the pass, so the test also covers
    // that the pass listens for the day change.
    root.Resolve<engine::IPublisher<DayResetEvent>>().Publish(DayResetEvent{});
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(pass.ShouldShowBattlePassPurchaseWindow());

    item.BattlePassPlaceType = BattlePassPlaceType::FollowersLeaderboard;
    item.BattlePassType = BattlePassType::Free;
    EXPECT_TRUE(pass.Handle(item).Success);
    EXPECT_FALSE(pass.State().isBattlePassPurchased);
    item.BattlePassType = BattlePassType::SuperBattlePass;
    EXPECT_TRUE(pass.Handle(item).Success);
    // The Super line leaves isBattlePassPurchased false as well, yet the offer stops below, so
    // that flag alone does not decide whether the window is due.
    EXPECT_FALSE(pass.State().isBattlePassPurchased);
    EXPECT_FALSE(pass.ShouldShowBattlePassPurchaseWindow()) << "a paid line is bought";
}

}  // namespace
}  // namespace game
