/*
 * Tests events that are sent at most once, first through the sender's own methods and then through
 * the module that sends the first open. A TryLog method picks an event name, passes it to
 * LogEventWithNoParams, and stores a mark in the preferences only if that call returned true. The
 * module keeps its mark in a state object instead, and waits for its senders to be ready before it
 * sends. The fakes let a test refuse events or hold back readiness, and the fixtures keep marks
 * and state across repeated calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Analytics/IAnalyticsUniqueEventsSender.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Progress/Tutorial/ITutorialRestartCheck.h"
#include "game/Services/Analytics/Modules/AnalyticsUniqueEventsModule.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

// A Firebase-typed sender whose readiness the test sets; keeps what it logged.
class TestSender final : public IAnalyticsUniqueEventsSender {
public:
    explicit TestSender(IPreferencesProvider& preferences) : _preferences(preferences) {}
    // False means the event was not taken, and the caller must then leave it unmarked so that it
    // can be sent later.
    bool LogEventWithNoParams(std::string_view eventName) override {
        if (!initialised) return false;
        logged.emplace_back(eventName);
        return true;
    }
    bool ReadyToSend() const override { return ready; }
    AnalyticsNetworkType Type() const override { return AnalyticsNetworkType::Firebase; }

    std::vector<std::string> logged;
    // Separate from ready: the module waits for ready, while this decides whether a logged event
    // is accepted. With ready true and this false, an event is tried and refused.
    bool initialised = true;
    bool ready = true;

protected:
    IPreferencesProvider& Preferences() override { return _preferences; }

private:
    IPreferencesProvider& _preferences;
};

class AnalyticsUniqueEventsSenderTests : public ::testing::Test {
protected:
    meta_test_support::FakePreferencesProvider preferences;
    TestSender sender{preferences};
};

TEST_F(AnalyticsUniqueEventsSenderTests, ABoundStartsItsRevenueSegment) {
    // A lower bound belongs to its own segment: 0.0029 is still low1 and 0.003 is already low2.
    // The last segment has no upper end, and a negative revenue falls into the first.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "low1"},     {0.0029, "low1"}, {0.003, "low2"}, {0.006, "low3"},   {0.0099, "low3"},
        {0.01, "med1"},  {0.02, "med2"},   {0.03, "med3"},  {0.05, "high1"},   {0.07, "high2"},
        {0.1, "high3"},  {0.15, "huge1"},  {0.2, "huge2"},  {0.2499, "huge2"}, {0.25, "huge3"},
        {1000, "huge3"}, {-1, "low1"},
    };
    for (const auto& [revenue, segment] : cases) EXPECT_EQ(sender.GetSegmentKey(revenue), segment) << revenue;
}

TEST_F(AnalyticsUniqueEventsSenderTests, TheFirstPurchasesAreSentOncePerProduct) {
    sender.TryLogFirstPurchaseEvent("pelicanforge.no_ads_pass_all_20");
    sender.TryLogFirstProductPurchaseEvent("pelicanforge.no_ads_pass_all_20");
    sender.TryLogFirstPurchaseEvent("pelicanforge.no_ads_pass_all_20");
    sender.TryLogFirstProductPurchaseEvent("pelicanforge.no_ads_pass_all_20");
    // This product has no first-purchase event, so nothing is logged for it. The next one shows
    // that the event name is not simply cut from the product id: speedy_pass_short_10 gives
    // speedy_week.
    sender.TryLogFirstProductPurchaseEvent("pelicanforge.gems_pack");
    sender.TryLogFirstProductPurchaseEvent("pelicanforge.speedy_pass_short_10");
    EXPECT_EQ(sender.logged, (std::vector<std::string>{"first_purchase_new", "first_purch_no_ads",
                                                       "first_purch_speedy_week"}));
    // The key is the event name followed by the sender's network type, so each network has marks
    // of its own.
    EXPECT_EQ(preferences.Read<int>("first_purchase_newFirebase", 0), 1);
    EXPECT_EQ(preferences.Read<int>("first_purch_no_adsFirebase", 0), 1);
}

TEST_F(AnalyticsUniqueEventsSenderTests, AnEventRefusedWhileNotReadyIsSentLater) {
    sender.initialised = false;
    sender.TryLogFirstPurchaseEvent("pelicanforge.special_offer_1");
    sender.TryLogFirstProductPurchaseEvent("pelicanforge.special_offer_1");
    // A refused event must leave no mark; with one, the retry below would be skipped and the event
    // lost.
    EXPECT_FALSE(preferences.Exists("first_purchase_newFirebase"));
    EXPECT_FALSE(preferences.Exists("first_purch_special_offer_1Firebase"));
    sender.initialised = true;
    sender.TryLogFirstPurchaseEvent("pelicanforge.special_offer_1");
    sender.TryLogFirstProductPurchaseEvent("pelicanforge.special_offer_1");
    EXPECT_EQ(sender.logged, (std::vector<std::string>{"first_purchase_new", "first_purch_special_offer_1"}));
}

TEST_F(AnalyticsUniqueEventsSenderTests, RestoredPurchasesMarkTheirEventsSentWithoutSendingThem) {
    sender.TryRestoreFirstPurchaseState(true);
    // Bought shop ids are looked up among the payments, whose product id then gives the event.
    // "shop_other" has no payment and is skipped, and special_offer_1 stays unmarked because
    // "shop_offer" was not bought.
    const std::vector<std::string> bought{"shop_speedy_month", "shop_other"};
    const std::vector<RealPaymentIds> payments{{"pelicanforge.speedy_pass_forever_30", "shop_speedy_month"},
                                               {"pelicanforge.special_offer_1", "shop_offer"}};
    sender.TryRestoreFirstProductPurchaseState(bought, payments);
    EXPECT_TRUE(sender.logged.empty());
    EXPECT_EQ(preferences.Read<int>("first_purchase_newFirebase", 0), 1);
    EXPECT_EQ(preferences.Read<int>("first_purch_speedy_monthFirebase", 0), 1);
    EXPECT_FALSE(preferences.Exists("first_purch_special_offer_1Firebase"));

    meta_test_support::FakePreferencesProvider old;
    TestSender legacy(old);
    // A mark under this shorter key also counts as a first purchase, even though the argument is
    // false. With neither, as in the case below, nothing is written.
    old.Write("first_purch_Firebase", 1);
    legacy.TryRestoreFirstPurchaseState(false);
    EXPECT_EQ(old.Read<int>("first_purchase_newFirebase", 0), 1);
    meta_test_support::FakePreferencesProvider none;
    TestSender fresh(none);
    fresh.TryRestoreFirstPurchaseState(false);
    EXPECT_FALSE(none.Exists("first_purchase_newFirebase"));
}

TEST_F(AnalyticsUniqueEventsSenderTests, AdMilestonesAndTheSegmentFollowTheAdsWatched) {
    // The stored count is one behind the ad being reported: 2 gives ad_watched_3 and 74 gives
    // ad_watched_75. Counts 1 and 75 would mean the second and the 76th ad, which are no
    // milestones.
    for (int watched : {1, 2, 14, 29, 39, 74, 75}) {
        preferences.Write("CumulativeAdsWatched", watched);
        sender.TryLogAdWatchedCountEvent();
    }
    EXPECT_EQ(sender.logged, (std::vector<std::string>{"ad_watched_3", "ad_watched_15", "ad_watched_30",
                                                       "ad_watched_40", "ad_watched_75"}));
    sender.logged.clear();
    preferences.Write("CumulativeAdsWatched", 2);
    sender.TryLogSegmentationEvent(0.02);
    preferences.Write("CumulativeAdsWatched", 1);
    sender.TryLogSegmentationEvent(0.02);
    sender.TryLogSegmentationEvent(0.3);
    // Three calls give one event. Revenue 0.02 lies in med2, and the last call, whose 0.3 would be
    // huge3, adds nothing.
    EXPECT_EQ(sender.logged, (std::vector<std::string>{"applovin_cpm_segment_med2"}));
}

class AnalyticsUniqueEventsModuleTests : public ::testing::Test {
protected:
    struct Tutorial final : ITutorialRestartCheck {
        bool ShouldRestartGame() const override { return restart; }
        // True stands for a new player, who has yet to get through the tutorial.
        bool restart = true;
    };
    // Each call builds a new module over the same state object, as a new start of the game would.
    // The state is registered as an instance, so the lazy state resolves to the fixture's object
    // and tests can read FirstOpen directly.
    std::unique_ptr<AnalyticsUniqueEventsModule> Make() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(state);
        scope = builder.Build();
        lazy = std::make_unique<LazyState<AnalyticsUniqueEventsState>>(*scope);
        return std::make_unique<AnalyticsUniqueEventsModule>(
            *lazy, std::vector<IAnalyticsUniqueEventsSender*>{&sender}, tutorial);
    }

    testing_support::HeadlessWorld world;
    meta_test_support::FakePreferencesProvider preferences;
    TestSender sender{preferences};
    Tutorial tutorial;
    AnalyticsUniqueEventsState state;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<LazyState<AnalyticsUniqueEventsState>> lazy;
};

TEST_F(AnalyticsUniqueEventsModuleTests, ANewPlayerSendsTheFirstOpenOnceTheSendersAreReady) {
    sender.ready = false;
    auto module = Make();
    module->Start();
    world.Frames(2);
    // Start alone must not send: the senders are not ready, and the module keeps waiting over the
    // frames.
    EXPECT_TRUE(sender.logged.empty());
    sender.ready = true;
    world.Frames(1);
    EXPECT_EQ(sender.logged, (std::vector<std::string>{"custom_first_open"}));
    EXPECT_TRUE(state.FirstOpen);
    // FirstOpen is already set, so a second start sends nothing and the log stays at one entry.
    Make()->Start();
    world.Frames(2);
    EXPECT_EQ(sender.logged.size(), 1u);
}

TEST_F(AnalyticsUniqueEventsModuleTests, AFirstOpenRefusedByASenderIsTriedAgainAtTheNextStart) {
    sender.initialised = false;
    Make()->Start();
    world.Frames(2);
    // The mark is set only once a sender has taken the event, which is what lets the next start
    // try again.
    EXPECT_FALSE(state.FirstOpen);
    sender.initialised = true;
    Make()->Start();
    world.Frames(2);
    EXPECT_EQ(sender.logged, (std::vector<std::string>{"custom_first_open"}));
    EXPECT_TRUE(state.FirstOpen);
}

TEST_F(AnalyticsUniqueEventsModuleTests, APlayerPastTheTutorialNeverSendsIt) {
    tutorial.restart = false;
    auto module = Make();
    // The constructor already marks the event as done for such a player, before Start, and the
    // state reports itself as changed.
    EXPECT_TRUE(state.FirstOpen);
    EXPECT_TRUE(state.IsChanged());
    module->Start();
    world.Frames(2);
    EXPECT_TRUE(sender.logged.empty());
}

}  // namespace
}  // namespace game::test
