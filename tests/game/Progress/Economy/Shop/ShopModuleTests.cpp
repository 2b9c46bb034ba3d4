/*
 * Drives the shop module through purchases of each payment kind and checks what is paid, granted,
 * counted, published and saved. The fixture adds small item records, builds the economy scope over
 * them with a counting save and a scripted purchase handler, and then resolves the wallet and the
 * shop. Tests buy through `Process` or the shorter `Buy`, and move time with `ResetAt`, since
 * period counts are cleared by a reset and not by the clock alone. The two data tests at the end
 * need no scope and check the item types directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeAdShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Data/Shop/LimitedInGameStepsShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedByAdShopData.h"
#include "game/Meta/LimitedEvents/Data/LimitedByRealShopData.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/Economy/Shop/IShopSaves.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {

namespace shop_tests {

// Replaces the real save with a counter, so a test can tell a purchase that asked for a save from
// a refused one that did not.
class CountingSaves final : public IShopSaves {
public:
    void StartSave() override { ++started; }
    int started = 0;
};

// A handler that owns one item, counting every call.
class OwningHandler final : public IShopPurchaseHandler {
public:
    // The call is recorded before ownership is checked, so declined items are counted too. The
    // default result returned for them makes the shop go on with the item's own reward. An owned
    // item reports success and a reward of 7, an amount no fixture item grants, so the two sources
    // cannot be confused.
    ShopPurchaseResult Handle(const IShopData& data) override {
        calls.push_back(data.Id());
        if (data.Id() != owned) return {};
        ShopPurchaseResult result;
        result.Success = true;
        result.Rewards.emplace_back(ResourceData(reward, 7));
        return result;
    }
    std::string owned;
    // Borrowed from the fixture's records and set before any purchase, because `Handle` builds its
    // reward from it.
    const GameResourceBase* reward = nullptr;
    std::vector<std::string> calls;
};

}  // namespace shop_tests

using namespace shop_tests;
using Rewards = std::optional<std::vector<AppliedRewardData>>;

// The order of the constructor matters: records first, then the handler's reward and the extra
// registrations, then `Build`, and only then the wallet and the shop, which are resolved from the
// built scope.
class ShopModuleTests : public ::testing::Test {
protected:
    ShopModuleTests() {
        auto& records = scope.Records();
        coins = &records.Add(CoinsResource{});
        crystals = &records.Add(CrystalsResource{});
        adItem = &records.Add(AdItem(3), "Ad3");
        // A limit of -1 means no daily limit.
        adUnlimited = &records.Add(AdItem(-1), "AdUnlimited");
        // Can be had for one ad a day or for 5 crystals.
        ByAdShopData alternative = AdItem(1);
        alternative.alternativePrice = PriceElement(*crystals, 5);
        adAlternative = &records.Add(std::move(alternative), "AdOrCrystals");
        ByInGameShopData inGame;
        inGame.price = PriceElement(*coins, 100);
        inGame.reward = ResourceRewardData(*crystals, 10);
        inGameItem = &records.Add(std::move(inGame), "CrystalsForCoins");
        LimitedInGameStepsShopData stepped;
        // Three steps also mean three purchases in a period, costing 10 + 20 + 40 = 70 coins in
        // total.
        stepped.steps = {PriceElement(*coins, 10), PriceElement(*coins, 20), PriceElement(*coins, 40)};
        stepped.limitation = LimitedBy::Monthly;
        stepped.reward = ResourceRewardData(*crystals, 1);
        steppedItem = &records.Add(std::move(stepped), "MonthlySteps");
        FreeShopData free;
        free.reward = ResourceRewardData(*coins, 5);
        freeItem = &records.Add(std::move(free), "DailyGift");
        ByRealShopData real;
        real.inAppId = "pack_small";
        real.reward = ResourceRewardData(*crystals, 100);
        realItem = &records.Add(std::move(real), "CrystalPack");
        LimitedByRealShopData limitedReal;
        limitedReal.MaxCountPerDay = 1;
        limitedReal.reward = ResourceRewardData(*crystals, 50);
        limitedRealItem = &records.Add(std::move(limitedReal), "EventPack");
        // Has no reward of any form, for the path where a purchase succeeds with nothing to grant.
        emptyItem = &records.Add(FreeShopData{}, "NothingInside");
        pair = &records.Add(FreeAdShopData{}, "FreeThenAd");

        handler.reward = coins;
        // Kept as a callback for the scope's build, so it has to be assigned before `Build` is
        // called. It hands over the fixture's own `saves` and `handler`, which lets the tests read
        // the counts the shop caused.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            builder.RegisterInstance(saves).As<IShopSaves>();
            builder.RegisterInstance(handler).As<IShopPurchaseHandler>();
            // These are the three events the tests listen to through `scope.Published`.
            engine::RegisterMessageBrokers<OpenShopItemByKeyEvent, ItemPurchasedEvent, RewardsClaimedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks(
            {&RewardsInstaller::InstallRewards, [](const FeatureRows& rows) {
                 rows.MetaModules([](engine::ContainerBuilder& builder) {
                     MetaModuleRegistration::RegisterWithDefaultStateProvider<ShopModuleState, ShopModule>(
                         builder);
                 });
             }}));
        wallet = &scope.Resolve<GameResourcesModule>();
        shop = &scope.Resolve<ShopModule>();
    }

    static ByAdShopData AdItem(std::int32_t perDay) {
        ByAdShopData item;
        item.maxCountPerDay = perDay;
        return item;
    }

    // For tests that only care whether the purchase went through: the applied rewards are dropped.
    bool Buy(const IShopData& item) {
        Rewards rewards;
        return shop->Process(item, rewards);
    }

    // The daily reset at `time`.
    void ResetAt(engine::DateTime time) {
        // The clock has to move first, because the reset compares its current time with the last
        // check and then stores it as the new last check.
        scope.Clock().Now = time;
        shop->Reset();
    }

    economy_test::EconomyScope scope;
    // Initialised from `scope`, which must therefore stay declared above it.
    economy_test::EconomyWorld world{scope};
    CountingSaves saves;
    OwningHandler handler;
    // The item and resource pointers refer to the stored records, not to the locals they were made
    // from, so a test can compare them with the pointers found in events.
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    const ByAdShopData* adItem = nullptr;
    const ByAdShopData* adUnlimited = nullptr;
    const ByAdShopData* adAlternative = nullptr;
    const ByInGameShopData* inGameItem = nullptr;
    const LimitedInGameStepsShopData* steppedItem = nullptr;
    const FreeShopData* freeItem = nullptr;
    const ByRealShopData* realItem = nullptr;
    const LimitedByRealShopData* limitedRealItem = nullptr;
    const FreeShopData* emptyItem = nullptr;
    const FreeAdShopData* pair = nullptr;
    GameResourcesModule* wallet = nullptr;
    ShopModule* shop = nullptr;
};

TEST_F(ShopModuleTests, AnAdItemAllowsItsDailyCountAndAgainAfterTheReset) {
    EXPECT_EQ(shop->AdRemainedCount(*adItem), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Buy(*adItem)) << i;
    EXPECT_FALSE(Buy(*adItem));
    EXPECT_EQ(shop->AdRemainedCount(*adItem), 0);
    EXPECT_EQ(shop->AdWatchCount(*adItem), 3);
    EXPECT_EQ(shop->PurchaseCount(*adItem), 3);

    // The reset gives back the day's three ads but leaves the totals alone: three more views make
    // `GetAdPurchaseCount` 6, with both refused attempts left out.
    ResetAt(engine::DateTime(2024, 5, 7, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_EQ(shop->AdRemainedCount(*adItem), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Buy(*adItem)) << i;
    EXPECT_FALSE(Buy(*adItem));
    EXPECT_EQ(shop->GetAdPurchaseCount(), 6);
}

TEST_F(ShopModuleTests, AnAdItemWithoutAPositiveLimitHasNone) {
    for (std::int32_t limit : {-1, 0}) {
        SCOPED_TRACE(limit);
        ByAdShopData item = AdItem(limit);
        // Counts are kept by the item's name, so the two limits need different ones: -1 gives
        // "Unlimited0" and 0 gives "Unlimited1".
        item.SetAssetName("Unlimited" + std::to_string(limit + 1));
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(Buy(item));
        // Without a positive limit the remaining count is the limit itself, still -1 or 0 after
        // five views. A caller cannot read 0 here as "no ads left".
        EXPECT_EQ(shop->AdRemainedCount(item), limit);
        EXPECT_EQ(shop->AdWatchCount(item), 5);
    }
}

TEST_F(ShopModuleTests, TheAlternativePriceIsPaidInsteadOfAnAdEvenWithNoAdLeftToday) {
    auto& opened = scope.Published<OpenShopItemByKeyEvent>();
    ASSERT_TRUE(Buy(*adAlternative));  // the wallet has no crystals: the ad pays
    EXPECT_EQ(shop->AdRemainedCount(*adAlternative), 0);
    // Neither way of paying is open now: the day's only ad is used and there are no crystals.
    EXPECT_FALSE(Buy(*adAlternative));

    wallet->Add(*crystals, 12, Grade::Common, "test");
    // Pays 5 of the 12 crystals, which leaves 7, although no ad remains today.
    EXPECT_TRUE(Buy(*adAlternative));
    EXPECT_EQ(wallet->Count(*crystals), 7);
    EXPECT_EQ(shop->AdRemainedCount(*adAlternative), 0);
    // The purchase paid in crystals is added to the watch count too, making it 2 against a limit
    // of 1, while the remaining count stays at 0 and does not go below it.
    EXPECT_EQ(shop->AdWatchCount(*adAlternative), 2);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ShopModuleTests, AnUnaffordableInGameItemFailsAndSpendsNothing) {
    auto& purchased = scope.Published<ItemPurchasedEvent>();
    // One coin short of the price of 100, to test the boundary itself.
    wallet->Add(*coins, 99, Grade::Common, "test");
    Rewards rewards;
    EXPECT_FALSE(shop->Process(*inGameItem, rewards));
    EXPECT_FALSE(rewards.has_value());
    EXPECT_EQ(wallet->Count(*coins), 99);
    // Even a refused attempt leaves entries for the item, with a count of 0 and the minimum time,
    // and the state reads as changed. `at` would throw if the entries were absent. No event is
    // published and no save is started.
    EXPECT_EQ(shop->State().purchasesCount.at("CrystalsForCoins"), 0);
    EXPECT_EQ(shop->State().lastPurchaseTime.at("CrystalsForCoins"), engine::DateTime::MinValue);
    EXPECT_TRUE(shop->State().IsChanged());
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(saves.started, 0);

    // The balance is now exactly the price, which is enough and leaves 0.
    wallet->Add(*coins, 1, Grade::Common, "test");
    ASSERT_TRUE(shop->Process(*inGameItem, rewards));
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ(rewards->front().SingleReward.count, 10);
    EXPECT_EQ(wallet->Count(*coins), 0);
    EXPECT_EQ(wallet->Count(*crystals), 10);
    EXPECT_EQ(shop->State().lastPurchaseTime.at("CrystalsForCoins"), scope.Clock().Now);
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0].Data, inGameItem);
    EXPECT_EQ(saves.started, 1);
}

TEST_F(ShopModuleTests, SteppedItemsCostEachStepInTurnUntilThePeriodEnds) {
    // Puts the last check in the present month. The reset on 20 May then falls in the same month
    // and keeps the count, so the later refusal is due to the period and not to the first reset.
    shop->State().LastTimeCheck = scope.Clock().Now;
    wallet->Add(*coins, 200, Grade::Common, "test");
    // The balances follow the steps: 200 - 10 = 190, 190 - 20 = 170, 170 - 40 = 130.
    for (std::int64_t left : {190, 170, 130}) {
        EXPECT_TRUE(Buy(*steppedItem));
        EXPECT_EQ(wallet->Count(*coins), left);
    }
    EXPECT_EQ(shop->GetRemainingLimit(*steppedItem), 0);
    // The 130 coins left would pay for any step, so it is the used-up limit that refuses this
    // purchase.
    EXPECT_FALSE(Buy(*steppedItem));
    EXPECT_EQ(wallet->Count(*coins), 130);

    ResetAt(engine::DateTime(2024, 5, 20, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_FALSE(Buy(*steppedItem)) << "the month has not ended";
    ResetAt(engine::DateTime(2024, 6, 1, 0, 0, 1, engine::DateTimeKind::Utc));
    // A new month starts again from the first step, so the price is 10 and not 40: 130 - 10 = 120.
    EXPECT_TRUE(Buy(*steppedItem));
    EXPECT_EQ(wallet->Count(*coins), 120);
}

TEST_F(ShopModuleTests, AnUnaffordableStepIsNotCountedAgainstThePeriod) {
    wallet->Add(*coins, 5, Grade::Common, "test");
    EXPECT_FALSE(Buy(*steppedItem));
    // The wallet holds 5 coins and the first step costs 10. A failed payment must not use up a
    // step, so all three remain.
    EXPECT_EQ(shop->GetRemainingLimit(*steppedItem), 3);
    EXPECT_EQ(wallet->Count(*coins), 5);
}

TEST_F(ShopModuleTests, EachPeriodIsClearedByTheResetThatStartsANewOne) {
    using engine::DateTime;
    using engine::DateTimeKind;
    struct Case {
        const char* name;
        DateTime last;
        DateTime now;
        // Whether the reset at `now` has to clear the weekly count; `monthly` says the same for
        // the monthly one. The daily count has no flag because every row expects it to be cleared.
        bool weekly;
        bool monthly;
    };
    // Weeks start on Monday and are compared as calendar weeks, not as elapsed days: 8 May to 14
    // May is under seven days and still crosses into a new week. Months and weeks are independent.
    // 31 May to 1 June 2024, a Friday and a Saturday, changes the month only, and 30 December to 3
    // January stays in one week although the year changes, so comparing week numbers within a year
    // would not do.
    const std::vector<Case> cases = {
        {"next day in the same week and month", DateTime(2024, 5, 7, 9, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 5, 8, 0, 0, 1, DateTimeKind::Utc), false, false},
        {"Sunday to Monday", DateTime(2024, 5, 12, 9, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 5, 13, 0, 0, 1, DateTimeKind::Utc), true, false},
        {"a second reset on a Monday keeps the new week's count",
         DateTime(2024, 5, 13, 0, 0, 1, DateTimeKind::Utc),
         DateTime(2024, 5, 13, 18, 0, 0, DateTimeKind::Utc), false, false},
        {"Wednesday to the next Tuesday, fewer than 7 days", DateTime(2024, 5, 8, 9, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 5, 14, 0, 0, 1, DateTimeKind::Utc), true, false},
        {"the first of a month", DateTime(2024, 5, 31, 9, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 6, 1, 0, 0, 1, DateTimeKind::Utc), false, true},
        {"a later month, not on its first", DateTime(2024, 4, 29, 9, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 5, 2, 0, 0, 1, DateTimeKind::Utc), false, true},
        {"December to January", DateTime(2024, 12, 30, 9, 0, 0, DateTimeKind::Utc),
         DateTime(2025, 1, 3, 0, 0, 1, DateTimeKind::Utc), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopModuleState& state = shop->State();
        state.LastTimeCheck = c.last;
        // The rows share one state, so all three counts are filled again before each reset.
        state.resettablePurchaseCount = {{"a", 1}};
        state.resettableWeeklyPurchaseCount = {{"b", 1}};
        state.resettableMonthlyPurchaseCount = {{"c", 1}};
        ResetAt(c.now);
        // Cleared even when both times fall on the same Monday: a reset whose time is later than
        // the last check clears the daily count without asking whether the date changed.
        EXPECT_TRUE(state.resettablePurchaseCount.empty());
        EXPECT_EQ(state.resettableWeeklyPurchaseCount.empty(), c.weekly);
        EXPECT_EQ(state.resettableMonthlyPurchaseCount.empty(), c.monthly);
        EXPECT_EQ(state.LastTimeCheck, c.now);
    }
}

TEST_F(ShopModuleTests, AClockBehindTheLastCheckClearsNothingButCannotBlockLaterResets) {
    ShopModuleState& state = shop->State();
    // A last check years ahead, as left by a device whose clock was once set forward.
    state.LastTimeCheck = engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    state.resettablePurchaseCount = {{"a", 1}};
    state.resettableMonthlyPurchaseCount = {{"c", 1}};
    test::LogCapture log;
    ResetAt(engine::DateTime(2024, 6, 1, 0, 0, 1, engine::DateTimeKind::Utc));
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    // `rfind` with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(log.Entries().back().message.rfind("Could not reset resettable purchases: ", 0), 0u);
    EXPECT_EQ(state.resettablePurchaseCount.size(), 1u);
    EXPECT_EQ(state.resettableMonthlyPurchaseCount.size(), 1u);
    // The last check is moved back to the current time although nothing was cleared. If it stayed
    // in 2030, resets would be skipped until that year; this way the one on the next day already
    // works.
    EXPECT_EQ(state.LastTimeCheck, scope.Clock().Now);

    ResetAt(engine::DateTime(2024, 6, 2, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_TRUE(state.resettablePurchaseCount.empty());
}

TEST_F(ShopModuleTests, FreeClaimsFollowTheDailyLimitAndTheAvailabilityCheck) {
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Buy(*freeItem)) << "no limit with the default";
    // With the default limit the two answers differ: `Process` goes on granting, 4 claims of 5
    // coins making 20, while `IsFreeAvailable` turns false. Code that must hold a player to one
    // claim has to ask the latter first.
    EXPECT_FALSE(shop->IsFreeAvailable(*freeItem)) << "available only until the day's first claim";
    EXPECT_EQ(shop->GetFreeReceivedCount(*freeItem), 4);
    EXPECT_EQ(wallet->Count(*coins), 20);

    FreeShopData twice;
    // With a positive limit the two agree: both allow two claims and refuse the third until the
    // reset.
    twice.maxFreeCountPerDay = 2;
    twice.SetAssetName("Twice");
    EXPECT_TRUE(shop->IsFreeAvailable(twice));
    EXPECT_TRUE(Buy(twice));
    EXPECT_TRUE(shop->IsFreeAvailable(twice));
    EXPECT_TRUE(Buy(twice));
    EXPECT_FALSE(shop->IsFreeAvailable(twice));
    EXPECT_FALSE(Buy(twice));
    ResetAt(engine::DateTime(2024, 5, 7, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_TRUE(shop->IsFreeAvailable(twice));
    EXPECT_TRUE(Buy(twice));
}

TEST_F(ShopModuleTests, AHandlerThatTakesAnItemOverGrantsInsteadOfTheShop) {
    auto& claimed = scope.Published<RewardsClaimedEvent>();
    handler.owned = "CrystalPack";
    Rewards rewards;
    ASSERT_TRUE(shop->Process(*realItem, rewards));
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 1u);
    // The 7 comes from the handler. The shop passes its rewards on to the caller, does not grant
    // the item's 100 crystals and publishes no claim event.
    EXPECT_EQ(rewards->front().SingleReward.count, 7);
    EXPECT_EQ(wallet->Count(*crystals), 0) << "the item's own reward is not granted";
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"CrystalPack"}));
    // The purchase is still counted as a real-money one, whoever granted the rewards.
    EXPECT_TRUE(shop->AnyRealPurchase());
    EXPECT_EQ(shop->GetRealPurchaseCount(), 1);

    // A handler that does not own the item is still asked once; the item's rewards follow.
    handler.owned.clear();
    ASSERT_TRUE(shop->Process(*realItem, rewards));
    EXPECT_EQ(handler.calls.size(), 2u);
    EXPECT_EQ(wallet->Count(*crystals), 100);
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].source, "MetaShop");
}

TEST_F(ShopModuleTests, AnItemWithoutRewardsSucceedsWithAWarningAndNoRewards) {
    auto& purchased = scope.Published<ItemPurchasedEvent>();
    test::LogCapture log;
    // Starts out holding an empty vector, so the check below shows that `Process` clears the
    // optional and does not merely leave it untouched.
    Rewards rewards{std::vector<AppliedRewardData>{}};
    ASSERT_TRUE(shop->Process(*emptyItem, rewards));
    EXPECT_FALSE(rewards.has_value());
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(log.Entries().back().message, "No rewards in NothingInside");
    // A purchase without rewards is a purchase all the same: it is counted and published, with the
    // event's rewards left unset.
    EXPECT_EQ(shop->PurchaseCount(*emptyItem), 1);
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_FALSE(purchased[0].Rewards.has_value());
}

TEST_F(ShopModuleTests, MultipleRewardsGrantEveryEntryOfEverySetUndrawnAndUnlocked) {
    FreeShopData bundle;
    bundle.SetAssetName("Bundle");
    auto locked = std::make_shared<ByCompletedWavesLock>();
    locked->Wave = 99;
    RewardSetting setting;
    // A count of 1 would limit a drawn reward to fewer entries. Here all three are granted, so
    // neither the count nor the lock asking for wave 99 narrows the result: 30 + 70 = 100 coins
    // and 2 crystals.
    setting.count = 1;
    RewardsSet first;
    first.list = {ResourceRewardData(*coins, 30), ResourceRewardData(*crystals, 2)};
    RewardsSet behindLock;
    behindLock.lock = locked;
    behindLock.list = {ResourceRewardData(*coins, 70)};
    setting.sets = {first, behindLock};
    bundle.SetMultipleRewards({setting});
    // Large enough to stand out in the wallet if the single reward were granted as well.
    bundle.reward = ResourceRewardData(*crystals, 1000);

    auto& claimed = scope.Published<RewardsClaimedEvent>();
    Rewards rewards;
    ASSERT_TRUE(shop->Process(bundle, rewards));
    EXPECT_EQ(wallet->Count(*coins), 100);
    EXPECT_EQ(wallet->Count(*crystals), 2) << "the single reward is not used beside the settings";
    ASSERT_TRUE(rewards.has_value());
    EXPECT_EQ(rewards->size(), 3u);
    // The three rewards are announced together in one event, not one event each.
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].rewards.size(), 3u);
    const auto& events = scope.Analytics().Events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().parameters.at("Source"), "Bundle");
}

TEST_F(ShopModuleTests, RewardRecordsAreGrantedUnderTheItemsKind) {
    FreeShopData gift;
    gift.SetAssetName("WrappedGift");
    gift._rewards = {RewardWrapper(*coins, 25)};
    Rewards rewards;
    ASSERT_TRUE(shop->Process(gift, rewards));
    EXPECT_EQ(wallet->Count(*coins), 25);
    // The source sent to analytics depends on the form of the reward: wrapped rewards report the
    // item's type, while multiple rewards, as in the test above, report the item's name.
    EXPECT_EQ(scope.Analytics().Events.back().parameters.at("Source"), "FreeShopData");
}

TEST_F(ShopModuleTests, APaidRealMoneyItemPastItsLimitIsStillGrantedWithAWarning) {
    EXPECT_TRUE(Buy(*limitedRealItem));
    EXPECT_EQ(shop->GetRemainingLimit(*limitedRealItem), 0);
    // Capturing starts after the first purchase, so the one warning belongs to the purchase past
    // the limit.
    test::LogCapture log;
    EXPECT_TRUE(Buy(*limitedRealItem));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // Both purchases granted their 50 crystals. The remaining limit is 1 - 2 = -1: unlike the
    // remaining ads, it is not held at 0, so callers should test for "not positive" and not for
    // equality with 0.
    EXPECT_EQ(wallet->Count(*crystals), 100);
    EXPECT_EQ(shop->PurchaseCount(*limitedRealItem), 2);
    EXPECT_EQ(shop->GetRemainingLimit(*limitedRealItem), -1);
}

TEST_F(ShopModuleTests, ALimitedAdBundleIsHeldByItsDailyAdCountNotByItsPeriod) {
    LimitedByAdShopData bundle;
    bundle.SetAssetName("WeeklyAdBundle");
    bundle.maxCountPerDay = 2;
    bundle.limitation = LimitedBy::Weekly;
    bundle.reward = ResourceRewardData(*crystals, 5);
    // The limit for the period is taken from the daily ad count, even though the period is a week.
    EXPECT_EQ(bundle.MaxCountPerLimitation(), 2);
    EXPECT_TRUE(Buy(bundle));
    EXPECT_TRUE(Buy(bundle));
    EXPECT_FALSE(Buy(bundle)) << "no ad left today";
    EXPECT_EQ(wallet->Count(*crystals), 10);
    EXPECT_EQ(shop->AdRemainedCount(bundle), 0);
    EXPECT_TRUE(shop->State().resettableWeeklyPurchaseCount.empty()) << "the week is not counted";
}

TEST_F(ShopModuleTests, APurchaseLockOpensWhenAnyListedOfferHasTheAskedBoughtState) {
    auto& locks = scope.Resolve<LocksResolver>();
    auto bought = std::make_shared<ByPurchasedOfferIdLock>();
    bought->OfferIds = {DefinitionRef<IDefinitionById>(realItem), DefinitionRef<IDefinitionById>(adItem)};
    // A copy with its own flag, so both locks list the same two offers and differ only in the
    // state they ask for.
    auto notBought = std::make_shared<ByPurchasedOfferIdLock>(*bought);
    notBought->Purchased = false;
    EXPECT_FALSE(locks.IsUnlocked(bought.get()));
    EXPECT_TRUE(locks.IsUnlocked(notBought.get()));
    ASSERT_TRUE(Buy(*adItem));
    // With one of the two offers bought both locks are open, as each needs just one offer in its
    // asked state: the ad item for one, the real item for the other.
    EXPECT_TRUE(locks.IsUnlocked(bought.get()));
    EXPECT_TRUE(locks.IsUnlocked(notBought.get())) << "the real item is still not bought";
    ASSERT_TRUE(Buy(*realItem));
    EXPECT_FALSE(locks.IsUnlocked(notBought.get()));
    // With an empty list no offer can match, so the lock stays closed.
    EXPECT_FALSE(locks.IsUnlocked(std::make_shared<ByPurchasedOfferIdLock>().get())) << "no offers listed";
}

TEST_F(ShopModuleTests, ACompositeCellIsNotAPaymentKind) {
    Rewards rewards;
    // An item that combines a free and an ad cell has no payment of its own. Passing it whole
    // raises an exception instead of returning false as an unaffordable item does.
    EXPECT_THROW(shop->Process(*pair, rewards), engine::ArgumentOutOfRangeException);
}

TEST_F(ShopModuleTests, SectionsSeenAreKeptForTheSessionOnly) {
    EXPECT_FALSE(shop->ShopSectionSeen(ShopSection::Coins));
    shop->SetShopSectionSeen(ShopSection::Coins);
    EXPECT_TRUE(shop->ShopSectionSeen(ShopSection::Coins));
    // Sections are marked one by one, so seeing one leaves the others unseen.
    EXPECT_FALSE(shop->ShopSectionSeen(ShopSection::Boxes));
    shop->ResetShopSectionSeen();
    EXPECT_FALSE(shop->ShopSectionSeen(ShopSection::Coins));
}

TEST(ShopDataTests, ARealMoneyProductIdLosesItsSurroundingBlanksButABlankIdStays) {
    struct Case {
        std::string id;
        std::string validated;
    };
    // Spaces and tabs are trimmed at both ends, but an id of three spaces is kept as it is and not
    // shortened to an empty one.
    for (const Case& c :
         std::vector<Case>{{" pack_1 \t", "pack_1"}, {"pack_2", "pack_2"}, {"   ", "   "}, {"", ""}}) {
        ByRealShopData item;
        item.inAppId = c.id;
        item.Validate();
        EXPECT_EQ(item.InAppId(), c.validated);
    }
}

TEST(ShopDataTests, SteppedItemsAllowAsManyPurchasesAsSteps) {
    LimitedInGameStepsShopData item;
    // The steps need no prices here, as only their number sets the limit.
    item.steps.resize(3);
    EXPECT_EQ(item.MaxCountPerLimitation(), 3);
    // Read through the interface, an item with no period chosen is limited by the day.
    const ILimitedShopData& limited = item;
    EXPECT_EQ(limited.Limitation(), LimitedBy::Daily);
}

}  // namespace game
