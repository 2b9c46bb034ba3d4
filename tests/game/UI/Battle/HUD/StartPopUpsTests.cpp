/*
 * Runs the queue of pop-ups that a battle HUD shows at the start and checks what appears, in which
 * order, and what holds the pause. The ad-buff flags and the starting resources in the level data
 * holder decide which pop-ups have something to show, so a test sets them before MakeHud builds
 * and injects the HUD. Running frames then moves the queue on, and closing a window lets the next
 * step follow. The fixture counts the event sent when the queue is done, while pauses are read
 * from the pause manager shared through the scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/Experience/InitialResourceApplier.h"
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/AdBuffs/AdBuffWindow.h"
#include "game/UI/Battle/HUD/PopUps/AdBuffPopUp.h"
#include "game/UI/Battle/HUD/PopUps/CorePopUpsController.h"
#include "game/UI/Battle/HUD/PopUps/InitialResourcesPopUp.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Progress/ChallengeModes/Support/ChapterListChallengeModes.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/TemplateProvider.h"

namespace {

using namespace game;

// With the defaults there is an offer to show. Clearing either flag removes it: a locked feature
// and a buff that is already running both make AnyBuffNotPumped false.
class StartPopUpsAdBuffs final : public IAdBuffModule {
public:
    bool IsParamTypeBuffed(ParamType) const override { return false; }
    bool IsUnlocked() const override { return unlocked; }
    bool AnyBuffNotPumped() const override { return unlocked && inactive; }
    bool unlocked = true;
    bool inactive = true;
};

class StartPopUpsBattleResources final : public IBattleResourceController {
public:
    void Add(const ResourceRewardData&, std::string_view) override {}
    // Records source and count as one string, with the count cut to a whole number, so 5 units
    // from a skip ticket read "skipTicket:5". The other overloads record nothing.
    void Add(const GameResourceBase&, float count, std::string_view source, bool, bool) override {
        sources.push_back(std::string(source) + ":" + std::to_string(static_cast<int>(count)));
    }
    void Add(std::span<const RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const GameResourceBase&, float) override {}
    void CollectDrops() override {}
    void OnDropCollected(const GameResourceBase&, float) override {}
    float GetResourceCount(const GameResourceBase&) const override { return 0; }
    std::vector<std::string> sources;
};

// A battle HUD's start queue over a ready player character: the ad-buff pop-up, the starting-resources
// pop-up with its window placed in the HUD, and the settings pop-up, on a window manager whose ad-buff
// window the test builds.
class StartPopUpsTests : public ::testing::Test {
protected:
    // The order matters: the player and the window manager must exist before the scope registers
    // them, and the lazy player, the statistic and the two resource objects are built afterwards
    // on top of the scope and one another.
    StartPopUpsTests() {
        context.Definitions().Add<CoinsResource>(std::string(CoinsResource::CoinsResourceName));
        context.Definitions().Add<ExperienceResource>(
            std::string(ExperienceResource::ExperienceResourceName));
        player = &context.SpawnPlayer();
        manager = &ui_test_support::MakeWindowsManager();
        // The ad-buff window is built by hand with just its description text, the one field the
        // tests read, and is supplied through the template provider under its own name.
        engine::SceneObject& window = templates.Add("AdBuffWindow");
        window.AddRectTransform();
        auto& adBuffWindow = window.AddComponent<AdBuffWindow>();
        engine::SceneObject& description = engine::SceneObject::Create("Description", &window.GetTransform());
        description.AddRectTransform();
        adBuffWindow._description = &description.AddComponent<engine::Text>();
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& b) {
            b.RegisterInstance(templates).As<IResourceProvider>();
            b.RegisterInstance(*manager);
            b.RegisterInstance(localization).As<ILocalizationManager>();
            b.RegisterInstance(analytics).As<IAnalyticsProvider>();
            b.RegisterInstance(*player).As<IPlayer>();
            b.RegisterInstance(holder);
            b.RegisterInstance(adBuffs).As<IAdBuffModule>();
            b.RegisterInstance(engine::Engine::Current().Loop());
            b.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
        });
        // The manager is registered in the scope and also needs services from it, so it can be
        // injected only once the scope exists.
        scope->Inject(*manager);
        lazyPlayer = std::make_unique<LazyPlayer>(*scope);
        lazyState = std::make_unique<LazyState<LevelPassStatisticState>>(*scope);
        statistic = std::make_unique<LevelPassStatisticModule>(
            *lazyState, context.Publisher<NewWaveReachedEvent>(), context.Publisher<LevelPassedEvent>());
        challengeModes = std::make_unique<challenge_test_support::ChapterListChallengeModes>(loading);
        controller = std::make_unique<InitialResourceController>(loading, *challengeModes, *statistic,
                                                                 scaling, holder, lazyPlayer.get());
        applier = std::make_unique<InitialResourceApplier>(holder, experience, battle, context.Definitions(),
                                                           *lazyPlayer);
        holder.Mode = LevelMode::Main;
        // The handler captures the fixture, so the subscription is kept in a member that the
        // destructor resets first.
        shown = std::make_unique<engine::Subscription>(context.Subscriber<CorePopUpsShowedEvent>().Subscribe(
            [this](const CorePopUpsShowedEvent&) { ++showedEvents; }));
    }
    // The subscription ends first, so nothing sent during the teardown reaches the handler. The
    // manager's object goes before the scope it was injected from, and the time scale is restored
    // because a test may end while still paused.
    ~StartPopUpsTests() override {
        shown.reset();
        engine::DestroyImmediate(manager->GetObject());
        scope->Dispose();
        engine::Time::SetTimeScale(1);
    }

    // The HUD's queue; `resourcesWindow` is the starting-resources window, inactive as the HUD holds it.
    void MakeHud() {
        engine::SceneObject& hud = engine::SceneObject::Create("Hud");
        hud.AddRectTransform();
        engine::SceneObject& windowObject =
            engine::SceneObject::Create("PauseBeforeBattle", &hud.GetTransform());
        windowObject.AddRectTransform();
        auto& window = windowObject.AddComponent<PauseWindowBase>();
        resourcesWindow = &window;
        // Switched off before injection, so the window is hidden until its pop-up shows it.
        windowObject.SetActive(false);
        scope->Inject(window);
        adBuff = &Child<AdBuffPopUp>(hud, "AdBuff");
        resources = &Child<InitialResourcesPopUp>(hud, "InitialResources");
        // The pop-up gets its window before it is injected and before any frame runs.
        resources->_initialResWindow = resourcesWindow;
        settings = &Child<PlayPausePopUp>(hud, "Settings");
        adBuff->InjectFrom(*scope);
        // Injected by hand, because the controller and the applier are fixture members that the
        // scope does not hold.
        resources->Inject(*manager, *controller, *applier, analytics, holder, nullptr);
        scope->Inject(*settings);
        auto& queue = hud.AddComponent<CorePopUpsController>();
        // The list runs from the settings to the ad buff, the reverse of the order in which the
        // windows are expected, so a queue that simply followed the list would fail the first
        // test.
        for (PlaymodePopUp* popUp : std::vector<PlaymodePopUp*>{settings, resources, adBuff})
            queue._popUps.emplace_back(popUp);
        // The queue comes last, when its pop-ups are injected and listed.
        scope->Inject(queue);
    }
    template <class T>
    static T& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
        object.AddRectTransform();
        return object.AddComponent<T>();
    }
    AdBuffWindow* OpenAdBuffWindow() const { return manager->Get<AdBuffWindow>(); }
    // Counts a window that was never opened, or is gone, as not shown, so tests can ask at any
    // moment.
    bool AdBuffWindowShown() const {
        AdBuffWindow* window = OpenAdBuffWindow();
        return window && window->GetObject().ActiveInHierarchy();
    }
    // The reference reads as null once the window is destroyed, and that too counts as not shown.
    bool ResourcesWindowShown() const {
        PauseWindowBase* window = resourcesWindow.Get();
        return window && window->GetObject().ActiveSelf();
    }
    void Frames(int count = 1) { context.World().Frames(count); }

    units_test::UnitsTestContext context;
    test::TemplateProvider templates;
    test::FakeLocalizationManager localization{
        {{"AdBuffWindow_DescRegular", "Boost!"}, {"AdBuffWindow_DescBuffEnded", "Your boost ended"}}};
    levels_test::RecordingAnalytics analytics;
    // The holder, the configuration and the other plain members stand before the pointers below,
    // whose objects are built from them, and so outlive those objects.
    IdleLevelDataHolder holder;
    StartPopUpsAdBuffs adBuffs;
    LoadingConfig loading;
    ResourceScalingModule scaling;
    IdleExperienceController experience{context.Publisher<ExperienceCountChanged>()};
    StartPopUpsBattleResources battle;
    PlayerCore* player = nullptr;
    UiWindowsManager* manager = nullptr;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<LazyPlayer> lazyPlayer;
    std::unique_ptr<LazyState<LevelPassStatisticState>> lazyState;
    std::unique_ptr<LevelPassStatisticModule> statistic;
    std::unique_ptr<challenge_test_support::ChapterListChallengeModes> challengeModes;
    std::unique_ptr<InitialResourceController> controller;
    std::unique_ptr<InitialResourceApplier> applier;
    std::unique_ptr<engine::Subscription> shown;
    int showedEvents = 0;
    // A checked reference rather than a plain pointer, because closing the window destroys it and
    // a test looks at it afterwards.
    engine::Ref<PauseWindowBase> resourcesWindow;
    AdBuffPopUp* adBuff = nullptr;
    InitialResourcesPopUp* resources = nullptr;
    PlayPausePopUp* settings = nullptr;
};

TEST_F(StartPopUpsTests, TheAdBuffOfferComesFirstAndTheStartingResourcesWindowOnlyAfterItCloses) {
    // The second value is the experience, here 40; the first, used in a later test, is the amount
    // added under the skip ticket source.
    holder.InitialResources = {0, 40, 0};
    MakeHud();
    Frames(2);
    // Must hold before the next line reads the description, since the manager may have no such
    // window.
    ASSERT_TRUE(AdBuffWindowShown());
    EXPECT_EQ(OpenAdBuffWindow()->_description->GetText(), "Boost!");
    EXPECT_TRUE(scope->Resolve<PauseManager>().IsPause()) << "the offer pauses the battle";
    EXPECT_FALSE(ResourcesWindowShown());
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 0) << "the starting resources wait their turn";
    EXPECT_EQ(showedEvents, 0);
    OpenAdBuffWindow()->Close();
    // Closing the offer releases the queue, but the next pop-up appears only as frames run.
    Frames(2);
    EXPECT_TRUE(ResourcesWindowShown());
    EXPECT_TRUE(scope->Resolve<PauseManager>().IsPause()) << "the starting-resources window holds the pause";
    EXPECT_TRUE(resources->Visible());
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 40);
    // Applying the resources sets a mark on the applier, and the pop-up clears it as it shows its
    // window, so it already reads false here.
    EXPECT_FALSE(applier->InitialResourcesApplied) << "the pop-up takes the mark";
    EXPECT_EQ(showedEvents, 1) << "the queue does not wait for the starting-resources window";
}

TEST_F(StartPopUpsTests, WithoutStartingResourcesOrAnInactiveBuffNothingShowsAndTheQueueEndsAtOnce) {
    // No starting resources are set either, so neither pop-up has anything to show, and the end of
    // the queue is still announced exactly once.
    adBuffs.inactive = false;
    MakeHud();
    Frames(2);
    EXPECT_FALSE(AdBuffWindowShown());
    EXPECT_FALSE(ResourcesWindowShown());
    EXPECT_FALSE(resources->Visible());
    EXPECT_TRUE(battle.sources.empty());
    EXPECT_EQ(showedEvents, 1);
}

TEST_F(StartPopUpsTests, TheSettingsHideTheStartingResourcesWindowAndBringItBackWhenTheyClose) {
    // With the feature locked there is no offer to close first, so the queue goes straight to the
    // starting resources.
    adBuffs.unlocked = false;
    holder.InitialResources = {5, 40, 0};
    MakeHud();
    Frames(2);
    ASSERT_TRUE(ResourcesWindowShown());
    // The single entry shows that the 40 experience does not pass through the battle resources; it
    // goes to the experience controller.
    EXPECT_EQ(battle.sources, (std::vector<std::string>{"skipTicket:5"}));
    settings->SetVisible(true);
    EXPECT_FALSE(ResourcesWindowShown());
    settings->SetVisible(false);
    EXPECT_TRUE(ResourcesWindowShown());
    // The press is reported with the game time the window took, which its own pause holds still.
    context.World().Seconds(2);
    // Drops what was sent while the window opened, so the search below sees only what closing it
    // sends.
    analytics.events.clear();
    resourcesWindow->Close();
    EXPECT_FALSE(resources->Visible());
    std::vector<levels_test::RecordingAnalytics::Sent> presses;
    // Closing may send other events too, so only those with the expected name are counted.
    for (const auto& sent : analytics.events)
        if (sent.name == "PlayButtonCore") presses.push_back(sent);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].networks, AnalyticsNetworkType::DefaultNetworks);
    ASSERT_EQ(presses[0].parameters.size(), 1u);
    EXPECT_EQ(presses[0].parameters[0].first, "ExecutionTime");
    // Two seconds were run with the window open, so a clock that went on during the pause would
    // report about 2 and fail.
    EXPECT_LT(std::get<float>(presses[0].parameters[0].second), 0.1f);
    Frames(1);
    // Opening and closing the settings again must cope with the destroyed window and must not mark
    // the pop-up as visible.
    settings->SetVisible(true);
    settings->SetVisible(false);
    EXPECT_FALSE(resourcesWindow.Get()) << "closing destroyed the window";
    EXPECT_FALSE(resources->Visible());
}

TEST_F(StartPopUpsTests, ABuffRunningOutWhileTheSettingsAreOpenWaitsForThemToClose) {
    // The queue has nothing to offer and ends at once, so the window seen later can come only from
    // the expiry event.
    adBuffs.inactive = false;
    MakeHud();
    Frames(2);
    ASSERT_EQ(showedEvents, 1);
    settings->SetVisible(true);
    context.Publisher<AdBuffExpiredEvent>().Publish(AdBuffExpiredEvent{});
    // More frames than the window needs to appear elsewhere in these tests, so its absence shows
    // that it is waiting and not merely late.
    Frames(3);
    EXPECT_FALSE(AdBuffWindowShown());
    settings->SetVisible(false);
    Frames(2);
    ASSERT_TRUE(AdBuffWindowShown());
    // The expiry uses its own text, unlike the "Boost!" of the offer at the start.
    EXPECT_EQ(OpenAdBuffWindow()->_description->GetText(), "Your boost ended");
    EXPECT_TRUE(adBuff->Visible());
    OpenAdBuffWindow()->Close();
    // The pop-up is checked one frame after its window closes; by then it is hidden and its pause
    // is released.
    Frames(1);
    EXPECT_FALSE(adBuff->Visible());
    EXPECT_FALSE(scope->Resolve<PauseManager>().IsPause());
}

// The source is worked out from the mode alone by a static function, so no fixture is needed. Main
// and Hard share the skip ticket, while BossRush gets a source that carries its own name.
TEST(StartPopUpsSourceTests, TheProgressionModesSpendASkipTicketTheOthersNameTheirMode) {
    EXPECT_EQ(InitialResourcesPopUp::ResourceSource(LevelMode::Main), "skipTicket");
    EXPECT_EQ(InitialResourcesPopUp::ResourceSource(LevelMode::Hard), "skipTicket");
    EXPECT_EQ(InitialResourcesPopUp::ResourceSource(LevelMode::BossRush), "BossRushResourcesAtStart");
}

}  // namespace
