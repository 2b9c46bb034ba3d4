/*
 * Drives the point-based and quest-based pass modules through whole seasons: points come in,
 * levels open, rewards are claimed or kept, and a new season starts. The fixture owns a real
 * rewards wallet, a five-level config and a saved record, and builds passes over copies of that
 * record, so a test can imitate a restart by saving the state and making the pass again. Wallet
 * and analytics are shared by the passes of one test, so coins and events add up across restarts.
 * The quest pass is built by hand in its own test, because it also needs a claim channel and a
 * season to follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/EventChannel.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"
#include "game/Meta/BattlePass/PointBattlePassModule.h"
#include "game/Meta/BattlePass/QuestBattlePassModule.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {

namespace battle_pass_tests {

// A point pass over the base alone.
class TestPass final : public PointBattlePassModule<PointBattlePassState, PointBattlePassConfig> {
public:
    TestPass(LazyState<PointBattlePassState>& state, RewardsApplier& rewards,
             const GlobalBattlePassConfig& global, IAnalyticsProvider& analytics,
             const PointBattlePassConfig& config)
        : PointBattlePassModule(state, rewards, global, analytics, config, "TestPass") {
        // A record already started is set up again without opening a new season, as on a launch; a
        // fresh one stays untouched until SetupBattlePass(true). The call sits in this body
        // because _id and the Id() override are not ready while the base constructor runs.
        if (State().isInitialized) SetupBattlePass(false);
    }
    const std::string& Id() const override { return _id; }

private:
    std::string _id = "TestPass";
};

// A period source the test resets by hand.
class FakeSeason final : public ITimeLimited, public IResettablePublisher {
public:
    engine::TimeSpan GetRemainingTime() override { return remaining; }
    engine::TimeSpan GetTimeUntilStart() override { return engine::TimeSpan::FromHours(1); }
    engine::Subscription OnReset(std::function<void()> handler) override {
        // The channel needs a payload type, so an int is sent and ignored; the wrapper turns it
        // into the handler's call without arguments.
        return _channel.Subscriber().Subscribe([handler = std::move(handler)](const int&) { handler(); });
    }
    void Reset() override { _channel.Publisher().Publish(0); }

    // One minute short of six hours, so that a count of whole hours shows whether it is cut or
    // rounded: 5 when cut, 6 when rounded.
    engine::TimeSpan remaining = engine::TimeSpan::FromMinutes(5 * 60 + 59);

private:
    engine::EventChannel<int> _channel;
};

// The name given to the base differs from Id(), and the claim events in the test below carry the
// Id() text, so points arrive by that id and not by the base's name.
class TestQuestPass final
    : public QuestBattlePassModule<QuestBattlePassState, PointBattlePassConfig, FakeSeason> {
public:
    TestQuestPass(LazyState<QuestBattlePassState>& state, RewardsApplier& rewards,
                  engine::ISubscriber<QuestOrAchievementClaimedEvent>& claims,
                  const PointBattlePassConfig& config, FakeSeason& season,
                  const GlobalBattlePassConfig& global, IAnalyticsProvider& analytics)
        : QuestBattlePassModule(state, rewards, claims, config, season, global, analytics, "TestQuestPass") {}
    const std::string& Id() const override { return _id; }

private:
    std::string _id = "FollowersLeaderboardBattlePass";
};

class BattlePassModuleTests : public ::testing::Test {
protected:
    BattlePassModuleTests() {
        // Level n opens at n * 10 points and grants n * 10 coins free, n crystals on the battle
        // pass and n * 100 coins on the super track. For level 2 that is 20 points, 20 coins, 2
        // crystals and 200 coins, so an amount tells both level and track.
        for (std::int32_t level = 1; level <= 5; ++level) {
            PointBattlePassStep step;
            step.level = level;
            step.pointsToUnlock = level * 10;
            step.free = RewardWrapper(*coins, level * 10);
            step.battlePass = RewardWrapper(*crystals, level);
            step.superBattlePass = RewardWrapper(*coins, level * 100);
            config.steps.push_back(step);
        }
        // The asset name has to turn up in the error text when a config is refused.
        config.SetAssetName("TestPassConfig");
    }

    // A pass (made anew: a launch) over the record kept in `saved`.
    TestPass& Make() {
        // The pass gets a copy of `saved`, so its changes reach the next launch only when a test
        // writes bp.State() back first. Another call destroys the earlier pass, and references to
        // it or its state must not be used afterwards.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<PointBattlePassState>(saved));
        scope = builder.Build();
        lazy = std::make_unique<LazyState<PointBattlePassState>>(*scope);
        pass = std::make_unique<TestPass>(*lazy, economy.Scope().Resolve<RewardsApplier>(), global,
                                          economy.Scope().Analytics(), config);
        return *pass;
    }
    TestPass& Started() {
        Make().SetupBattlePass(true);
        return *pass;
    }
    std::int64_t Coins() { return wallet->Count(*coins); }
    std::int64_t Crystals() { return wallet->Count(*crystals); }
    int LevelUps() {
        // Counts over the whole test, including events sent by passes that have since been
        // replaced.
        int count = 0;
        for (const auto& event : economy.Scope().Analytics().Events)
            count += event.name == "BattlePassLevelUp";
        return count;
    }

    // Members are built in this order: the coin and crystal records must be added before
    // economy.Build() makes the wallet, and the constructor body needs both pointers for the
    // rewards. Destruction runs backwards, so the pass goes before the lazy state, the container
    // and the economy it uses.
    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    GameResourcesModule* wallet = &economy.Build();
    GlobalBattlePassConfig global;
    PointBattlePassConfig config;
    PointBattlePassState saved;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<LazyState<PointBattlePassState>> lazy;
    std::unique_ptr<TestPass> pass;
};

TEST_F(BattlePassModuleTests, TheUnlockWalkStopsAtTheFirstLevelNotReachedWhileASetupSetsEachLevel) {
    config.steps[2].pointsToUnlock = 60;  // level 3 needs more than levels 4 and 5
    TestPass& bp = Started();
    // 45 points reach levels 1 (10) and 2 (20) but not level 3, now at 60. Level 4 needs just 40,
    // so it would be open if the walk went on past level 3.
    bp.AddPoints(45);
    const auto& progress = bp.State().progress;
    EXPECT_TRUE(progress.at(1).isLevelUnlocked);
    EXPECT_TRUE(progress.at(2).isLevelUnlocked);
    EXPECT_FALSE(progress.at(3).isLevelUnlocked);
    EXPECT_FALSE(progress.at(4).isLevelUnlocked) << "not looked at past the first locked level";
    EXPECT_EQ(LevelUps(), 2);
    EXPECT_EQ(bp.GetFirstLockedLevel(), 3);

    // A launch: the setup sets every level by itself and sends nothing.
    saved = bp.State();
    TestPass& again = Make();
    // The setup compares 45 with each threshold separately, so level 4 opens while level 3 stays
    // closed, and the level-up count stays at the 2 sent before.
    EXPECT_TRUE(again.State().progress.at(4).isLevelUnlocked);
    EXPECT_EQ(LevelUps(), 2);
    // Level 3 stays the end of the walk for the claim check too.
    again.Claim(1, BattlePassType::Free);
    again.Claim(2, BattlePassType::Free);
    EXPECT_FALSE(again.HasRewardsToClaim()) << "level 4 lies past the locked level 3";
}

TEST_F(BattlePassModuleTests, PointBordersAreCountedFromThePreviousThresholdAndTheTotalFollowsTheSeason) {
    TestPass& bp = Started();
    int updates = 0;
    auto onUpdate = bp.OnStateUpdate().Subscribe([&] { ++updates; });
    std::vector<int> totals;
    auto onTotal = bp.TotalCount().Subscribe([&](const std::int32_t& value) { totals.push_back(value); });
    bp.AddPoints(29);
    EXPECT_FALSE(bp.State().progress.at(3).isLevelUnlocked) << "one point short of 30";
    bp.AddPoints(1);
    EXPECT_TRUE(bp.State().progress.at(3).isLevelUnlocked) << "exactly the threshold";
    EXPECT_EQ(updates, 2) << "one state update per AddPoints that left a reward to claim";
    EXPECT_EQ(bp.TotalCount().Value(), 30);

    struct Case {
        std::int32_t level;
        std::pair<std::int32_t, std::int32_t> borders;
    };
    // The pair holds the points gained since the previous threshold and the width of the level.
    // With 30 points, level 3 gives 30 - 20 = 10 of 10 and level 5 gives 30 - 40 = -10 of 10, so
    // the first number can be negative or exceed the second. An unknown level gives two zeros.
    for (const Case& c :
         {Case{1, {30, 10}}, Case{3, {10, 10}}, Case{4, {0, 10}}, Case{5, {-10, 10}}, Case{9, {0, 0}}})
        EXPECT_EQ(bp.GetLevelPointBorders(c.level), c.borders) << "level " << c.level;

    // The subscriber must hear of the drop to 0 as well, not only of added points.
    bp.SetupBattlePass(true);
    EXPECT_EQ(bp.TotalCount().Value(), 0) << "a new season";
    EXPECT_EQ(totals.back(), 0);

    saved = bp.State();
    saved.points = 17;
    EXPECT_EQ(Make().TotalCount().Value(), 17) << "a launch starts from the saved points";
}

TEST_F(BattlePassModuleTests, ALevelIsClaimableOnceOnEachTrackOwned) {
    TestPass& bp = Started();
    bp.AddPoints(20);
    int updates = 0;
    auto onUpdate = bp.OnStateUpdate().Subscribe([&] { ++updates; });

    // Opening a level is not enough: the track must be owned too, and the refusal leaves no mark,
    // since the same claim succeeds after the purchase below.
    EXPECT_FALSE(bp.Claim(1, BattlePassType::BattlePass).has_value()) << "the track is not bought";
    ASSERT_TRUE(bp.Claim(1, BattlePassType::Free).has_value());
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(bp.Claim(1, BattlePassType::Free).has_value()) << "a second claim of one track";
    EXPECT_FALSE(bp.Claim(3, BattlePassType::Free).has_value()) << "a locked level";
    EXPECT_FALSE(bp.Claim(9, BattlePassType::Free).has_value()) << "a level the pass lacks";
    // The three refused claims sent no state update; the count still stems from the one that
    // succeeded.
    EXPECT_EQ(updates, 1);

    BattlePassShopData item;
    item.BattlePassType = BattlePassType::BattlePass;
    int purchases = 0;
    auto onPurchase = bp.OnBattlePassPurchased().Subscribe([&] { ++purchases; });
    const ShopPurchaseResult bought = bp.Handle(item);
    EXPECT_TRUE(bought.Success);
    EXPECT_TRUE(bought.Rewards.empty()) << "buying a track grants nothing at once";
    EXPECT_EQ(purchases, 1);
    ASSERT_TRUE(bp.Claim(1, BattlePassType::BattlePass).has_value());
    EXPECT_EQ(Crystals(), 1);
    EXPECT_TRUE(bp.State().progress.at(1).freeClaimed);
    // Owning the battle pass does not bring the super track with it.
    EXPECT_FALSE(bp.Claim(1, BattlePassType::SuperBattlePass).has_value());
}

TEST_F(BattlePassModuleTests, ClaimAllGrantsTheTrackInLevelOrderAndLeavesTheKeptRewards) {
    TestPass& bp = Started();
    bp.AddPoints(30);
    // Stands for rewards left from an earlier season. Seven crystals differ from the coins of the
    // free track, so a mix-up would show in the applied list.
    bp.State().UnclaimedRewards = {RewardWrapper(*crystals, 7)};
    std::vector<int> claimedLevels;
    std::vector<Event<BattlePassType>::Subscription> subscriptions;
    for (auto& [level, record] : bp.State().progress) {
        // The level is copied into each handler, because the handlers run long after the loop
        // variable is gone.
        subscriptions.push_back(
            record.Claimed.Subscribe([&, key = level](BattlePassType) { claimedLevels.push_back(key); }));
    }
    bp.Claim(2, BattlePassType::Free);
    // Drops the mark left by the single claim of level 2, so the list shows just what ClaimAll
    // does.
    claimedLevels.clear();

    const auto applied = bp.ClaimAll(BattlePassType::Free);
    ASSERT_TRUE(applied.has_value());
    ASSERT_EQ(applied->size(), 2u);
    EXPECT_EQ(applied->at(0).SingleReward.count, 10);
    EXPECT_EQ(applied->at(1).SingleReward.count, 30);
    EXPECT_EQ(claimedLevels, (std::vector<int>{1, 3}));
    // 20 from the single claim of level 2, then 10 and 30 from ClaimAll.
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(bp.UnclaimedRewards().size(), 1u) << "the last season's rewards are the rewards window's";
    EXPECT_FALSE(bp.ClaimAll(BattlePassType::Free).has_value()) << "nothing left";
}

TEST_F(BattlePassModuleTests, ASeasonResetKeepsTheClaimableRewardsInTheRecord) {
    TestPass& bp = Started();
    bp.AddPoints(20);
    BattlePassShopData super;
    super.BattlePassType = BattlePassType::SuperBattlePass;
    bp.Handle(super);
    bp.Claim(1, BattlePassType::Free);

    // The save must come before the new season: the setup clears points, claim marks and
    // purchases, which decide what was still claimable.
    bp.SaveUnclaimedRewards();
    bp.SetupBattlePass(true);
    const auto& kept = bp.UnclaimedRewards();
    // Levels 1 and 2 are open, and the free and super tracks owned. Level 1 free is already
    // claimed and the battle pass track was never bought, so its crystals are missing from the
    // list. The order is by level, then free before super.
    ASSERT_EQ(kept.size(), 3u) << "level 1 super, level 2 free and super";
    EXPECT_EQ(kept[0].Count, 100);
    EXPECT_EQ(kept[1].Count, 20);
    EXPECT_EQ(kept[2].Count, 200);
    EXPECT_EQ(bp.State().BpStartCount, 2);
    EXPECT_EQ(bp.State().points, 0);
    EXPECT_FALSE(bp.IsAnyPassPurchased());
    EXPECT_FALSE(bp.State().progress.at(1).freeClaimed);
    EXPECT_TRUE(bp.HasUnclaimedRewards());

    // The kept rewards survive a restart of the game, until they are marked granted.
    auto& serializer = economy.Scope().Meta().Serializer();
    // Goes through the serialized form and not a plain copy, so the kept rewards must find their
    // resource again after loading.
    saved = serializer.Deserialize<PointBattlePassState>(serializer.Serialize(bp.State()));
    TestPass& again = Make();
    ASSERT_EQ(again.UnclaimedRewards().size(), 3u);
    EXPECT_EQ(again.UnclaimedRewards()[1].Resource.Id(), "Coins_Res");
    EXPECT_EQ(again.UnclaimedRewards()[1].Count, 20);
    again.MarkRewardsClaimed();
    EXPECT_FALSE(again.HasUnclaimedRewards());
}

TEST_F(BattlePassModuleTests, PurchasesOfOtherItemsFailAndTrackValuesOutsideTheThreeThrow) {
    TestPass& bp = Started();
    BattlePassShopData free;
    free.BattlePassType = BattlePassType::Free;
    int purchases = 0;
    auto onPurchase = bp.OnBattlePassPurchased().Subscribe([&] { ++purchases; });
    // Buying the free track succeeds and signals a purchase, yet does not count as owning a paid
    // pass.
    EXPECT_TRUE(bp.Handle(free).Success);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(bp.IsAnyPassPurchased());
    EXPECT_FALSE(bp.Handle(ByRealShopData{}).Success);

    // The casts make track values that no enumerator stands for: 3 here and -1 for ClaimAll, so
    // both directions are covered.
    const auto bad = static_cast<BattlePassType>(3);
    BattlePassShopData odd;
    odd.BattlePassType = bad;
    EXPECT_THROW(bp.Handle(odd), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(bp.IsPurchased(bad), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(config.steps[0].GetReward(bad), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(bp.State().progress.at(1).IsClaimed(bad), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(bp.ClaimAll(static_cast<BattlePassType>(-1)), engine::ArgumentOutOfRangeException);
}

TEST_F(BattlePassModuleTests, TheActiveStepsAreOneListRefilledByEachCall) {
    TestPass& bp = Started();
    EXPECT_EQ(bp.GetIndexOfLastOpenedLevel({}), -1);
    // Taken before the points are added to show that a held reference sees the refilled list; a
    // caller who needs the old contents must copy them.
    const auto& first = bp.GetActiveSteps();
    EXPECT_EQ(bp.GetIndexOfLastOpenedLevel(first), -1);
    bp.AddPoints(50);
    const auto& second = bp.GetActiveSteps();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[4].first->Level(), 5);
    EXPECT_EQ(bp.GetIndexOfLastOpenedLevel(second), 4);
    // 50 points meet the last threshold exactly, so no level is locked and -1 is returned.
    EXPECT_EQ(bp.GetFirstLockedLevel(), -1);
}

TEST_F(BattlePassModuleTests, APassWhoseLevelsDoNotRiseIsRefusedNamingItsAssetAndField) {
    // Level 2 repeats the level of the step before it and level 1 falls below it; neither rises.
    // The index in the message counts from 0, so steps[2] is the third step.
    for (const std::int32_t level : {2, 1}) {
        config.steps[2].level = level;
        try {
            Make();
            ADD_FAILURE() << "accepted level " << level;
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find("TestPassConfig"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("steps[2].level"), std::string::npos) << error.what();
        }
    }
}

TEST_F(BattlePassModuleTests, TheQuestPassTakesPointsOnlyFromItsOwnListAndResetsWithItsSeason) {
    // The channel, season, container and lazy state are declared before the pass, so they outlive
    // it.
    engine::EventChannel<QuestOrAchievementClaimedEvent> claims;
    FakeSeason season;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<QuestBattlePassState>());
    auto questScope = builder.Build();
    LazyState<QuestBattlePassState> state(*questScope);
    TestQuestPass quest(state, economy.Scope().Resolve<RewardsApplier>(), claims.Subscriber(), config, season,
                        global, economy.Scope().Analytics());
    // With an empty record the first reset starts the first season.
    season.Reset();
    ASSERT_EQ(quest.State().BpStartCount, 1);

    const std::string id = "FollowersLeaderboardBattlePass";
    // Zero points, negative points, another list's id, and the right id in lower case: the id
    // comparison is case-sensitive.
    for (const QuestOrAchievementClaimedEvent& ignored :
         {QuestOrAchievementClaimedEvent{0, id}, QuestOrAchievementClaimedEvent{-5, id},
          QuestOrAchievementClaimedEvent{30, "DailyQuests"},
          QuestOrAchievementClaimedEvent{30, "followersleaderboardbattlepass"}}) {
        claims.Publisher().Publish(ignored);
    }
    EXPECT_EQ(quest.State().points, 0);

    // 25 points pass the thresholds 10 and 20 in one event, which gives two level-up events.
    claims.Publisher().Publish(QuestOrAchievementClaimedEvent{25, id});
    EXPECT_EQ(quest.State().points, 25);
    std::vector<int> hours;
    for (const auto& event : economy.Scope().Analytics().Events) {
        if (event.name == "BattlePassLevelUp")
            hours.push_back(std::get<std::int32_t>(event.values.at("TimeUntilEnd")));
    }
    EXPECT_EQ(hours, (std::vector<int>{5, 5})) << "two levels reached, 5 h 59 min left";

    int resets = 0;
    auto onReset = quest.OnReset([&] { ++resets; });
    // One reset of the source keeps the unclaimed rewards, starts season 2 and calls the pass's
    // own reset subscribers once.
    season.Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(quest.State().BpStartCount, 2);
    EXPECT_EQ(quest.State().points, 0);
    EXPECT_EQ(quest.UnclaimedRewards().size(), 2u) << "the free rewards of levels 1 and 2";
    // After Dispose a further reset must change nothing in the record.
    quest.Dispose();
    season.Reset();
    EXPECT_EQ(quest.State().BpStartCount, 2) << "no longer follows its season";
}

}  // namespace battle_pass_tests
}  // namespace game
