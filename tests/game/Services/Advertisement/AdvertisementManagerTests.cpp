/*
 * Runs the advertisement manager inside a real container, with a scripted mediation and fakes for
 * time, preferences, statistics and subscriptions, and checks what one ad attempt grants, stores,
 * publishes and shows. A test sets the fixture's fields, calls Build to wire the scope and let the
 * mediation start, then calls Show, which steps frames until the ShowAD task ends. Results come
 * back through the recorded analytics events, the two lists of watch times, the preferences and
 * the windows manager. The container works on the fixture's own objects, so a test can change
 * standIns or state between two attempts and the next one sees it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/Advertisement/AdvertisementWindows.h"
#include "game/Core/App/Advertisement/InGamePauseWindow.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Core/App/UI/UiWindowType.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Advertisement/AdvertisementsNoAdsConfig.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Progress/Economy/Locks/ByNoAdsBuyWindowShownLockEvaluator.h"
#include "game/Progress/Economy/Locks/ByWatchedAdsLockEvaluator.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Services/Advertisement/AdvertisementModule.h"
#include "game/Services/Advertisement/CASAdvertisementProvider.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/TenjinProvider.h"
#include "game/Services/Analytics/TenjinSettings.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "game/UI/Framework/ModalBlockerWindow.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

using AdsAnalytics = RecordingAnalyticsProvider;

// One object answers both interfaces, so a purchase made in the offer changes what NoAds returns
// from that moment on.
struct Subscriptions final : INoAdsProvider, ISubscriptionBuyPopUpOpener {
    bool NoAds() const override { return noAds; }
    engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                bool byPlayer) override {
        // The suffix makes the byPlayer flag part of the recorded text: an expected
        // "subscription_popup" also proves that the offer was not opened by the player.
        offers.push_back(std::string(source) + (byPlayer ? " by player" : ""));
        EXPECT_EQ(type, SubscriptionType::NoAds);
        // The flag flips before the coroutine returns, so a caller that awaits the offer and then
        // asks NoAds sees the purchase.
        if (buyInOffer) noAds = true;
        co_return;
    }
    bool noAds = false;
    bool buyInOffer = false;
    std::vector<std::string> offers;
};

// The numbers differ from each other on purpose: 12 waves for Main, 3 for another mode and 7 runs
// come back as max_wave, max_wave_hard and core_id, so a mix-up of the sources would show.
struct Statistics final : ILevelPassStatistic, IRunsStatistic {
    int WavesCount(LevelMode mode) const override { return mode == LevelMode::Main ? 12 : 3; }
    int GetRunsCount() const override { return 7; }
    std::int32_t GetFinishedRunsCount() const override { return 0; }
    std::int32_t GetSpeedRunsCount() const override { return 0; }
};

// Serves window templates from the asset registry to the windows manager. A name has to be
// registered there first, as the fixture's constructor does, or Exist answers false.
struct WindowTemplates final : IResourceProvider {
    bool Exist(std::string_view name) override {
        return engine::AssetRegistry::Current().TryLoadTemplate(name);
    }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor*) override {
        engine::SceneObject* root = engine::AssetRegistry::Current().TryLoadTemplate(name);
        // The aliasing constructor with an empty owner gives a pointer without ownership, so
        // dropping the handle does not delete the template root.
        return AssetHandle::Of(std::shared_ptr<engine::SceneObject>(std::shared_ptr<void>(), root), nullptr);
    }
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* type,
                                             engine::CancellationToken) override {
        // Nothing is awaited here, so the body runs straight through and gives the same handle as
        // the synchronous call.
        co_return LoadAsset(name, type);
    }
};

class AdvertisementManagerTests : public ::testing::Test {
protected:
    AdvertisementManagerTests() {
        auto& assets = engine::AssetRegistry::Current();
        // The three window types that the tests look up need a template builder under their names
        // before a window is opened, which is why this happens in the constructor and not in
        // Build.
        assets.RegisterTemplateBuilder(
            "ModalBlockerWindow", [](engine::SceneObject& root) { root.AddComponent<ModalBlockerWindow>(); });
        assets.RegisterTemplateBuilder("NoAdPopUp",
                                       [](engine::SceneObject& root) { root.AddComponent<NoAdPopUp>(); });
        assets.RegisterTemplateBuilder(
            "PauseWindowBase", [](engine::SceneObject& root) { root.AddComponent<PauseWindowBase>(); });
        // The delay has to stay below the 0.6 s that Build waits after Initialize, or the
        // mediation would not be up when a test starts.
        standIns.MediationInitDelay = 0.5f;
        // Two seconds of ad are about 120 steps of Show, well inside its limit of 600, and give
        // the watch time of about -2 s that the tests expect.
        standIns.AdDuration = 2.0f;
        standIns.ImpressionNetwork = "AdMob";
        standIns.ImpressionRevenue = 0.02;
        // A watched ad counts 1 and a failed one 0.5 towards the next subscription offer, which is
        // due at 3. The numbers in the offer test rest on these two values.
        config.AdsCount = 3;
        config.FailedAdWatchStep = 0.5f;
    }

    // Builds the scope and initialises the mediation (and a first load when `load`).
    void Build(bool load = true) {
        // The order matters: the registrations come first, then the container, then the injection
        // of the windows manager, then the subscriptions, and the mediation starts last. A test
        // may call this again for a fresh scope, but the fixture's other fields keep their values.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
        builder.RegisterInstance(subscriptions).As<INoAdsProvider>().As<ISubscriptionBuyPopUpOpener>();
        builder.RegisterInstance(statistics).As<ILevelPassStatistic>().As<IRunsStatistic>();
        builder.RegisterInstance(time).As<ITimeProvider>();
        builder.RegisterInstance(preferences).As<IPreferencesProvider>();
        builder.RegisterInstance(config);
        // The tests hold the same state object as the module, so they can read its counters or set
        // its flags without going through the module.
        builder.RegisterInstance(state);
        // The no-ad toast reads its text through the localisation.
        builder.RegisterInstance(localization).As<ILocalizationManager>();
        builder.Register<LazyState<AdvertisementModuleState>>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<AdvertisementModule>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<AdvertisementManager>(engine::Lifespan::Scoped).AsSelf();
        builder.RegisterInstance(provider).As<AdvertisementProvider>();
        engine::RegisterMessageBrokers<AdWatchEvent, AdFailEvent, GameOnPauseEvent>(builder, {});
        builder.RegisterInstance(world.Loop());
        builder.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
        builder.RegisterInstance(pauseWindow);
        builder.RegisterInstance(adWindows);
        // The windows manager is a component, so a scene object has to carry it. It is registered
        // before the container exists and gets that container through Inject afterwards.
        engine::SceneObject& ui = engine::SceneObject::Create("UiWindowsManager");
        windows = &ui.AddComponent<UiWindowsManager>();
        builder.RegisterInstance(*windows);
        scope = builder.Build();
        windows->Inject(templates, *scope, analytics);
        // Both subscriptions are in place before any ad is shown. The lists keep just the watch
        // time of each event, so their size tells how many events were published.
        watched = scope->Resolve<engine::ISubscriber<AdWatchEvent>>().Subscribe(
            [this](const AdWatchEvent& e) { watchTimes.push_back(e.AdWatchTime); });
        failed = scope->Resolve<engine::ISubscriber<AdFailEvent>>().Subscribe(
            [this](const AdFailEvent& e) { failTimes.push_back(e.AdWatchTime); });
        // The 0.6 s cover the initialisation delay of 0.5 s. The further 1.6 s let the first ad
        // load, and a test that needs a load still pending, or none at all, passes false to skip
        // them.
        provider.Initialize();
        world.Seconds(0.6);
        if (load) world.Seconds(1.6);
        manager = &scope->Resolve<AdvertisementManager>();
        // Events recorded during the setup are dropped, so the indexes and name lists in the tests
        // start with the first event of Show.
        analytics.events.clear();
    }

    // Runs ShowAD to its end, the game clock moving with the frames.
    std::optional<bool> Show(std::string placement = "Revive", bool inGame = false) {
        engine::Task<bool> task = manager->ShowAD(std::move(placement), inGame);
        // The limit of 600 steps of 1/60 s is 10 s of game time, so an attempt that hangs ends the
        // loop instead of the test run. The empty optional returned then equals neither true nor
        // false, so both kinds of expectation fail on it.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            // The look-up waits for frame 1, when one frame has already run since ShowAD was
            // called. An attempt that ends sooner does not reach it and leaves the flag as it was.
            if (frame == 1)
                shownWhilePlaying = engine::SceneSystem::Current().FindObject("AdPlaceholder") != nullptr;
            // This flag latches: one frame with the blocker is enough, and later frames or later
            // calls do not clear it.
            blockerWhilePlaying = blockerWhilePlaying || BlockerShown();
            // The fake clock moves here and not in world.Seconds, so waiting for a load between
            // two attempts does not change the time that ITimeProvider reports.
            time.Now = time.Now + engine::TimeSpan::FromSeconds(1.0 / 60);
            world.Frames(1);
        }
        if (!task.IsCompleted()) return std::nullopt;
        return task.GetResult();
    }
    bool BlockerShown() const {
        // The window may not exist yet or may exist hidden, and both count as not shown.
        const auto* blocker = windows->Get<ModalBlockerWindow>();
        return blocker && blocker->GetObject().ActiveInHierarchy();
    }
    // Returns the first "ads" event, so a test that shows several ads has to look before the next
    // one or clear the list. The reference points into analytics.events, which Build empties.
    const AdsAnalytics::Event& Ads() const {
        for (const auto& e : analytics.events)
            if (e.name == "ads") return e;
        // There is no event to refer to, so the throw ends the test as a failure.
        throw std::out_of_range("no ads event");
    }

    // The declaration order is also the construction order: the SDK needs the world's folder,
    // Tenjin needs the SDK, and the mediation needs Tenjin and the analytics. Destruction runs
    // backwards, so the scope goes before the objects registered in it.
    testing_support::HeadlessWorld world;
    AdsAnalytics analytics;
    game::test::FakeLocalizationManager localization{{}};
    Subscriptions subscriptions;
    Statistics statistics;
    meta_test_support::FakeTimeProvider time;
    meta_test_support::FakePreferencesProvider preferences;
    AdvertisementsNoAdsConfig config;
    AdvertisementModuleState state;
    PlatformStandInsConfig standIns;
    TenjinSettings tenjinSettings;
    AnalyticsSdk sdk{world.DataFolder()};
    TenjinProvider tenjin{tenjinSettings, standIns, preferences, sdk};
    CASAdvertisementProvider provider{tenjin, analytics, standIns};
    WindowTemplates templates;
    // Set by Build, like manager below. A test that skips Build must not touch either, nor call
    // Show.
    UiWindowsManager* windows = nullptr;
    InGamePauseWindow pauseWindow{&UiWindowType::Of<PauseWindowBase>()};
    AdvertisementWindows adWindows{&UiWindowType::Of<NoAdPopUp>(), &UiWindowType::Of<ModalBlockerWindow>()};
    std::unique_ptr<engine::Container> scope;
    AdvertisementManager* manager = nullptr;
    engine::Subscription watched;
    engine::Subscription failed;
    std::vector<engine::TimeSpan> watchTimes;
    std::vector<engine::TimeSpan> failTimes;
    bool shownWhilePlaying = false;
    bool blockerWhilePlaying = false;
};

// Works on the mediation alone, without Build. The repeated calls must not disturb the first delay
// of 0.5 s: after 0.3 s nothing is ready, after 0.6 s both the mediation and the attribution are.
TEST_F(AdvertisementManagerTests, TheMediationInitialisesAfterItsDelayAndStartsTheAttributionOnce) {
    provider.Initialize();
    provider.Initialize();
    world.Seconds(0.3);
    EXPECT_FALSE(provider.Initialised());
    EXPECT_FALSE(tenjin.IsInitialized());
    world.Seconds(0.3);
    EXPECT_TRUE(provider.Initialised());
    EXPECT_TRUE(tenjin.IsInitialized());
}

TEST_F(AdvertisementManagerTests, TheAdLocksOpenAtTheirWatchedCountAndOnceTheNoAdsPopUpWasShown) {
    // Written before Build, so the count is in place at whatever moment the manager reads it.
    preferences.Write<int>("CumulativeAdsWatched", 2);
    Build();
    ByWatchedAdsLock watchedLock;
    ByNoAdsBuyWindowShownLock shownLock;
    auto& module = scope->Resolve<AdvertisementModule>();
    // With 2 ads watched, locks of 0 and 2 are open and a lock of 3 is closed, so reaching the
    // count exactly is enough.
    for (const auto& [count, unlocked] :
         std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {3, false}}) {
        watchedLock.AdsCount = count;
        EXPECT_EQ(ByWatchedAdsLockEvaluator::IsUnlocked(*manager, watchedLock), unlocked) << count;
    }
    EXPECT_FALSE(ByNoAdsBuyWindowShownLockEvaluator::IsUnlocked(module, shownLock));

    // One more watched ad raises the stored 2 to 3, which opens the lock that was closed above.
    ASSERT_EQ(Show(), true);
    watchedLock.AdsCount = 3;
    EXPECT_TRUE(ByWatchedAdsLockEvaluator::IsUnlocked(*manager, watchedLock));
    state.HasEverShownNoAdsBuyWindow = true;
    EXPECT_TRUE(ByNoAdsBuyWindowShownLockEvaluator::IsUnlocked(module, shownLock));
}

TEST_F(AdvertisementManagerTests, AWatchedAdGrantsTheRewardAndReportsItsCompletion) {
    Build();
    ASSERT_EQ(Show("ChestSpeedUp"), true);

    EXPECT_TRUE(shownWhilePlaying);
    EXPECT_TRUE(blockerWhilePlaying);
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(engine::SceneSystem::Current().FindObject("AdPlaceholder"), nullptr);
    // The offer came up ahead of this first ad, and declining it did not cost the player the
    // reward.
    EXPECT_EQ(subscriptions.offers, (std::vector<std::string>{"subscription_popup"}));
    EXPECT_EQ(manager->CumulativeAdsWatched(), 1);
    EXPECT_EQ(preferences.Read<int>("CumulativeAdsWatched", 0), 1);
    // The order is part of the check, and events[1] below relies on AdDone being second.
    EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"WindowOpened", "AdDone", "ads"}));
    const auto& done = analytics.events[1];
    // Each event goes to one network: AdDone to Tenjin, "ads" to Firebase. Equality, not a bit
    // test, would catch an extra network.
    EXPECT_EQ(done.networks, AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(done.Names(), (std::vector<std::string>{"PlacementType", "CumulativeAd", "AdRevenue",
                                                      "NoAdsEnabled", "CurrentMainProgress"}));
    EXPECT_EQ(std::get<double>(done.Get("AdRevenue")), 0.02);
    const auto& ads = Ads();
    EXPECT_EQ(ads.networks, AnalyticsNetworkType::Firebase);
    // Names are compared as an ordered list, so a moved, missing or added parameter fails here.
    // The lists for failed, missing and skipped ads further down differ from this one.
    EXPECT_EQ(ads.Names(),
              (std::vector<std::string>{"placement", "view_status", "is_noads", "max_wave", "max_wave_hard",
                                        "game_stage", "core_id", "ad_time", "ad_network", "revenue"}));
    EXPECT_EQ(std::get<std::string>(ads.Get("view_status")), "completed");
    EXPECT_EQ(std::get<std::int32_t>(ads.Get("max_wave")), 12);
    EXPECT_EQ(std::get<std::int32_t>(ads.Get("max_wave_hard")), 3);
    // Show was called with inGame false, which is reported as the "meta" stage.
    EXPECT_EQ(std::get<std::string>(ads.Get("game_stage")), "meta");
    EXPECT_EQ(std::get<std::int32_t>(ads.Get("core_id")), 7);
    EXPECT_EQ(std::get<std::string>(ads.Get("ad_network")), "AdMob");
    // The watch time is the start minus the end: negative, about the ad's length.
    ASSERT_EQ(watchTimes.size(), 1u);
    // The ad lasts 2 s, so about -2 is expected. The bounds leave room for the frames spent on
    // opening and closing.
    EXPECT_LT(watchTimes[0].TotalSeconds(), -1.9);
    EXPECT_GT(watchTimes[0].TotalSeconds(), -2.5);
    // Subscribers and analytics must get the same span, not two separate measurements.
    EXPECT_EQ(std::get<engine::TimeSpan>(ads.Get("ad_time")), watchTimes[0]);
}

TEST_F(AdvertisementManagerTests, AnAdInTheBattleLeavesItPausedUntilThePlayerContinues) {
    Build();
    // The reward is granted while the pause window is still open: the task does not wait for the
    // player to continue.
    ASSERT_EQ(Show("QuickTime_Coins", true), true);
    auto* pause = windows->Get<PauseWindowBase>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(scope->Resolve<PauseManager>().IsPause());
    // Closing the window is what lifts the pause, so the game stays stopped for as long as the
    // player leaves it open.
    pause->Close();
    EXPECT_FALSE(scope->Resolve<PauseManager>().IsPause());

    world.Seconds(2);  // the next ad loads
    // Here inGame is false. The null window below also shows that the one closed before is no
    // longer held by the manager.
    ASSERT_EQ(Show("Revive"), true);
    EXPECT_EQ(windows->Get<PauseWindowBase>(), nullptr) << "outside the battle nothing pauses";
}

TEST_F(AdvertisementManagerTests, AnAdThatFailsOrIsClosedEarlyGrantsNothing) {
    struct Case {
        StandInAdOutcome outcome;
        std::string failReason;
    };
    for (const Case& c :
         {Case{StandInAdOutcome::FailedToShow, "Ad failed to display"}, Case{StandInAdOutcome::Closed, ""}}) {
        // Each case builds a new scope on the same fixture, so what Build does not reset has to be
        // reset at the end of the loop.
        standIns.AdOutcome = c.outcome;
        Build();
        ASSERT_EQ(Show(), false);
        EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"WindowOpened", "AdFailed", "ads"}));
        // A display error carries its text, while an ad closed early reports an empty one. The
        // parameter is present in both cases, as the name list below shows.
        EXPECT_EQ(std::get<std::string>(analytics.events[1].Get("FailReason")), c.failReason);
        const auto& ads = Ads();
        // Unlike the completed event, revenue comes right after is_noads and fail_reason follows
        // it.
        EXPECT_EQ(ads.Names(), (std::vector<std::string>{"placement", "view_status", "is_noads", "revenue",
                                                         "fail_reason", "max_wave", "max_wave_hard",
                                                         "game_stage", "core_id", "ad_time", "ad_network"}));
        EXPECT_EQ(std::get<std::string>(ads.Get("view_status")), "failed");
        EXPECT_EQ(failTimes.size(), 1u);
        EXPECT_TRUE(watchTimes.empty());
        EXPECT_FALSE(BlockerShown());
        EXPECT_EQ(preferences.Read<int>("CumulativeAdsWatched", 0), 0);
        // Build clears the analytics but not this list, so without the clearing the second case
        // would count two failures.
        failTimes.clear();
        // The state outlives the container. Left alone, the second case would start with the offer
        // already shown and half an attempt counted.
        state = AdvertisementModuleState{};
    }
}

TEST_F(AdvertisementManagerTests, NoAdLoadedShowsTheNoAdPopUpUnlessTestAdsPlay) {
    standIns.AdLoads = false;
    // No load can succeed, so there is no point in waiting for one.
    Build(false);
    EXPECT_FALSE(manager->IsReady());
    ASSERT_EQ(Show(), false);
    ASSERT_NE(windows->Get<NoAdPopUp>(), nullptr);
    EXPECT_TRUE(windows->Get<NoAdPopUp>()->GetObject().ActiveInHierarchy());
    // The reports go out before the pop-up opens, so WindowOpened is last here, whereas it comes
    // first when an ad plays.
    EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"AdNotFound", "ads", "WindowOpened"}));
    const auto& ads = Ads();
    EXPECT_EQ(ads.Names(),
              (std::vector<std::string>{"placement", "view_status", "is_noads", "revenue", "max_wave",
                                        "max_wave_hard", "game_stage", "core_id", "ad_time", "ad_network"}));
    EXPECT_EQ(std::get<std::string>(ads.Get("view_status")), "not_found");
    // With no ad there is no span to report: the value is the integer 0, and std::get would throw
    // if it were a TimeSpan as in the other events.
    EXPECT_EQ(std::get<std::int32_t>(ads.Get("ad_time")), 0);
    EXPECT_EQ(std::get<std::string>(ads.Get("ad_network")), "EMPTY");
    // The subscription is not offered when there is no ad to show.
    EXPECT_TRUE(subscriptions.offers.empty());

    // The setting is read at the time of asking, so the same manager becomes ready without a new
    // Build and without a load.
    standIns.TestAdMode = true;
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(Show(), true);
}

// Nothing can load here, so the reward can only come from the subscription. The attempt still
// counts as a watched ad and publishes its event, but the report leaves out ad_network and
// revenue, as no ad was involved.
TEST_F(AdvertisementManagerTests, WithTheNoAdsSubscriptionTheRewardComesWithoutAnAd) {
    standIns.AdLoads = false;
    subscriptions.noAds = true;
    Build(false);
    ASSERT_EQ(Show(), true);
    EXPECT_FALSE(shownWhilePlaying);
    EXPECT_TRUE(subscriptions.offers.empty());
    EXPECT_EQ(preferences.Read<int>("CumulativeAdsWatched", 0), 1);
    EXPECT_EQ(watchTimes.size(), 1u);
    const auto& ads = Ads();
    EXPECT_TRUE(std::get<bool>(ads.Get("is_noads")));
    EXPECT_EQ(ads.Names(), (std::vector<std::string>{"placement", "view_status", "is_noads", "max_wave",
                                                     "max_wave_hard", "game_stage", "core_id", "ad_time"}));
}

TEST_F(AdvertisementManagerTests, BuyingTheSubscriptionInTheOfferGrantsTheRewardWithoutAnAd) {
    subscriptions.buyInOffer = true;
    // An ad is loaded and could play, so the missing placeholder proves that the subscription is
    // checked again after the offer closes.
    Build();
    ASSERT_EQ(Show(), true);
    EXPECT_EQ(subscriptions.offers, (std::vector<std::string>{"subscription_popup"}));
    EXPECT_FALSE(shownWhilePlaying);
    EXPECT_TRUE(std::get<bool>(Ads().Get("is_noads")));
}

// With AdsCount 3 and a step of 0.5, the counter goes 1.0, 2.0, 2.5, 3.0 over two watched and two
// failed ads. At 3.0 the offer is due, and the fifth attempt shows it and restarts the count, then
// counts itself, which leaves 1.0.
TEST_F(AdvertisementManagerTests, TheOfferReturnsAfterItsCountOfTrackedAttemptsAndEachDay) {
    Build();
    auto& module = scope->Resolve<AdvertisementModule>();
    // The attempt after the offer counts: with it, one more watched and two failed attempts make 3.0.
    ASSERT_EQ(Show(), true);
    EXPECT_EQ(subscriptions.offers.size(), 1u);
    // The next ad needs time to load. Without the wait the attempt could end as not found instead
    // of playing.
    world.Seconds(1.6);
    ASSERT_EQ(Show(), true);
    standIns.AdOutcome = StandInAdOutcome::Closed;
    world.Seconds(1.6);
    ASSERT_EQ(Show(), false);
    EXPECT_FLOAT_EQ(state.TrackedAdsWatchCount, 2.5f);
    // 2.5 is still below 3, so the offer stays away.
    EXPECT_FALSE(module.ShowNoAdsBuyPopUp());
    world.Seconds(1.6);
    ASSERT_EQ(Show(), false);
    // The attempt that brings the counter to 3.0 does not show the offer itself, as it is decided
    // before the ad.
    EXPECT_EQ(subscriptions.offers.size(), 1u);
    EXPECT_FLOAT_EQ(state.TrackedAdsWatchCount, 3.0f);
    EXPECT_TRUE(module.ShowNoAdsBuyPopUp());
    standIns.AdOutcome = StandInAdOutcome::Completed;
    world.Seconds(1.6);
    ASSERT_EQ(Show(), true);
    EXPECT_EQ(subscriptions.offers.size(), 2u);
    EXPECT_FLOAT_EQ(state.TrackedAdsWatchCount, 1.0f);
    EXPECT_TRUE(module.HasEverShownNoAdsBuyWindow());

    // After a reset the offer is due although the counter is 0, because the flag for having shown
    // it is cleared too. This is the same condition that makes the very first attempt open it.
    module.Reset();
    EXPECT_FLOAT_EQ(state.TrackedAdsWatchCount, 0.0f);
    EXPECT_FALSE(state.NoAdsBuyWindowShown);
    EXPECT_TRUE(module.ShowNoAdsBuyPopUp());
}

TEST_F(AdvertisementManagerTests, ReadinessChecksWhileALoadWaitsDoNotPutItOff) {
    Build(false);  // 0.6 s into the first delayed load
    EXPECT_TRUE(provider.LoadInProcess());
    // Asked twice while the load is pending, to see that asking has no effect on it. The load must
    // still be done 1.6 s after Initialize (0.6 in Build and 1.0 below), as if nobody had asked.
    EXPECT_FALSE(provider.IsPlacementReady());
    EXPECT_FALSE(provider.IsPlacementReady());
    world.Seconds(1.0);
    EXPECT_FALSE(provider.LoadInProcess());
    EXPECT_TRUE(provider.IsPlacementReady());
}

TEST(AdvertisementsNoAdsConfigTests, ANegativeFieldIsRefusedByName) {
    AdvertisementsNoAdsConfig config;
    // The default values must pass, so the exceptions below come from the changed field.
    config.Validate();
    config.AdsCount = -1;
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                config.Validate();
            } catch (const engine::ArgumentException& e) {
                EXPECT_STREQ(e.what(),
                             "Data.Advertisement.AdvertisementsNoAdsConfig.AdsCount must not be negative");
                throw;
            }
        },
        engine::ArgumentException);
    // Zero is put back first. Otherwise AdsCount would still be refused and the last check would
    // pass without looking at the step.
    config.AdsCount = 0;
    config.FailedAdWatchStep = -0.5f;
    EXPECT_THROW(config.Validate(), engine::ArgumentException);
}

}  // namespace
}  // namespace game::test
