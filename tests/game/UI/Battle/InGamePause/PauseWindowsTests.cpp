/*
 * Opens the battle's pause windows from templates built in code and checks how they hold the game
 * still, what they report and when they let go. The fixture places the pause manager, run record
 * and experience controller in a container scope beside fakes for saves, prices and analytics. A
 * test shows a window through the windows manager, runs a frame, presses buttons by name and reads
 * the global time scale. Saves, analytics, the give-up event and the end of the run write into one
 * shared list, so their order can be asserted across them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Tutorial/TutorialEvents.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/Battle/InGamePause/IPauseSaves.h"
#include "game/UI/Battle/InGamePause/PauseBeforeBattle.h"
#include "game/UI/Battle/InGamePause/PauseWindow.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Idle/Settings/SettingsPanel.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/TemplateProvider.h"

namespace {

using namespace game;

// The price of each stat's next level, set by the test; a stat without one is at its maximum level.
class FakeProgression final : public IdleProgressionController {
public:
    // Null stands for a stat with no next level. Otherwise the pointer leads into the map and
    // stays valid while other prices are added, as std::map does not move its nodes.
    const PriceData* GetNextPrice(const BoosterEffectData* booster) const override {
        auto found = prices.find(booster);
        return found == prices.end() ? nullptr : &found->second;
    }
    std::map<const BoosterEffectData*, PriceData> prices;
};

class FakeSaves final : public IPauseSaves {
public:
    void StartLocalSave() override { order.push_back("save"); }
    // Held by reference: the list belongs to the fixture and has to outlive this object.
    std::vector<std::string>& order;
    explicit FakeSaves(std::vector<std::string>& log) : order(log) {}
};

// Keeps two records: the bare event name in the shared order list, and the full event with its
// parameters and networks in `recorded`, which Last() searches. GamePause is left out of the first
// only, so exact comparisons of the order need not account for it.
class AnalyticsLog final : public IAnalyticsProvider {
public:
    explicit AnalyticsLog(std::vector<std::string>& log) : order(log) {}
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override {
        // The pause manager's own reports are not what these windows send.
        if (name != "GamePause") order.push_back(std::string(name));
        recorded.TrackEvent(name, parameters, networks);
    }
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}
    std::vector<std::string>& order;
    levels_test::RecordingAnalytics recorded;
};

// The battle's pause windows over templates built here, in a scope of the units' test root with the
// pause manager, the run record and a window manager on a canvas.
class PauseWindowsTests : public ::testing::Test {
protected:
    PauseWindowsTests() {
        // The windows manager has to exist before the scope, which registers it, and is itself
        // injected from that scope afterwards.
        manager = &ui_test_support::MakeWindowsManager();
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(templates).As<IResourceProvider>();
            builder.RegisterInstance(*manager);
            builder.RegisterInstance(localization).As<ILocalizationManager>();
            builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
            builder.RegisterInstance(engine::Engine::Current().Loop());
            builder.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
            builder.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
            builder.Register<IdleExperienceController>(engine::Lifespan::Singleton).AsSelf();
            // Registered while still empty, like the lock table below; the mode, the FinishRun
            // callback and the offered stats are filled in later, so the windows have to see the
            // fixture's own objects.
            builder.RegisterInstance(levelData);
            builder.RegisterInstance(saves).As<IPauseSaves>();
            builder.RegisterInstance(progression).As<IdleProgressionController>();
            builder.RegisterInstance(hudLocks);
            builder.Register<ParamAvailabilityResolver>(engine::Lifespan::Singleton).AsSelf();
        });
        scope->Inject(*manager);
        AddPauseWindowTemplate();
        AddPauseBeforeBattleTemplate();
        levelData.Mode = LevelMode::Hard;
        // Stands in for the real end of a run with an entry in the order list, and checks that the
        // window passes on the very manager that shows it.
        levelData.FinishRun = [this](UiWindowsManager& windows, BattleRunData&, RunEndType endType) {
            EXPECT_EQ(&windows, manager);
            order.push_back(endType == RunEndType::Exit ? "finish:exit" : "finish:other");
        };
        giveUp = std::make_unique<engine::Subscription>(context.Subscriber<GiveUpEvent>().Subscribe(
            [this](const GiveUpEvent&) { order.push_back("giveUp"); }));
    }
    // The order matters: the subscription goes first because its handler captures the fixture,
    // then the windows, then the scope whose services they were injected with. The time scale is
    // global, so a test that ends paused would otherwise leave the next one standing still.
    ~PauseWindowsTests() override {
        giveUp.reset();
        engine::DestroyImmediate(manager->GetObject());
        scope->Dispose();
        engine::Time::SetTimeScale(1);
    }

    static engine::Button& AddButton(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
        object.AddRectTransform();
        return object.AddComponent<engine::Button>();
    }
    // The lock is kept in the fixture as well as in the template, so a test can name it as closed
    // by its address. The settings panel starts hidden, which lets a test see it being shown.
    void AddPauseWindowTemplate() {
        engine::SceneObject& root = templates.Add("PauseWindow");
        root.AddRectTransform();
        auto& window = root.AddComponent<PauseWindow>();
        // Pressing a button in this list asks the window to close, while Leave and Settings have
        // fields and actions of their own.
        window.closeButtons = {&AddButton(root, "Continue")};
        window._leaveBtn = &AddButton(root, "Leave");
        window._openSettingsBtn = &AddButton(root, "Settings");
        leaveLock = std::make_shared<ByCompletedWavesLock>();
        window._leaveLock = leaveLock;
        engine::SceneObject& settings = engine::SceneObject::Create("SettingsPanel", &root.GetTransform());
        settings.AddRectTransform();
        window._settingsPanel = &settings.AddComponent<SettingsPanel>();
        settings.SetActive(false);
    }
    // Start is a closing button, so each press is a request that the window may refuse, bringing
    // up the pop-up instead. The pop-up therefore starts hidden.
    void AddPauseBeforeBattleTemplate() {
        engine::SceneObject& root = templates.Add("PauseBeforeBattle");
        root.AddRectTransform();
        auto& window = root.AddComponent<PauseBeforeBattle>();
        window.closeButtons = {&AddButton(root, "Start")};
        engine::SceneObject& hint = engine::SceneObject::Create("TryEnter", &root.GetTransform());
        hint.AddRectTransform();
        window._tryEnterVisual = &hint;
        engine::SceneObject& popUp = engine::SceneObject::Create("PopUp", &root.GetTransform());
        popUp.AddRectTransform();
        window._popUp = &popUp.AddComponent<PopUpWithParams>();
        popUp.SetActive(false);
    }
    // Looks the button up under the window on show, not under the template. The name has to be one
    // used when the template was built, since the result is dereferenced directly.
    static engine::Button& ButtonOf(engine::Component& window, const std::string& name) {
        return *window.GetObject().GetTransform().Find(name)->GetObject().GetComponent<engine::Button>();
    }
    // Stats of the wave lock table with a part that makes each matter, each with a next price.
    std::vector<ParamModificatorBoosterData*> OfferStats(std::vector<std::uint32_t> priceOfEach) {
        auto& exp = context.Definitions().Add<GameResource>("Exp_Res");
        // Two types are listed, so at most two prices may be passed: {10, 20} offers a MaxHealth
        // stat at 10 and a Damage stat at 20.
        const ParamType types[] = {ParamType::MaxHealth, ParamType::Damage};
        context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}});
        context.Equip(EquipType::MainWeapon, PartType::Weapon, {{ParamType::Damage, 5}});
        std::vector<ParamModificatorBoosterData*> stats;
        for (std::size_t i = 0; i < priceOfEach.size(); ++i) {
            auto& stat = units_test::ParamDefinition(context, "Stat" + std::to_string(i), types[i],
                                                     ModificatorType::Pct, 0.1f);
            // The lock table puts the stat on offer and the progression fake gives it a price;
            // both refer to the same definition, which is what ties them together.
            hudLocks.LocksAndBoostersData.push_back({&stat, nullptr, nullptr});
            progression.prices[&stat] = PriceData({PriceElement(exp, priceOfEach[i])});
            stats.push_back(&stat);
        }
        return stats;
    }
    // Resolves the scope's singleton, the same object the windows work with, so experience added
    // here counts for them.
    IdleExperienceController& Experience() { return scope->Resolve<IdleExperienceController>(); }
    PauseManager& Pause() { return scope->Resolve<PauseManager>(); }
    double TimeScale() const { return engine::Time::TimeScale(); }
    // Searches from the newest event back, so of several with one name the latest is returned, and
    // null if there was none. The pointer leads into the recording, not to a copy.
    const levels_test::RecordingAnalytics::Sent* Last(const std::string& name) const {
        for (auto it = analytics.recorded.events.rbegin(); it != analytics.recorded.events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Null when the event lacks the key; tests dereference the result, so they ask for keys they
    // expect to be there.
    static const AnalyticsValue* Param(const levels_test::RecordingAnalytics::Sent& sent,
                                       const std::string& key) {
        for (const auto& [name, value] : sent.parameters)
            if (name == key) return &value;
        return nullptr;
    }

    units_test::UnitsTestContext context;
    // Declared ahead of the analytics and saves fakes, which bind a reference to it in their
    // initialisers. Members are built in this order and destroyed in reverse, so the list outlives
    // both.
    std::vector<std::string> order;
    test::TemplateProvider templates;
    test::FakeLocalizationManager localization{{}};
    AnalyticsLog analytics{order};
    IdleLevelDataHolder levelData;
    FakeSaves saves{order};
    FakeProgression progression;
    WaveLocksHUDConfig hudLocks;
    std::shared_ptr<ByCompletedWavesLock> leaveLock;
    std::unique_ptr<engine::Container> scope;
    // Not owned through this pointer: the manager is a component, and the destructor destroys its
    // scene object.
    UiWindowsManager* manager = nullptr;
    std::unique_ptr<engine::Subscription> giveUp;
};

TEST_F(PauseWindowsTests, TwoPauseWindowsHoldThePauseUntilTheLastOneClosesThenTheOldSpeedReturns) {
    // A speed other than 1 makes it visible that the earlier speed is restored and not simply a
    // default.
    engine::Time::SetTimeScale(2);
    PauseWindow& pause = manager->Show<PauseWindow>();
    context.World().Frames(1);
    EXPECT_EQ(TimeScale(), 0);
    // The pop-ups before the battle open their pause window directly; its frames hold the pause too.
    PauseBeforeBattle& before = manager->Show<PauseBeforeBattle>();
    context.World().Frames(1);
    ButtonOf(pause, "Continue").Press();
    EXPECT_EQ(TimeScale(), 0) << "the window before the battle is still open";
    const auto* resumed = Last("continue_game");
    ASSERT_NE(resumed, nullptr);
    // The report carries the speed in force once this window has let go, which is still 0 because
    // the other one holds the pause.
    EXPECT_EQ(*Param(*resumed, "speedup"), AnalyticsValue(0.0f));
    context.World().Frames(2);
    EXPECT_EQ(TimeScale(), 0) << "every frame of the open window pauses again";
    ButtonOf(before, "Start").Press();  // nothing on offer: it closes at the first press
    EXPECT_EQ(TimeScale(), 2);
    // One more frame shows that neither closed window renews the pause.
    context.World().Frames(1);
    EXPECT_EQ(TimeScale(), 2);
    EXPECT_EQ(manager->Get<PauseWindow>(), nullptr);
    EXPECT_EQ(manager->Get<PauseBeforeBattle>(), nullptr);
}

TEST_F(PauseWindowsTests, APauseReleasedElsewhereIsTakenBackAtTheNextFrame) {
    manager->Show<PauseWindow>();
    context.World().Frames(1);
    // Releases the pause behind the window's back. The scale goes to 1 at once, and the window,
    // still open, sets it to 0 in its next frame.
    Pause().Pause(false);
    EXPECT_EQ(TimeScale(), 1);
    context.World().Frames(1);
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(PauseWindowsTests, ShowingReportsThePauseAndClosingTheWaveModeAndSpeedToFirebase) {
    // The reported wave is the sum of these two: 4 + 2 = 6.
    scope->Resolve<BattleRunData>().StartWaveNumber = 4;
    scope->Resolve<BattleRunData>().PassedWavesCount = 2;
    PauseWindow& pause = manager->Show<PauseWindow>();
    const auto* paused = Last("game_paused");
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(paused->networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(*Param(*paused, "wave"), AnalyticsValue(std::uint32_t{6}));
    context.World().Frames(1);
    ButtonOf(pause, "Continue").Press();
    // No frame runs between the presses, so the second one reaches a window that is already
    // closing and must not send another report.
    ButtonOf(pause, "Continue").Press();
    const auto* resumed = Last("continue_game");
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(*Param(*resumed, "wave"), AnalyticsValue(std::uint32_t{6}));
    EXPECT_EQ(*Param(*resumed, "mode"), AnalyticsValue(std::string("Hard")));
    // The value is 1 and not 0, so the pause is released before the event is sent.
    EXPECT_EQ(*Param(*resumed, "speedup"), AnalyticsValue(1.0f));
    EXPECT_EQ(std::count(order.begin(), order.end(), "continue_game"), 1) << "a double tap closes once";
}

TEST_F(PauseWindowsTests, LeavingReportsTheResumeThenSavesGivesUpAndEndsTheRunAsAnExit) {
    PauseWindow& pause = manager->Show<PauseWindow>();
    context.World().Frames(1);
    // Drops the report made on opening, so the list holds just what leaving adds.
    order.clear();
    ButtonOf(pause, "Leave").Press();
    ButtonOf(pause, "Leave").Press();
    // Comparing the whole list checks the count as well as the order: the second press adds
    // nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"continue_game", "save", "giveUp", "finish:exit"}));
}

TEST_F(PauseWindowsTests, TheLeaveButtonFollowsItsLockAtEveryTutorialStep) {
    // The lock is closed before the window is shown, because the button's first state is taken
    // from it without waiting for a tutorial step.
    context.Locks().closed = {leaveLock.get()};
    PauseWindow& pause = manager->Show<PauseWindow>();
    context.World().Frames(1);
    engine::Button& leave = ButtonOf(pause, "Leave");
    EXPECT_FALSE(leave.Interactable());
    auto& steps = context.Publisher<TutorialStepUpdated>();
    // The event acts as a prompt to look at the lock again. While that is closed the button stays
    // disabled; the first step after it opens enables the button.
    steps.Publish({});
    EXPECT_FALSE(leave.Interactable());
    context.Locks().closed.clear();
    steps.Publish({});
    EXPECT_TRUE(leave.Interactable());
    context.Locks().closed = {leaveLock.get()};
    steps.Publish({});
    EXPECT_TRUE(leave.Interactable()) << "once open, the window stops listening";
}

TEST_F(PauseWindowsTests, TheSettingsButtonShowsThePanel) {
    PauseWindow& pause = manager->Show<PauseWindow>();
    context.World().Frames(1);
    ButtonOf(pause, "Settings").Press();
    EXPECT_TRUE(pause._settingsPanel->GetObject().ActiveSelf());
    // Opening the panel does not close the window, so the pause stays.
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(PauseWindowsTests, WhileEveryStatIsAffordableTheWindowInsistsThreeTimesAndClosesAtTheFourth) {
    OfferStats({10, 20});
    // Each price is held against the whole experience by itself: 20 covers both 10 and 20,
    // although the two together cost 30.
    Experience().AddExpDirectly(20, false);
    PauseBeforeBattle& before = manager->Show<PauseBeforeBattle>();
    context.World().Frames(1);
    EXPECT_TRUE(before._tryEnterVisual->ActiveSelf());
    engine::Button& start = ButtonOf(before, "Start");
    // The pop-up is up from the first press on, while the hint leaves at the third, one press
    // before the window gives in.
    for (int press = 1; press <= 3; ++press) {
        start.Press();
        EXPECT_NE(manager->Get<PauseBeforeBattle>(), nullptr) << "press " << press;
        EXPECT_TRUE(before._popUp->GetObject().ActiveSelf()) << "press " << press;
        EXPECT_EQ(before._tryEnterVisual->ActiveSelf(), press < 3) << "press " << press;
    }
    EXPECT_EQ(TimeScale(), 0);
    start.Press();
    // The pause ends with the press itself; the manager is asked about the window after a frame
    // has run.
    EXPECT_EQ(TimeScale(), 1);
    context.World().Frames(1);
    EXPECT_EQ(manager->Get<PauseBeforeBattle>(), nullptr);
}

TEST_F(PauseWindowsTests, AnUpgradeThatLeavesAStatUnaffordableHidesTheHintAndLetsTheWindowClose) {
    auto stats = OfferStats({10, 20});
    Experience().AddExpDirectly(25, false);
    PauseBeforeBattle& before = manager->Show<PauseBeforeBattle>();
    context.World().Frames(1);
    EXPECT_TRUE(before._tryEnterVisual->ActiveSelf());
    // 25 - 10 leaves 15, enough for the price of 10 but not for 20, and one stat out of reach is
    // enough to end the insisting. The event published next makes the window judge the offer
    // again.
    ASSERT_TRUE(Experience().TrySpend(10));
    context.Publisher<StatUpgradedEvent>().Publish({});
    EXPECT_FALSE(before._tryEnterVisual->ActiveSelf());
    ButtonOf(before, "Start").Press();
    EXPECT_EQ(TimeScale(), 1) << "the first press closes";
}

// What decides the insisting: every stat on offer, not any of them.
TEST_F(PauseWindowsTests, EveryStatOnOfferMustHaveAnAffordableNextLevel) {
    auto& exp = context.Definitions().Add<GameResource>("Exp");
    auto& a = units_test::ParamDefinition(context, "A", ParamType::MaxHealth, ModificatorType::Pct, 0.1f);
    auto& b = units_test::ParamDefinition(context, "B", ParamType::Damage, ModificatorType::Pct, 0.1f);
    // A stat missing from `prices` has no next level, whereas an empty list is a price without
    // elements. The two reach the check by different routes, a null price and an empty one, and
    // both must give false.
    struct Case {
        const char* name;
        std::vector<const ParamModificatorBoosterData*> offered;
        std::map<const ParamModificatorBoosterData*, std::vector<std::uint32_t>> prices;
        float experience;
        bool expected;
    };
    // At 10 experience a price of 10 passes and 11 fails. An empty offer gives false, where a
    // plain test of all elements would give true; that is why a window with nothing on offer
    // closes at the first press.
    const std::vector<Case> cases = {
        {"both affordable", {&a, &b}, {{&a, {5}}, {&b, {10}}}, 10, true},
        {"one beyond the experience", {&a, &b}, {{&a, {5}}, {&b, {11}}}, 10, false},
        {"one at its last level", {&a, &b}, {{&a, {5}}}, 10, false},
        {"a price without elements", {&a}, {{&a, {}}}, 10, false},
        {"nothing on offer", {}, {}, 10, false},
        {"exactly the experience", {&a}, {{&a, {10}}}, 10, true},
    };
    for (const Case& c : cases) {
        // Prices and controller are made anew for each row, so experience does not add up from one
        // case to the next.
        FakeProgression prices;
        for (const auto& [stat, counts] : c.prices) {
            std::vector<PriceElement> elements;
            for (std::uint32_t count : counts) elements.emplace_back(exp, count);
            prices.prices[stat] = PriceData(elements);
        }
        levels_test::RecordingPublisher<ExperienceCountChanged> changed;
        IdleExperienceController experience(changed);
        experience.AddExpDirectly(c.experience, false);
        EXPECT_EQ(PauseBeforeBattle::CanAffordEvery(c.offered, prices, experience), c.expected) << c.name;
    }
}

}  // namespace

namespace {

// The HUD's settings button opens the pause window and is visible exactly while it is open.
TEST_F(PauseWindowsTests, TheSettingsPopUpIsVisibleWhileThePauseWindowItOpenedIsOpen) {
    engine::SceneObject& object = engine::SceneObject::Create("Settings");
    auto& popUp = object.AddComponent<PlayPausePopUp>();
    popUp._settingsButton = &AddButton(object, "Open");
    scope->Inject(popUp);
    std::vector<bool> changes;
    // Listening starts before the first press, so the list holds the complete run of changes.
    auto subscription =
        popUp.VisibilityChanged.Subscribe([&changes](bool visible) { changes.push_back(visible); });
    context.World().Frames(1);
    popUp._settingsButton->Press();
    PauseWindow* pause = manager->Get<PauseWindow>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(popUp.Visible());
    context.World().Frames(1);
    ButtonOf(*pause, "Continue").Press();
    // Visibility drops at the press that closes the window, with no frame in between.
    EXPECT_FALSE(popUp.Visible());
    // A frame passes before the button is used again, so the second press opens a window of its
    // own and adds the third entry.
    context.World().Frames(1);
    popUp._settingsButton->Press();
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true})) << "a new window, a new closing";
}

}  // namespace
