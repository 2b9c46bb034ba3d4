/*
 * Runs the subscriptions module inside the full game root, with purchases going through the shop
 * and time moved by a test clock. A purchase writes an entry holding the end, the last claim date
 * and the number of unclaimed rewards; Reset adds the days passed since that date, and
 * ClaimDailyRewards pays them out one at a time. Entitlements are worked out from the entry at the
 * moment of asking, while Tick only reports that something has expired. Advancing the clock does
 * not accrue rewards by itself, so the tests call Reset where a new day should count. The later
 * tests cover unknown entries, pop-ups and the clamp on the count.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ICoreTimeSpeedProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionPopUpWindows.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// The game's root with the shipped subscriptions: the speedy pass week (7 days) and permanent products,
// their definition (7 days of rewards at most, 50 crystals and 2 skip tickets a day). The clock starts
// on 2024-05-08 at 10:00.
class IdleSubscriptionsModuleTests : public ::testing::Test {
protected:
    IdleSubscriptionsModuleTests() {
        context.Clock().SetUtcNow(DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc));
    }

    IdleSubscriptionsModule& Module() { return context.Root().Resolve<IdleSubscriptionsModule>(); }
    ShopModule& Shop() { return context.Root().Resolve<ShopModule>(); }
    template <class T>
    const T& Product(std::string_view id) {
        return context.Root().Resolve<IDefinitionsProvider>().Get<T>(id);
    }
    // A paid purchase as the store hands it to the shop.
    std::vector<AppliedRewardData> Buy(const IShopData& product) {
        // The optional can come back unset when the purchase paid nothing, and the caller then
        // gets an empty list. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        std::optional<std::vector<AppliedRewardData>> rewards;
        EXPECT_TRUE(Shop().Process(product, rewards));
        return rewards.value_or(std::vector<AppliedRewardData>{});
    }
    void Later(TimeSpan span) { context.Clock().Advance(span); }
    DateTime Now() { return context.Clock().UtcNow(); }
    // Returns a reference into the live state, so a test that compares before and after has to
    // take a copy.
    const IdleSubscriptionData& Entry(SubscriptionType type) {
        return Module().State().Subscriptions.at(type);
    }
    std::int64_t Crystals() { return context.Root().Resolve<GameResourcesModule>().Count("Crystals_Res"); }

    root_test_support::MetaRootContext context;
    // Claim dates are kept as midnight of the day, while the end of a period keeps its time of
    // day.
    const DateTime Today{2024, 5, 8, 0, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(IdleSubscriptionsModuleTests, AFirstTimedPurchaseStartsNowWithOneRewardAndItsFirstBuyRewards) {
    const auto& week = Product<SpeedyPassProduct>("SpeedyPassWeek");
    int changes = 0, cleared = 0;
    auto changed = Module().StateChanged.Subscribe([&] { ++changes; });
    auto clear = Module().OnClearUsedFreeTime.Subscribe([&] { ++cleared; });
    // Taken before the purchase, so the difference is exactly the first-purchase reward.
    const std::int64_t before = Crystals();
    const std::vector<AppliedRewardData> rewards = Buy(week);
    ASSERT_EQ(rewards.size(), 1u) << "the handler's first-purchase rewards, not the shop item's own";
    EXPECT_EQ(Crystals(), before + week.FirstPurchaseRewards.front().resCount);
    const IdleSubscriptionData& entry = Entry(SubscriptionType::SpeedyPass);
    EXPECT_EQ(entry.UnclaimedRewardsCount, 1);
    EXPECT_EQ(entry.LastClaimDate, Today);
    EXPECT_EQ(entry.DueTo, Now() + TimeSpan::FromDays(7));
    EXPECT_TRUE(Module().IsSubscriptionActive(SubscriptionType::SpeedyPass));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cleared, 1);

    // Bought again while it runs: extended from the old end, nothing more to claim, no second bonus.
    Later(TimeSpan::FromDays(2));
    const std::vector<AppliedRewardData> again = Buy(week);
    EXPECT_TRUE(again.empty()) << "first-purchase rewards come once per product id";
    // The first period ends on the 15th at 10:00, so seven more days give the 22nd, although the
    // second purchase is made on the 10th.
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).DueTo,
              DateTime(2024, 5, 22, 10, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, 1);
    // The claim date moves to the 10th while the count stays at 1, so the purchase itself adds
    // nothing for the two days in between.
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).LastClaimDate, Today + TimeSpan::FromDays(2));
}

TEST_F(IdleSubscriptionsModuleTests, BuyingAfterExpiryStartsFromNowAndAddsAReward) {
    const auto& week = Product<SpeedyPassProduct>("SpeedyPassWeek");
    Buy(week);
    // The pass ended on the 15th and it is now the 18th, so the time left is minus three days. The
    // new period runs to the 25th, not to the 22nd as an extension of the old end would.
    Later(TimeSpan::FromDays(10));
    EXPECT_FALSE(Module().IsSubscriptionActive(SubscriptionType::SpeedyPass));
    EXPECT_LT(Module().TimeLeft(SubscriptionType::SpeedyPass).Ticks(), 0) << "expired: negative";
    Buy(week);
    // One reward from each purchase; the days in between add nothing, as no Reset is called.
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, 2);
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).DueTo, Now() + TimeSpan::FromDays(7));
}

TEST_F(IdleSubscriptionsModuleTests, APermanentPassStaysAndATimedOneOverItChangesNothingButItsBonus) {
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));
    Buy(Product<SpeedyPassProduct>("SpeedyPassForever"));
    EXPECT_TRUE(Entry(SubscriptionType::SpeedyPass).IsPermanent());
    EXPECT_TRUE(Module().HasPermanentSubscription(SubscriptionType::SpeedyPass));
    // Zero here does not mean expired, so a caller has to ask HasPermanentSubscription before
    // reading the time left.
    EXPECT_EQ(Module().TimeLeft(SubscriptionType::SpeedyPass), TimeSpan()) << "permanent: zero";
    // A copy, because Entry's reference would follow whatever the next purchase changes.
    const IdleSubscriptionData kept = Entry(SubscriptionType::SpeedyPass);
    Later(TimeSpan::FromDays(400));
    int changes = 0;
    auto changed = Module().StateChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(Module().IsSubscriptionActive(SubscriptionType::SpeedyPass));
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).DueTo, kept.DueTo);
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).LastClaimDate, kept.LastClaimDate);
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, kept.UnclaimedRewardsCount);
    // The event is raised although the entry stays the same, so a listener cannot take it as proof
    // of a new end or count.
    EXPECT_EQ(changes, 1);
}

TEST_F(IdleSubscriptionsModuleTests, TheDailyResetAccruesWholeDaysUpToTheCapAndStopsAtTheEnd) {
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));  // due 2024-05-15 10:00
    struct Step {
        int days;
        std::int32_t expected;
        const char* why;
    };
    // Days count from the step before, so the checks fall on the 9th, 12th, 16th and 18th. The
    // purchase gives 1, then 1 + 1 = 2, 2 + 3 = 5, and 5 + 3 = 8 is cut to the cap of 7.
    const Step steps[] = {
        {1, 2, "one day later"},
        {3, 5, "three days without playing"},
        {4, 7, "past the end: the three whole days up to 10:00 on the 15th, capped"},
        {2, 7, "expired and accrued: nothing more"},
    };
    for (const Step& step : steps) {
        Later(TimeSpan::FromDays(step.days));
        Module().Reset();
        EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, step.expected) << step.why;
    }
}

TEST_F(IdleSubscriptionsModuleTests, AnExpiredPeriodDropsItsPartialDay) {
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));
    std::vector<AppliedRewardData> rewards;
    // Claiming the purchase's own reward brings the count to zero, so the numbers below come from
    // accrual alone.
    ASSERT_TRUE(Module().ClaimDailyRewards(SubscriptionType::SpeedyPass, rewards));
    // Claimed on the 8th; the period ends on the 15th at 10:00: six days to the 14th, then one whole day
    // (and a dropped partial one) to the end.
    Later(TimeSpan::FromDays(6));
    Module().Reset();
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, 6);
    // Now the 17th, but only time up to the end counts: midnight of the 14th to 10:00 on the 15th
    // is 34 hours, one whole day, so 6 + 1 = 7.
    Later(TimeSpan::FromDays(3));
    Module().Reset();
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, 7) << "the whole day to the end";
    Later(TimeSpan::FromDays(1));
    Module().Reset();
    EXPECT_EQ(Entry(SubscriptionType::SpeedyPass).UnclaimedRewardsCount, 7) << "accrued to its end: no more";
}

TEST_F(IdleSubscriptionsModuleTests, EachClaimPaysOneDayUntilNoneIsLeft) {
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));
    Later(TimeSpan::FromDays(1));
    Module().Reset();
    // Read after the purchase, so the first-purchase crystals stay out of the sum checked below.
    const std::int64_t before = Crystals();
    std::vector<AppliedRewardData> rewards;
    // Two claims are open: one from the purchase and one from the reset a day later.
    for (int claim = 0; claim < 2; ++claim) {
        EXPECT_TRUE(Module().ClaimDailyRewards(SubscriptionType::SpeedyPass, rewards)) << claim;
        EXPECT_EQ(rewards.size(), 2u) << "crystals and skip tickets";
    }
    // The list still holds the last claim's two rewards, so a refused claim has to empty it as
    // well as return false.
    EXPECT_FALSE(Module().ClaimDailyRewards(SubscriptionType::SpeedyPass, rewards));
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Crystals(), before + 2 * 50);
    EXPECT_FALSE(Module().ClaimDailyRewards(SubscriptionType::NoAds, rewards)) << "never bought";
}

TEST_F(IdleSubscriptionsModuleTests, TheEntitlementsFollowTheSpeedyPassAtTheMomentOfTheQuestion) {
    IdleSubscriptionsModule& module = Module();
    EXPECT_FALSE(module.Active());
    EXPECT_EQ(module.Speed(), 1.0f);
    EXPECT_EQ(module.FreeTime(), TimeSpan());
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));
    EXPECT_TRUE(module.Active());
    // Asked through the interface that the time speed's users see, which must give the same
    // module's answer.
    EXPECT_EQ(static_cast<ICoreTimeSpeedProvider&>(module).Speed(), 3.0f);
    EXPECT_EQ(module.FreeTime(), TimeSpan::FromHours(16));
    EXPECT_FALSE(static_cast<INoAdsProvider&>(module).NoAds());
    // The clock now equals the end exactly, and the end is not part of the period. No Tick is
    // called, so the answer comes from the clock alone.
    Later(TimeSpan::FromDays(7));
    EXPECT_FALSE(module.Active()) << "expired exactly at its end";
    EXPECT_EQ(module.Speed(), 1.0f);
}

TEST_F(IdleSubscriptionsModuleTests, AnExpiryIsReportedOnceOnTheFirstTickAfterIt) {
    IdleSubscriptionsModule& module = Module();
    Buy(Product<SpeedyPassProduct>("SpeedyPassWeek"));
    int changes = 0;
    // Subscribed after the purchase, so its own event is not counted.
    auto changed = module.StateChanged.Subscribe([&] { ++changes; });
    // An expiry is found by comparing with what the last tick saw, so one tick has to run while
    // the pass is still active.
    module.Tick();
    EXPECT_EQ(changes, 0) << "the first tick only notes what is active";
    Later(TimeSpan::FromDays(8));
    module.Tick();
    module.Tick();
    EXPECT_EQ(changes, 1);
}

TEST_F(IdleSubscriptionsModuleTests, AnEntryWithoutDefinitionIsKeptAndSkippedByTheReset) {
    // A reference to the live state: the entry written below is the one Reset walks over.
    IdleSubscriptionsModuleState& state = Module().State();
    IdleSubscriptionData orphan;
    orphan.DueTo = DateTime::MinValue;
    orphan.LastClaimDate = Today - TimeSpan::FromDays(3);
    orphan.UnclaimedRewardsCount = 1;
    state.Subscriptions[SubscriptionType::None] = orphan;
    Module().Reset();
    EXPECT_EQ(state.Subscriptions.at(SubscriptionType::None).UnclaimedRewardsCount, 1);
    // Reset logs the entry and carries on instead of throwing. ASSERT stops the test here, because
    // front() on an empty list is undefined.
    ASSERT_EQ(context.ErrorLines().size(), 1u);
    EXPECT_NE(context.ErrorLines().front().find("Can't find config for subscription of type None"),
              std::string::npos);
    std::vector<AppliedRewardData> rewards;
    // The entry still has one unclaimed reward, but without a definition there is nothing to say
    // what a day pays.
    EXPECT_FALSE(Module().ClaimDailyRewards(SubscriptionType::None, rewards));
}

TEST_F(IdleSubscriptionsModuleTests, OtherItemsAreNotHandled) {
    const auto& crystals = Product<ByRealShopData>("Shop_CrystalsPackSmall");
    // A product that is no subscription is declined through the result, not by an exception, and
    // leaves no entry behind.
    EXPECT_FALSE(Module().Handle(crystals).Success);
    EXPECT_TRUE(Module().State().Subscriptions.empty());
}

TEST_F(IdleSubscriptionsModuleTests, TheAutomaticPopUpNeverShowsNoAdsAndAResourcePassAtMostOnceADay) {
    IdleSubscriptionsModule& module = Module();
    module.TryShowSubscriptionPopUpWindow(SubscriptionType::NoAds);
    EXPECT_FALSE(module.WasSubscriptionPopUpShownToday(SubscriptionType::NoAds));
    module.TryShowSubscriptionPopUpWindow(SubscriptionType::Resources_Prism);
    EXPECT_TRUE(module.WasSubscriptionPopUpShownToday(SubscriptionType::Resources_Prism));
    // The daily reset clears the shown mark, so the checks after the purchase start from a fresh
    // day and only the active pass holds the pop-up back.
    module.Reset();
    EXPECT_FALSE(module.WasSubscriptionPopUpShownToday(SubscriptionType::Resources_Prism));
    Buy(Product<ResourceSubscriptionProduct>("ResourcePass_Prism_Week"));
    EXPECT_FALSE(module.CanShowSubscriptionPopUp(SubscriptionType::Resources_Prism)) << "active";
    module.TryShowSubscriptionPopUpWindow(SubscriptionType::Resources_Prism);
    EXPECT_FALSE(module.WasSubscriptionPopUpShownToday(SubscriptionType::Resources_Prism));
    EXPECT_THROW(module.OpenSubscriptionBuyPopUp(static_cast<SubscriptionType>(9), "test", true),
                 engine::ArgumentOutOfRangeException);
}

// Records the pop-ups it is asked to show.
struct RecordedPopUps final : ISubscriptionPopUpWindows {
    engine::Task<void> ShowBuyPopUp(SubscriptionType type, std::string_view source, bool openedByPlayer,
                                    bool rewrite) override {
        // The source is copied into a string, because a string_view does not own its text and may
        // dangle after the call.
        shown.push_back({type, std::string(source), openedByPlayer, rewrite});
        return engine::CompletedTask();
    }
    struct Shown {
        SubscriptionType type;
        std::string source;
        bool byPlayer, rewrite;
    };
    std::vector<Shown> shown;
};

TEST_F(IdleSubscriptionsModuleTests, PopUpsOpenThroughTheLentScreensAndTheGamesOwnWaitForTheirLock) {
    IdleSubscriptionsModule& module = Module();
    RecordedPopUps screens;
    // No screens are lent yet, so this opening reaches nobody; the one after ReturnPopUpWindows
    // ends the same way. Of the five openings only two are recorded.
    module.OpenSubscriptionBuyPopUp(SubscriptionType::SpeedyPass, "sweep", true).Forget();
    module.LendPopUpWindows(&screens);
    // The shipped no-ads pop-up lock (a completed wave far ahead) keeps the ad pacing's pop-up back.
    module.OpenSubscriptionBuyPopUp(SubscriptionType::NoAds, "subscription_popup", false).Forget();
    // The same no-ads pop-up opens at once when the player asks, since the lock applies to the
    // game's own openings.
    module.OpenSubscriptionBuyPopUp(SubscriptionType::NoAds, "main_page", true).Forget();
    module.OpenSubscriptionBuyPopUp(SubscriptionType::Resources_CPU, "subscription_popup", true).Forget();
    // The module lives in the fixture and outlasts this local recorder, so the pointer has to be
    // handed back before the test ends.
    module.ReturnPopUpWindows(&screens);
    module.OpenSubscriptionBuyPopUp(SubscriptionType::NoAds, "main_page", true).Forget();
    ASSERT_EQ(screens.shown.size(), 2u);
    EXPECT_EQ(screens.shown[0].type, SubscriptionType::NoAds);
    EXPECT_EQ(screens.shown[0].source, "main_page");
    EXPECT_TRUE(screens.shown[0].byPlayer);
    EXPECT_EQ(screens.shown[1].type, SubscriptionType::Resources_CPU);
    EXPECT_FALSE(screens.shown[1].byPlayer) << "a resource pop-up always reports its opening";
    EXPECT_TRUE(screens.shown[1].rewrite);
}

TEST_F(IdleSubscriptionsModuleTests, TheCountIsClampedToZeroAndTheCap) {
    const SubscriptionBase& config = *Module().FindConfig(SubscriptionType::SpeedyPass);
    // Zero and 7 are the edges and pass unchanged, while -3 rises to 0 and 12 drops to 7. Naming
    // std::pair in the first element fixes the type of the bare braces after it.
    for (auto [count, expected] : {std::pair{-3, 0}, {0, 0}, {5, 5}, {7, 7}, {12, 7}})
        EXPECT_EQ(IdleSubscriptionsModule::ClampUnclaimedRewardsCount(count, config), expected) << count;
}

}  // namespace
}  // namespace game
