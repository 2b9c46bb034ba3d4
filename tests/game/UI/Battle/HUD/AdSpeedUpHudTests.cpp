/*
 * Tests how the ad speed-up shows in the battle HUD: activating the module hides the offer button,
 * swaps the normal speed button for a timed one and raises the engine's time scale. Two clocks are
 * in play. The speed-up's remaining time follows the test's own time provider, moved by Advance,
 * while World().Seconds and Frames step the engine, on whose real time the offer comes back. To
 * end a speed-up, a test moves the first clock and then runs frames so that the buttons notice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpConfig.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/UI/Battle/HUD/AdSpeedUpButton.h"
#include "game/UI/Battle/HUD/SpeedUpButton.h"
#include "game/UI/Battle/HUD/TimedSpeedUpButton.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

namespace {

using namespace game;

class AdSpeedUpHudRuns final : public IRunsStatistic {
public:
    int GetRunsCount() const override { return 3; }
    std::int32_t GetFinishedRunsCount() const override { return 0; }
    std::int32_t GetSpeedRunsCount() const override { return 0; }
};

// The HUD's speed-up pieces over the ad speed-up module (ten seconds at 3X, twice a day) on a clock the
// test moves: the offer button, and the timed speed button standing in for the normal one (2X).
class AdSpeedUpHudTests : public ::testing::Test {
protected:
    // The config is filled in before the module is resolved, so the module is built with its final
    // duration, speed, limit and lock.
    AdSpeedUpHudTests() {
        config.Duration = SerializedTime(10);
        config.SpeedUpValue = 3;
        config.UsagesLimit = 2;
        // The test keeps a pointer of its own to the lock, because closing it in context.Locks()
        // goes by this address.
        lock = std::make_shared<ByCompletedWavesLock>();
        config.Locks = {lock};
        manager = &ui_test_support::MakeWindowsManager();
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& b) {
            b.RegisterInstance(*manager);
            b.RegisterInstance(analytics).As<IAnalyticsProvider>();
            b.RegisterInstance(engine::Engine::Current().Loop());
            b.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
            b.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
            b.RegisterInstance(levelData);
            b.RegisterInstance(hudLocks);
            b.RegisterInstance(runs).As<IRunsStatistic>();
            b.RegisterInstance(state);
            b.RegisterInstance(config);
            // The module's source of time, so the activation's ten seconds pass when Advance says
            // so and not with the frames.
            b.RegisterInstance(time).As<ITimeProvider>();
            b.Register<LazyState<AdSpeedUpState>>(engine::Lifespan::Singleton).AsSelf();
            b.Register<AdSpeedUpModule>(engine::Lifespan::Singleton).AsSelf().AsInterfaces();
        });
        module = &scope->Resolve<AdSpeedUpModule>();
        levelData.Mode = LevelMode::Main;
    }
    ~AdSpeedUpHudTests() override {
        // The buttons and the manager go before the scope, whose objects the buttons were injected
        // with. The time scale is reset last, so nothing the teardown does to it reaches the next
        // test.
        engine::DestroyImmediate(hud);
        engine::DestroyImmediate(manager->GetObject());
        scope->Dispose();
        engine::Time::SetTimeScale(1);
    }
    static engine::Text& Label(engine::SceneObject& parent, const std::string& name) {
        return engine::SceneObject::Create(name, &parent.GetTransform()).AddComponent<engine::Text>();
    }
    // The offer button, the normal speed button and the timed one, started.
    void MakeHud() {
        // The HUD is not made in the constructor, so a test can first activate the module or close
        // its lock. Fields are wired before the injection and before the first frame.
        engine::SceneObject& offerObject = engine::SceneObject::Create("AdSpeedUp", &hud.GetTransform());
        offer = &offerObject.AddComponent<AdSpeedUpButton>();
        engine::SceneObject& normalObject = engine::SceneObject::Create("SpeedUpButton", &hud.GetTransform());
        normal = &normalObject.AddComponent<SpeedUpButton>();
        normal->_speedUpButton = &engine::SceneObject::Create("Press", &normalObject.GetTransform())
                                      .AddComponent<engine::Button>();
        normal->_speedText = &Label(normalObject, "Label");
        engine::SceneObject& timedObject =
            engine::SceneObject::Create("TimedSpeedUpButton", &hud.GetTransform());
        timed = &timedObject.AddComponent<TimedSpeedUpButton>();
        timed->_speedUpButton =
            &engine::SceneObject::Create("Press", &timedObject.GetTransform()).AddComponent<engine::Button>();
        timed->_speedText = &Label(timedObject, "Label");
        timed->_timer = &Label(timedObject, "Timer");
        // Names the button to be replaced, which is hidden while the speed-up runs and shown again
        // afterwards.
        timed->_normalSpeedUpButton = normal;
        scope->Inject(*offer);
        scope->Inject(*normal);
        timed->InjectFrom(*scope);
        // Taken before the first frame, from which on the buttons may remove themselves.
        offerLeft = offer;
        timedLeft = timed;
        context.World().Frames(1);
    }
    // Moves the module's clock alone. No frame runs here, so the labels keep their old text until
    // the next one.
    void Advance(double seconds) { time.Now = time.Now + engine::TimeSpan::FromSeconds(seconds); }

    units_test::UnitsTestContext context;
    levels_test::RecordingAnalytics analytics;
    IdleLevelDataHolder levelData;
    WaveLocksHUDConfig hudLocks;
    AdSpeedUpHudRuns runs;
    AdSpeedUpState state;
    AdSpeedUpConfig config;
    std::shared_ptr<ByCompletedWavesLock> lock;
    meta_test_support::FakeTimeProvider time;
    // Declared after the members registered in it by instance, so it is destroyed before them.
    std::unique_ptr<engine::Container> scope;
    AdSpeedUpModule* module = nullptr;
    UiWindowsManager* manager = nullptr;
    // Created before the constructor body runs. MakeHud hangs the buttons under it, so destroying
    // this object takes them along.
    engine::SceneObject& hud = engine::SceneObject::Create("Hud");
    AdSpeedUpButton* offer = nullptr;
    SpeedUpButton* normal = nullptr;
    TimedSpeedUpButton* timed = nullptr;
    // Emptied when the buttons remove themselves.
    engine::Ref<AdSpeedUpButton> offerLeft;
    engine::Ref<TimedSpeedUpButton> timedLeft;
};

TEST_F(AdSpeedUpHudTests, AnActivationSwapsInTheTimedButtonAtTheHighestSpeedAndHidesTheOffer) {
    MakeHud();
    EXPECT_TRUE(offer->GetObject().ActiveSelf());
    EXPECT_FALSE(timed->GetObject().ActiveSelf()) << "no speed-up runs";
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 1);
    // No frame is run before the checks below: the swap and the new time scale take effect within
    // Activate.
    module->Activate();
    EXPECT_FALSE(offer->GetObject().ActiveSelf());
    EXPECT_TRUE(timed->GetObject().ActiveSelf());
    EXPECT_FALSE(normal->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 3);
    EXPECT_EQ(timed->_speedText->GetText(), "3X");
    EXPECT_EQ(timed->_timer->GetText(), "00:10");
    // 10 - 3.4 leaves 6.6 seconds, shown as 7, so the fraction is not simply cut off.
    Advance(3.4);
    context.World().Frames(1);
    EXPECT_EQ(timed->_timer->GetText(), "00:07") << "the time left in whole seconds";
}

TEST_F(AdSpeedUpHudTests, WhenTheTimeIsUpTheNormalButtonTakesOverAndTheOfferComesBackOnRealTime) {
    MakeHud();
    module->Activate();
    // A pause holds neither the speed-up's end nor the offer's return.
    engine::Time::SetTimeScale(0);
    // The module's clock stands still through these frames: the offer stays hidden at 9 seconds
    // and is back by 10.5, although by that clock no time has passed.
    context.World().Seconds(9);
    EXPECT_FALSE(offer->GetObject().ActiveSelf());
    context.World().Seconds(1.5);
    EXPECT_TRUE(offer->GetObject().ActiveSelf());
    // Puts back the activation's own scale after the pause, before the end of the speed-up is
    // tested.
    engine::Time::SetTimeScale(3);
    // Now the module's clock passes the ten seconds, and the frames after it let the buttons
    // change places.
    Advance(10.5);
    context.World().Frames(2);
    EXPECT_FALSE(timed->GetObject().ActiveSelf());
    EXPECT_TRUE(normal->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(module->Speed(), 1);
    EXPECT_EQ(normal->_speedText->GetText(), "1X");
}

TEST_F(AdSpeedUpHudTests, ABattleStartedDuringAnActivationRunsAtItsSpeedAtOnce) {
    module->Activate();
    // Four of the ten seconds are gone before the HUD exists, so its buttons start in the middle
    // of the speed-up and show the remaining 6.
    Advance(4);
    MakeHud();
    EXPECT_FALSE(offer->GetObject().ActiveSelf());
    EXPECT_TRUE(timed->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 3);
    EXPECT_EQ(timed->_timer->GetText(), "00:06");
}

TEST_F(AdSpeedUpHudTests, WithoutTheSpeedUpBothButtonsRemoveThemselves) {
    // Closed before the buttons are made, so they find the speed-up locked from their start.
    context.Locks().closed.insert(lock.get());
    MakeHud();
    context.World().Frames(1);
    // The references are asked, because `offer` and `timed` would now point at destroyed buttons.
    EXPECT_FALSE(offerLeft.Get());
    EXPECT_FALSE(timedLeft.Get());
    EXPECT_TRUE(normal->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
