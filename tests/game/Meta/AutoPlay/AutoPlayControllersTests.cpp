/*
 * Tests three auto play controllers that act for the player after a delay: one claims quick ad
 * offers, one takes the revive, one claims finished quests. Each is injected first and then
 * enabled with a cancellation token that ends its activation. After that the tests publish events
 * through real message brokers and move time forward in a headless world. Time steps are chosen
 * just short of and just past each delay, so a changed default in AutoPlayConfig can break them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Meta/AutoPlay/AutoClaimQuestController.h"
#include "game/Meta/AutoPlay/AutoQuickAdController.h"
#include "game/Meta/AutoPlay/AutoReviveController.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/Revive/ReviveEvents.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Meta/MainQuest/Support/MainQuestScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// The flag can be flipped while a test runs, which shows at what moment a controller reads it.
struct ControllersNoAds final : INoAdsProvider {
    bool NoAds() const override { return active; }
    bool active = true;
};

// Both kinds of grant go into one list, so its size is the number of offers granted, whichever
// call was used.
struct ControllersGrants final : IQuickAdGrants {
    std::int32_t Count() const override { return 0; }
    void GrantResources(const std::shared_ptr<const QuickAdData>& data, bool) override {
        granted.push_back(data);
    }
    void GrantPet(const std::shared_ptr<const QuickAdData>& data) override { granted.push_back(data); }
    std::vector<std::shared_ptr<const QuickAdData>> granted;
};

// Holds everything the quick ad controller depends on. Nothing is enabled here: each test chooses
// the state of noAds first and then calls Enable itself.
struct AutoQuickAdControllerTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    engine::MessageBroker<ShowQuickAdEvent> shown;
    engine::MessageBroker<QuickAdClaimedEvent> claimed;
    engine::MessageBroker<QuickAdModalOpenedEvent> opened;
    engine::MessageBroker<QuickAdModalClosedEvent> closed;
    ControllersNoAds noAds;
    ControllersGrants grants;
    meta_test_support::FakeTimeProvider clock;
    AutoPlayConfig config;
    QuickAdResourceVariant variant;
    std::unique_ptr<engine::Container> empty = engine::ContainerBuilder().Build();
    AutoQuickAdController controller;
    engine::CancellationTokenSource activation;

    AutoQuickAdControllerTests() {
        controller.Inject(*empty, noAds, config, clock, shown, claimed, opened, closed);
        controller.SetGrants(&grants);
    }
    // The destructor body runs before any member is destroyed, so a countdown still pending is
    // cancelled while the controller, brokers and world exist.
    ~AutoQuickAdControllerTests() override { activation.Cancel(); }
    std::shared_ptr<const QuickAdData> Offer() {
        // Each call makes a new object, so a test can tell offers apart by pointer. The data
        // points at the fixture's variant and must not outlive the fixture.
        auto data = std::make_shared<QuickAdData>();
        data->Variant = &variant;
        return data;
    }
    // Unscaled time and the game clock run together.
    void Pass(double seconds) {
        // The clock jumps by the whole amount before the frames run, so code that reads it during
        // those frames already sees the final time.
        clock.Now = clock.Now + engine::TimeSpan::FromSeconds(seconds);
        world.Seconds(seconds);
    }
};

TEST_F(AutoQuickAdControllerTests, AnOfferIsClaimedOnceItsDelayHasPassedUnlessThePlayerClaimedItFirst) {
    controller.Enable(activation.Token());
    const auto offer = Offer();
    shown.Publish(ShowQuickAdEvent{offer});
    // The delay is 2 s: after 1.5 s nothing is granted, and 1.5 + 0.6 = 2.1 s is past it.
    Pass(1.5);
    EXPECT_TRUE(grants.granted.empty());
    Pass(0.6);
    ASSERT_EQ(grants.granted.size(), 1u);
    EXPECT_EQ(grants.granted[0], offer);
    // Claimed by hand within the delay: not granted a second time.
    shown.Publish(ShowQuickAdEvent{Offer()});
    Pass(0.5);
    claimed.Publish(QuickAdClaimedEvent{offer, false});
    // Together with the 0.5 s above this makes 2.5 s, longer than the delay. The count stays at
    // one because the claim ended the countdown.
    Pass(2);
    EXPECT_EQ(grants.granted.size(), 1u);
}

TEST_F(AutoQuickAdControllerTests, AnOpenWindowHoldsTheCountdownAndClosingItUnclaimedResumesWithTheTimeLeft) {
    controller.Enable(activation.Token());
    const auto offer = Offer();
    shown.Publish(ShowQuickAdEvent{offer});
    Pass(0.5);
    opened.Publish(QuickAdModalOpenedEvent{});
    Pass(5);
    EXPECT_TRUE(grants.granted.empty());
    // The 5 s with the window open do not count. Of the 2 s, 0.5 were used before it opened, so
    // 1.5 remain: 1.2 s is too short, and 1.2 + 0.4 = 1.6 s is enough.
    closed.Publish(QuickAdModalClosedEvent{false, offer});
    Pass(1.2);
    EXPECT_TRUE(grants.granted.empty());
    Pass(0.4);
    EXPECT_EQ(grants.granted.size(), 1u) << "1.5 s were left";
    // Closed after a claim: the countdown stays stopped.
    shown.Publish(ShowQuickAdEvent{offer});
    opened.Publish(QuickAdModalOpenedEvent{});
    closed.Publish(QuickAdModalClosedEvent{true, offer});
    Pass(3);
    EXPECT_EQ(grants.granted.size(), 1u);
}

TEST_F(AutoQuickAdControllerTests, WithoutNoAdsAtTheStartOffersAreLeftToThePlayerForTheWholeActivation) {
    noAds.active = false;
    controller.Enable(activation.Token());
    // NoAds is read when the controller is enabled, so switching it on now does not reach the
    // running activation.
    noAds.active = true;
    shown.Publish(ShowQuickAdEvent{Offer()});
    Pass(3);
    EXPECT_TRUE(grants.granted.empty());
    // Stopping auto play during a countdown grants nothing.
    engine::CancellationTokenSource next;
    // NoAds is on this time, so the offer does start a countdown. It is cancelled after 1 s, and
    // the further 2 s would have carried it past the delay.
    controller.Enable(next.Token());
    shown.Publish(ShowQuickAdEvent{Offer()});
    Pass(1);
    next.Cancel();
    Pass(2);
    EXPECT_TRUE(grants.granted.empty());
}

TEST(AutoReviveControllerTests, TheReviveIsTakenAfterItsDelayUnlessThePlayerRevivedFirst) {
    testing_support::HeadlessWorld world;
    engine::MessageBroker<StartReviveEvent> started;
    engine::MessageBroker<UseReviveEvent> used;
    ControllersNoAds noAds;
    AutoPlayConfig config;
    std::vector<bool> revives;
    // Automatic and manual revives arrive on the same broker, so the log stores IsAuto to tell
    // them apart.
    auto log = used.Subscribe([&](const UseReviveEvent& e) { revives.push_back(e.IsAuto); });
    AutoReviveController controller;
    // The used broker is passed twice, because the controller both sends its own revive through it
    // and listens there for the player's.
    controller.Inject(noAds, config, started, used, used);
    engine::CancellationTokenSource activation;
    controller.Enable(activation.Token());
    started.Publish(StartReviveEvent{});
    // The delay is 2 s: 1.9 s is just short of it, and 1.9 + 0.2 = 2.1 s is past it.
    world.Seconds(1.9);
    EXPECT_TRUE(revives.empty());
    world.Seconds(0.2);
    EXPECT_EQ(revives, std::vector<bool>{true});
    started.Publish(StartReviveEvent{});
    world.Seconds(1);
    used.Publish(UseReviveEvent{false});
    // Now 3 s have passed since the second start. The log gained just the player's false, so the
    // manual revive stopped the automatic one.
    world.Seconds(2);
    EXPECT_EQ(revives, (std::vector<bool>{true, false}));
    activation.Cancel();
}

struct AutoClaimQuestControllerTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    engine::MessageBroker<GameOnPauseEvent> paused;
    meta_test_support::FakeAnalyticsProvider analytics;
    // Built from the broker, the analytics and the world's loop, so it must stay declared below
    // all three.
    PauseManager pause{paused, analytics, world.Loop()};
    engine::MessageBroker<MainQuestReadyToClaimEvent> ready;
    // Three quests of ten coins each: the coins count the claims.
    main_quest_test::MainQuestScope quests{{{"Q1", 1, 10}, {"Q2", 1, 10}, {"Q3", 1, 10}}};
    AutoPlayConfig config;
    AutoClaimQuestController controller;
    engine::CancellationTokenSource activation;

    AutoClaimQuestControllerTests() { controller.Inject(&quests.Module(), config, pause, ready); }
    ~AutoClaimQuestControllerTests() override { activation.Cancel(); }

    // Finishes the current quest without claiming it or publishing the ready event. It
    // dereferences the current quest, so one must be left; the longest test uses all three.
    void CompleteCurrent() { quests.Module().ForceComplete(*quests.Module().CurrentMainQuest()); }
    // Each claimed quest pays 10 coins, so 20 coins mean two claims.
    std::int64_t Claims() { return quests.Coins() / 10; }
};

TEST_F(AutoClaimQuestControllerTests, AQuestFinishedBeforeTheStartIsClaimedOnceTheGameRuns) {
    CompleteCurrent();
    // The quest was finished before Enable and no ready event is published, so the controller has
    // to find it by itself. While the game is paused it waits, and the claim follows within two
    // frames of resuming.
    pause.Pause(true);
    controller.Enable(activation.Token());
    world.Seconds(0.5);
    EXPECT_EQ(Claims(), 0);
    pause.Pause(false);
    world.Frames(2);
    EXPECT_EQ(Claims(), 1);
}

TEST_F(AutoClaimQuestControllerTests, AReadyQuestIsClaimedAtOnceOrAfterTheDelayWhenItsCompletionIsAnimated) {
    controller.Enable(activation.Token());
    world.Frames(1);
    CompleteCurrent();
    ready.Publish(MainQuestReadyToClaimEvent{false});
    world.Frames(1);
    EXPECT_EQ(Claims(), 1);
    CompleteCurrent();
    // The event's flag marks an animated completion, which delays the claim by about a second:
    // none after 0.8 s, one after 0.8 + 0.3 = 1.1 s. With false above, a single frame was enough.
    ready.Publish(MainQuestReadyToClaimEvent{true});
    world.Seconds(0.8);
    EXPECT_EQ(Claims(), 1);
    world.Seconds(0.3);
    EXPECT_EQ(Claims(), 2);
    // Stopped during the delay: no claim.
    CompleteCurrent();
    ready.Publish(MainQuestReadyToClaimEvent{true});
    activation.Cancel();
    // Twice the time the delayed claim needs, so the count of 2 shows that the cancelled claim was
    // dropped and not just late.
    world.Seconds(2);
    EXPECT_EQ(Claims(), 2);
}

}  // namespace
