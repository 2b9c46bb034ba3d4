/*
 * Drives a HUD speed button and checks that its label, its list of speeds and the engine's time
 * scale stay in step. The fixture registers two speed sources, the pause manager, the run record
 * and the level data in a child scope; a test sets these up, then Make builds and injects the
 * button and runs a frame, and Cycle presses it. The button takes its starting speed from the
 * global time scale, so that scale carries over from one button to the next and must be set before
 * Make. The fixture puts it back to 1 at the end.
 */
#include "game/UI/Battle/HUD/SpeedUpButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ICoreTimeSpeedProvider.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;

// A speed source whose value a test can change at any time. The default of 1 adds no choice,
// because normal speed is in the list already.
class FixedSpeed final : public ICoreTimeSpeedProvider {
public:
    float Speed() const override { return speed; }
    float speed = 1;
};

class Runs final : public IRunsStatistic {
public:
    // Differs from the battle number 4 stored in the reporting test, so a report built on this
    // count would fail there.
    int GetRunsCount() const override { return 7; }
    std::int32_t GetFinishedRunsCount() const override { return 0; }
    std::int32_t GetSpeedRunsCount() const override { return 0; }
};

// A speed button of the HUD with two speed sources (a subscription and the ad speed-up), in a scope of
// the units' test root with the pause manager and the run record.
class SpeedUpButtonTests : public ::testing::Test {
protected:
    SpeedUpButtonTests() {
        // The registered objects are fixture members that tests change afterwards, such as a
        // source's speed or the panel lock, and the button works with the changed values.
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
            builder.RegisterInstance(engine::Engine::Current().Loop());
            builder.RegisterInstance(engine::Engine::Current().GetPlatform().GetPreferences());
            builder.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
            builder.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
            builder.RegisterInstance(levelData);
            builder.RegisterInstance(hudLocks);
            builder.RegisterInstance(runs).As<IRunsStatistic>();
            // Both sources go under one interface, and the button must take both into account: the
            // cases below raise one or the other.
            builder.RegisterInstance(subscription).As<ICoreTimeSpeedProvider>();
            builder.RegisterInstance(adSpeedUp).As<ICoreTimeSpeedProvider>();
        });
        levelData.Mode = LevelMode::Main;
    }
    // The button goes before the scope it was injected from. The object pointer is not cleared by
    // destruction, so a test that destroys the button must call Make again before it ends. It is
    // null only if Make was never called.
    ~SpeedUpButtonTests() override {
        if (object) engine::DestroyImmediate(*object);
        scope->Dispose();
        engine::Time::SetTimeScale(1);
    }

    SpeedUpButton& Make(float increased) {
        object = &engine::SceneObject::Create("SpeedUp");
        SpeedUpButton& button = object->AddComponent<SpeedUpButton>();
        button._increasedSpeed = increased;
        button._speedUpButton =
            &engine::SceneObject::Create("Press", &object->GetTransform()).AddComponent<engine::Button>();
        button._speedText =
            &engine::SceneObject::Create("Label", &object->GetTransform()).AddComponent<engine::Text>();
        // The press button, the label and the increased speed are set before injection and the
        // first frame, so the component finds them in place from the start.
        scope->Inject(button);
        context.World().Frames(1);
        return button;
    }
    // Returns one label more than the presses, the first being the label before any press: two
    // presses over the speeds 1, 2 and 3 give 1X, 2X, 3X.
    std::vector<std::string> Cycle(SpeedUpButton& button, int presses) {
        std::vector<std::string> labels{button._speedText->GetText()};
        for (int i = 0; i < presses; ++i) {
            button._speedUpButton->Press();
            labels.push_back(button._speedText->GetText());
        }
        return labels;
    }

    // Members are destroyed in reverse order, so the scope goes before the objects registered in
    // it, and the context goes last.
    units_test::UnitsTestContext context;
    levels_test::RecordingAnalytics analytics;
    IdleLevelDataHolder levelData;
    WaveLocksHUDConfig hudLocks;
    Runs runs;
    FixedSpeed subscription;
    FixedSpeed adSpeedUp;
    std::unique_ptr<engine::Container> scope;
    engine::SceneObject* object = nullptr;
};

TEST_F(SpeedUpButtonTests, PressesCycleTheOfferedSpeedsAscendingWithoutRepeats) {
    struct Case {
        const char* name;
        float increased;
        float subscription;
        float adSpeedUp;
        std::vector<std::string> labels;
    };
    // The labels are normal speed, the button's own speed and the two sources, sorted and without
    // repeats. An own speed of 3 with a subscription of 3 gives 1X, 3X and then 1X again.
    const std::vector<Case> cases = {
        {"its own speed only", 2, 1, 1, {"1X", "2X", "1X"}},
        {"a faster pass", 2, 3, 1, {"1X", "2X", "3X", "1X"}},
        {"the pass at its own speed", 3, 3, 1, {"1X", "3X", "1X"}},
        {"a fractional speed and the ad speed-up", 1.5f, 1, 4, {"1X", "1.5X", "4X", "1X"}},
    };
    for (const Case& c : cases) {
        // Needed before Make, or the new button could start at a speed left by the previous case.
        engine::Time::SetTimeScale(1);
        subscription.speed = c.subscription;
        adSpeedUp.speed = c.adSpeedUp;
        if (object) engine::DestroyImmediate(*object);
        SpeedUpButton& button = Make(c.increased);
        // Four expected labels take three presses, the last of which wraps back to normal speed.
        EXPECT_EQ(Cycle(button, static_cast<int>(c.labels.size()) - 1), c.labels) << c.name;
        EXPECT_EQ(engine::Time::TimeScale(), 1.0) << c.name;
    }
}

TEST_F(SpeedUpButtonTests, TheBattleStartsAtTheSpeedTheGameWasLeftAtWhenStillOffered) {
    engine::Time::SetTimeScale(2);
    SpeedUpButton& button = Make(2);
    // The offered speeds are 1 and 2, so a scale of 2 is found at index 1.
    EXPECT_EQ(button.CurrentSpeedIndex(), 1);
    EXPECT_EQ(button._speedText->GetText(), "2X");
    engine::DestroyImmediate(*object);
    // A scale of 5 is not among the offered 1 and 2, so the button falls back to normal speed and
    // sets the scale to 1 itself.
    engine::Time::SetTimeScale(5);
    SpeedUpButton& other = Make(2);
    EXPECT_EQ(other.CurrentSpeed(), 1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
}

TEST_F(SpeedUpButtonTests, APressDuringAPauseChangesTheLabelAndTheSpeedTheResumeRestores) {
    SpeedUpButton& button = Make(2);
    auto& pause = scope->Resolve<PauseManager>();
    pause.Pause(true);
    // The press moves the choice from 1 to 2 at once, while the scale stays 0; the new speed
    // reaches the clock only when the pause ends.
    button._speedUpButton->Press();
    EXPECT_EQ(button._speedText->GetText(), "2X");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    pause.Pause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 2.0);
}

TEST_F(SpeedUpButtonTests, ASpeedSourceEndingKeepsTheScaleUntilThePressWhichWrapsToNormal) {
    subscription.speed = 3;
    SpeedUpButton& button = Make(2);
    // Two presses go from 1 over 2 to 3, the last place in the list.
    Cycle(button, 2);
    ASSERT_EQ(engine::Time::TimeScale(), 3.0);
    subscription.speed = 1;
    button.SetPossibleSpeed();
    EXPECT_EQ(button.PossibleSpeed(), (std::vector<float>{1, 2}));
    EXPECT_EQ(button.CurrentSpeed(), 1.0f) << "never read past the list";
    EXPECT_EQ(engine::Time::TimeScale(), 3.0);
    // The list has shrunk to 1 and 2 while the choice stood in third place. The press gives 1X and
    // not 2X, so it counts as leaving the end of the list, not its first entry.
    button._speedUpButton->Press();
    EXPECT_EQ(button._speedText->GetText(), "1X");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
}

TEST_F(SpeedUpButtonTests, EachPressIsReportedWithTheRunAndTheNewSpeed) {
    SpeedUpButton& button = Make(2);
    scope->Resolve<BattleRunData>().StartWaveNumber = 3;
    // The stored battle number, not the runs count (7).
    Level::SetBattleNumber(scope->Resolve<engine::Preferences>(), 4);
    // Events sent while the button was being set up must not count towards the single one expected
    // from the press.
    analytics.events.clear();
    button._speedUpButton->Press();
    ASSERT_EQ(analytics.events.size(), 1u);
    const auto& sent = analytics.events[0];
    EXPECT_EQ(sent.name, "CoreSpeedChanged");
    EXPECT_EQ(sent.networks, AnalyticsNetworkType::DefaultNetworks);
    const std::vector<std::pair<std::string, AnalyticsValue>> expected = {
        {"BattleNumber", AnalyticsValue(4)},
        {"Mode", AnalyticsValue(AnalyticsEnum{"Main"})},
        {"Wave", AnalyticsValue(3)},
        {"Speed", AnalyticsValue(2.0f)}};
    // Comparing the vectors checks the order of the parameters as well as their names and values.
    EXPECT_EQ(sent.parameters, expected);
}

TEST_F(SpeedUpButtonTests, AClosedPanelLockHidesTheButtonForTheBattle) {
    auto lock = std::make_shared<ByCompletedWavesLock>();
    hudLocks.LockSpeedupPanel = lock;
    // The test locks are told apart by address, so this must be the same object the configuration
    // holds.
    context.Locks().closed = {lock.get()};
    engine::Time::SetTimeScale(2);
    SpeedUpButton& button = Make(2);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 2.0) << "a hidden button sets no speed";
    // A scale of 2 would be on offer if the panel were open; here the list stays empty and the
    // scale is left as it was.
    EXPECT_TRUE(button.PossibleSpeed().empty());
}

TEST_F(SpeedUpButtonTests, DisablingResetsTheIndexAndHidesEnablingShowsAndAppliesTheSpeed) {
    SpeedUpButton& button = Make(2);
    button._speedUpButton->Press();
    button.Disable();
    EXPECT_EQ(button.CurrentSpeedIndex(), 0);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 2.0) << "the caller sets its own speed";
    button.Enable();
    EXPECT_TRUE(object->ActiveSelf());
    // Disabling had already put the index back to 0, so enabling applies normal speed rather than
    // the 2X chosen before.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(button._speedText->GetText(), "1X");
}

}  // namespace
