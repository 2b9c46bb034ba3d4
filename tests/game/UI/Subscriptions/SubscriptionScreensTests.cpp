/*
 * Drives the subscription screens of an opened hub through scripted taps and checks the result
 * both in the subscriptions module and in the widgets. A test plays a script, finds the live
 * window in the scene and compares its texts and the player's crystals with what the purchase or
 * claim should have changed. The fixture opens a new hub for each test, so purchases do not carry
 * over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "game/UI/Subscriptions/NoAdsBuyPopUpWindow.h"
#include "game/UI/Subscriptions/SubscriptionPopUpWindow.h"
#include "game/UI/Subscriptions/SubscriptionWindow.h"
#include "game/UI/Subscriptions/TimedRealShopDataButton.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped hub after a first launch, its subscription screens tapped as a player would.
class SubscriptionScreensTests : public ::testing::Test {
protected:
    SubscriptionScreensTests() {
        context.OpenHub();
        module = &context.Root().Resolve<IdleSubscriptionsModule>();
    }
    // The flag is static and so outlives the fixture; left set by a purchase, it would carry over
    // into the next test of the same process.
    ~SubscriptionScreensTests() override { ByRealShopElement::InProcess = false; }

    // PlayScript returns a description of the failure, empty on success. The fatal assertion
    // leaves this helper only, so the calling test runs on after a failed script and its later
    // lookups still need their own null checks.
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "subscriptions", 900);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    template <class T>
    T* Find() {
        return context.World().Engine().Scenes().FindFirstObjectOfType<T>();
    }
    std::int64_t Crystals() { return context.Root().Resolve<GameResourcesModule>().Count("Crystals_Res"); }

    root_test_support::MetaRootContext context;
    IdleSubscriptionsModule* module = nullptr;
};

TEST_F(SubscriptionScreensTests, TheTimedNoAdsButtonSellsTheCurrentDiscountAndHidesOnceOwned) {
    auto* button = Find<TimedRealShopDataButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(button->timerContainer.Get()->ActiveSelf()) << "the first step shows its countdown";
    Play("tap TimedRealShopDataButton\nwait-visible \"NoAdsBuyPopUpWindow(Clone)/Panel/NoAdsBuy\" 5");
    auto* popUp = Find<NoAdsBuyPopUpWindow>();
    ASSERT_NE(popUp, nullptr);
    ASSERT_NE(popUp->Data(), nullptr);
    EXPECT_EQ(popUp->Data()->Id(), "NoAds_Subscription_30");
    EXPECT_EQ(popUp->_discountText.Get()->GetText(), "-30%");
    EXPECT_EQ(popUp->_oldPrice.Get()->GetText(), popUp->OldPrice());
    EXPECT_FALSE(popUp->OldPrice().empty());
    // Read once the pop-up is open and before its buy button is tapped, so the difference below is
    // the 300 crystals of the purchase alone.
    const std::int64_t before = Crystals();
    Play("tap \"NoAdsBuyPopUpWindow(Clone)/Panel/NoAdsBuy\"\nwait 1 second");
    EXPECT_TRUE(module->NoAds());
    EXPECT_FALSE(popUp->GetObject().ActiveSelf()) << "the pop-up closes after the purchase";
    EXPECT_EQ(Crystals(), before + 300) << "the instant reward";
    EXPECT_FALSE(button->Enabled()) << "no offer once no ads is owned";
}

TEST_F(SubscriptionScreensTests, AResourcePassPopUpSellsItsWeekAndTheWindowClaimsTheSpeedyPassDay) {
    module->TryShowSubscriptionPopUpWindow(SubscriptionType::Resources_Prism);
    Play(
        "wait-visible \"SubscriptionPopUpWindow_Resources_Prism(Clone)/Panel/Week/ResourcePassWeekBuy\" 5\n"
        "tap \"SubscriptionPopUpWindow_Resources_Prism(Clone)/Panel/Week/ResourcePassWeekBuy\"\nwait 1 "
        "second");
    ASSERT_TRUE(module->IsSubscriptionActive(SubscriptionType::Resources_Prism));
    // A week makes the pass active without making it permanent, so the two queries must differ
    // here.
    EXPECT_FALSE(module->HasPermanentSubscription(SubscriptionType::Resources_Prism));
    EXPECT_TRUE(module->WasSubscriptionPopUpShownToday(SubscriptionType::Resources_Prism));

    // The reward window of the first purchase is closed, then the pop-up itself, before the script
    // taps the button for the subscriptions window. The second purchase brings up a reward window
    // too, closed the same way.
    Play(
        "wait-shown \"ResourceRewardWindow(Clone)/ScreenButton\" 5\nwait 1 second\n"
        "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\nwait 1 second\n"
        "tap \"SubscriptionPopUpWindow_Resources_Prism(Clone)/Close\"\nwait 1 second\ntap "
        "SubscriptionsButton\n"
        "wait-visible SpeedyPassForeverBuy 5\ntap SpeedyPassForeverBuy\n"
        "wait-shown \"ResourceRewardWindow(Clone)/ScreenButton\" 5\nwait 1 second\n"
        "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\nwait 1 second");
    // The permanent purchase leaves exactly one day to claim at once; the claim below takes the
    // count from 1 to 0, which the window shows as 0/7.
    ASSERT_EQ(module->GetUnclaimedDailyRewardsCount(SubscriptionType::SpeedyPass), 1);
    // Taken after both purchases, so the 50 crystals below come from the claimed day alone.
    const std::int64_t before = Crystals();
    Play("tap \"SubscriptionWindow(Clone)/SpeedyPass/Claim\"\nwait 1 second");
    EXPECT_EQ(module->GetUnclaimedDailyRewardsCount(SubscriptionType::SpeedyPass), 0);
    EXPECT_EQ(Crystals(), before + 50);
    auto* window = Find<SubscriptionWindow>();
    ASSERT_NE(window, nullptr);
    // The test relies on the speedy pass being the first view in the window's list; another order
    // would make the checks below look at a different pass.
    auto* speedy = window->_subscriptionViews.front().Get();
    ASSERT_NE(speedy, nullptr);
    EXPECT_EQ(speedy->_button.Get()->CurrentState(), ButtonWithStates::ButtonState::Disabled);
    for (const auto& reward : speedy->_dailyRewardsInPlace)
        EXPECT_TRUE(reward.Get()->CollectedShown()) << "every daily reward marked collected";
    EXPECT_EQ(speedy->unclaimedRewardsCountText.Get()->GetText(), "Unclaimed: 0/7");
}

}  // namespace
