/*
 * Checks the two ways a battle run takes in resources, one crediting the wallet as gains arrive
 * and one holding them until the run succeeds, and the viewer count that earns followers through
 * the second. The fixture builds a wallet, a run record and the message brokers, and a test makes
 * its controller on top of them. Gains passed to the controller are recorded in the run and
 * announced through the broker of received resources. The tests then compare recorded totals,
 * announcements and wallet balances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/ResourceController/DefaultBattleResourceController.h"
#include "game/Battle/RunRecord/ResourceController/DelayedBattleResourceController.h"
#include "game/Battle/RunRecord/ViewersController.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/FollowersMultiplierConfig.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// Member order matters here: the economy comes before the reference to its scope, and the brokers
// come before the run that is built on them, so the run is destroyed while they still exist.
struct ResourceControllerFixture : ::testing::Test {
    testing_support::HeadlessWorld world;
    rewards_test_support::RewardsWallet economy;
    economy_test::EconomyScope& scope = economy.Scope();
    IdleLevelDataHolder holder;
    engine::MessageBroker<EnemyKilledEvent> killed;
    engine::MessageBroker<AdWatchEvent> watched;
    engine::MessageBroker<AdFailEvent> failed;
    engine::MessageBroker<ResourceReceivedInBattleEvent> received;
    engine::MessageBroker<UnStackableResourceCountChanged> items;
    std::unique_ptr<BattleRunData> run;
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    const FollowersResources* followers = nullptr;
    GameResourcesModule* wallet = nullptr;

    ResourceControllerFixture() {
        // The three definitions are added before the economy is built, so the wallet is made with
        // them already present.
        coins = &scope.Records().Add(CoinsResource{});
        crystals = &scope.Records().Add(CrystalsResource{});
        followers = &scope.Records().Add(FollowersResources{});
        wallet = &economy.Build();
        run = std::make_unique<BattleRunData>(killed, watched, failed, scope.Resolve<IDefinitionsProvider>(),
                                              world.Loop());
    }
    template <class T>
    std::unique_ptr<T> Make(LevelMode mode) {
        // The holder is shared with the controller, so the mode is set before construction and is
        // in place whenever the controller reads it.
        holder.Mode = mode;
        return std::make_unique<T>(scope.Resolve<ResourceScalingModule>(),
                                   scope.Resolve<IDefinitionsProvider>(), *run,
                                   scope.Resolve<RewardsApplier>(), holder, *wallet, received, items);
    }
};

TEST_F(ResourceControllerFixture, TheDefaultIntakeCreditsTheWalletAsTheRunGains) {
    auto controller = Make<DefaultBattleResourceController>(LevelMode::Main);
    std::vector<float> announced;
    // The subscription is kept in a local so that it lasts through both additions.
    auto sub =
        received.Subscribe([&](const ResourceReceivedInBattleEvent& e) { announced.push_back(e.Count); });
    controller->Add(*coins, 10.5f, "quickAd", true, false);
    controller->Add(ResourceRewardData(*crystals, 3, Grade::Common), "finishWaveReward");
    // The wallet counts whole units, so 10.5 coins arrive there as 10, while the run's own total
    // and the announcement keep the fraction.
    EXPECT_EQ(wallet->Count(*coins), 10);
    EXPECT_EQ(wallet->Count(*crystals), 3);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 10.5f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*crystals), 3.0f);
    EXPECT_EQ(announced, (std::vector<float>{10.5f, 3.0f}));
}

TEST_F(ResourceControllerFixture, DropsLeftOnTheGroundAreCreditedAtTheWavesEndAndTappedOnesNeverGoBelowZero) {
    auto controller = Make<DelayedBattleResourceController>(LevelMode::BossRush);
    controller->AddUncollectedDrop(*coins, 4);
    controller->AddUncollectedDrop(*crystals, 2);
    controller->OnDropCollected(*crystals, 5);  // more than lies there: the entry stops at 0
    // A resource never dropped is not created by a collection.
    controller->OnDropCollected(*coins, 1);
    // Of 4 coins one was tapped, which leaves 3 to credit; the crystals' entry stands at 0.
    controller->CollectDrops();
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 3.0f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*crystals), 0.0f);
    // The crystals' entry of 0 leaves no record behind, so coins are the one resource listed.
    EXPECT_EQ(run->BattleResourceData.CollectedResources.size(), 1u);
    // The first wave end emptied the pending drops, so a second one must not credit the 3 coins
    // again.
    controller->CollectDrops();
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 3.0f);
    // The delayed intake leaves the wallet alone until the run succeeds.
    EXPECT_EQ(wallet->Count(*coins), 0);
}

// A wave end that credits drops while another wave end is crediting (from a handler of the credit)
// takes a list of its own: each drop is credited once, the outer's remaining ones included, and drops
// made after the inner one wait for the next wave end without touching the list the outer one reads.
TEST_F(ResourceControllerFixture, AWaveEndCreditedFromWithinAnotherCreditsEachDropOnce) {
    auto controller = Make<DelayedBattleResourceController>(LevelMode::BossRush);
    bool nestedDone = false;
    auto sub = received.Subscribe([&](const ResourceReceivedInBattleEvent&) {
        // The nested wave end publishes the same event and re-enters this handler. The flag is
        // therefore set before the nested call, or the handler would keep calling itself.
        if (nestedDone) return;
        nestedDone = true;
        controller->AddUncollectedDrop(*followers, 5);
        controller->CollectDrops();
        controller->AddUncollectedDrop(*followers, 1);
        controller->AddUncollectedDrop(*coins, 10);
    });
    controller->AddUncollectedDrop(*coins, 4);
    controller->AddUncollectedDrop(*crystals, 2);
    // The first credit triggers the handler, which credits 5 followers in its own wave end and
    // leaves 1 follower and 10 coins pending. The outer wave end then finishes its own list,
    // giving 4 coins and 2 crystals.
    controller->CollectDrops();
    EXPECT_TRUE(nestedDone);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 4.0f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*crystals), 2.0f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*followers), 5.0f);
    // This wave end picks up what the handler left: coins go from 4 to 14 and followers from 5 to
    // 6, while crystals stay at 2.
    controller->CollectDrops();
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 14.0f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*crystals), 2.0f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*followers), 6.0f);
    controller->CollectDrops();
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 14.0f);
}

// The drops of a wave and their credit at its end take no memory once a wave has given its lists
// room: the list credited trades its room with the one the next drops fill.
TEST_F(ResourceControllerFixture, AWaveOfDropsAfterTheFirstTakesNoMemory) {
    auto controller = Make<DelayedBattleResourceController>(LevelMode::BossRush);
    const auto wave = [&] {
        controller->AddUncollectedDrop(*coins, 1);
        controller->AddUncollectedDrop(*crystals, 2);
        controller->AddUncollectedDrop(*coins, 1);
        controller->CollectDrops();
    };
    // Two waves run before counting because two lists take turns, and both need to have grown to
    // the size of a wave.
    wave();
    wave();
    // Created after the warm-up, so the growth of the lists in the first two waves stays out of
    // the count.
    testing_support::AllocationCounter allocations;
    wave();
    wave();
    EXPECT_EQ(allocations.Count(), 0u);
    // Four waves of 1 + 1 coins and of 2 crystals give 8 of each, which shows that the measured
    // waves were credited in full.
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*coins), 8.0f);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*crystals), 8.0f);
}

TEST_F(ResourceControllerFixture, ASuccessfulChallengeCreditsTheRecordedTotalsOnce) {
    auto controller = Make<DelayedBattleResourceController>(LevelMode::BossRush);
    controller->Add(*coins, 7.9f, "viewersPerSecond", false, true);
    controller->Add(*coins, 5, "BossRush", true, false);
    EXPECT_EQ(wallet->Count(*coins), 0);
    controller->ApplyCollectedResources();
    // The recorded 7.9 + 5 = 12.9 coins reach the wallet as 12, with the fraction dropped and not
    // rounded up to 13.
    EXPECT_EQ(wallet->Count(*coins), 12);
    EXPECT_TRUE(run->BattleResourceData.DelayedRewards.empty());
}

}  // namespace

namespace {

TEST_F(ResourceControllerFixture, ViewersSnapToNearIntegersAndEarnFollowersOnlyUpward) {
    // The viewer count starts from the followers in the wallet, so these 100 must be there before
    // the viewers controller is made.
    wallet->Add(*followers, 100, game::Grade::Common, "test", false, true);
    auto controller = Make<game::DelayedBattleResourceController>(game::LevelMode::BossRush);
    game::FollowersMultiplierConfig config;
    // With equal bounds the multiplier can only be 0.5, which makes the conversion predictable.
    config.ViewersToFollowersMinMultiplier = 0.5f;
    config.ViewersToFollowersMaxMultiplier = 0.5f;
    game::ViewersController viewers(*wallet, scope.Resolve<game::IDefinitionsProvider>(), *controller,
                                    config);
    std::vector<int> shown;
    // The handler is attached after construction, so the starting count of 100 isn't among the
    // values shown.
    viewers.OnViewersCountChanged.Add([&](int n) { shown.push_back(n); });
    EXPECT_EQ(viewers.GetViewersCount(), 100);
    viewers.AddViewers(30.99999f);  // 130.99999 is 131
    EXPECT_EQ(viewers.GetViewersCount(), 131);
    // About 31 new viewers at 0.5 make 15.5 followers, of which 15 whole ones are given.
    EXPECT_EQ(viewers.GetConvertedFollowers(), 15);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*followers), 15.0f);
    viewers.AddViewers(-40.5f);  // 90.5 stays and shows 90; nothing is taken back
    EXPECT_EQ(viewers.GetViewersCount(), 90);
    EXPECT_EQ(viewers.GetConvertedFollowers(), 15);
    EXPECT_FLOAT_EQ(controller->GetResourceCount(*followers), 15.0f);
    EXPECT_EQ(shown, (std::vector<int>{131, 90}));
}

}  // namespace
