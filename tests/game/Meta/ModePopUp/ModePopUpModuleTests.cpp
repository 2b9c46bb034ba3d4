/*
 * Drives the mode pop-up module through a hand-stepped UI world and checks when a level mode is
 * announced and when it counts as seen. ShouldShow does more than answer: once the lock is open it
 * also writes an entry for the mode into the saved state, which is why the tests call it before
 * ShowPopUp. The entry's IsShown flag turns true after the window's button is pressed, so a
 * cancelled wait leaves the mode to be announced again. Frames are stepped between an action and
 * its check because the flow runs as a task.
 */
#include "game/Meta/ModePopUp/ModePopUpModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Button.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Meta/ModePopUp/ModePopUpWindow.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

namespace game {
namespace {

// Every lock open, or every lock closed.
class SwitchedLocks final : public ILocksResolver {
public:
    // The lock argument is ignored, so one flag opens or closes whatever the module asks about,
    // and a test starts with it closed.
    bool IsUnlocked(const Lock*) override { return open; }
    bool open = false;
};

// The module over a record of its own, and a window manager that knows the hard mode's template.
class ModePopUpModuleTests : public ::testing::Test {
protected:
    ModePopUpModuleTests() {
        ui.AddWindowTemplate<ModePopUpWindow>("ModePopUp_Hard", [](ModePopUpWindow& window) {
            window._button =
                &ui_test_support::UiWorld::Child(window.GetObject(), "Button").AddComponent<engine::Button>();
        });
    }
    ModePopUpWindow* Shown() { return ui.Manager().Get<ModePopUpWindow>(); }

    ui_test_support::UiWorld ui;
    // The lazy state below reads its record from this container, so the container has to be
    // declared first: members are built in this order and destroyed in reverse.
    std::unique_ptr<engine::Container> stateScope = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<ModePopUpState>());
        return builder.Build();
    }();
    LazyState<ModePopUpState> state{*stateScope};
    SwitchedLocks locks;
    HardModeConfig hardMode;
    ModePopUpModule module{state, locks, hardMode};
};

TEST_F(ModePopUpModuleTests, ALockedHardModeIsNeitherAnnouncedNorRecorded) {
    EXPECT_FALSE(module.ShouldShow());
    EXPECT_TRUE(module.State().Data.empty());
    EXPECT_EQ(module.GetPopUpModeToShow(), LevelMode::None);
}

TEST_F(ModePopUpModuleTests, TheCheckRecordsTheHardModeWhenItsLockOpensAndAnnouncesIt) {
    locks.open = true;
    EXPECT_TRUE(module.ShouldShow());
    ASSERT_EQ(module.State().Data.size(), 1u);
    // Recording and showing are separate facts: the entry exists from the first check, while
    // IsShown stays false until the player closes the window.
    EXPECT_FALSE(module.State().Data.at(LevelMode::Hard).IsShown);
    EXPECT_TRUE(module.State().IsChanged());
    EXPECT_EQ(module.GetPopUpModeToShow(), LevelMode::Hard);
    EXPECT_EQ(ModePopUpModule::GetPrefabName(LevelMode::Hard), "ModePopUp_Hard");
    EXPECT_EQ(ModePopUpModule::GetPrefabName(LevelMode::GoldRush), "");
}

TEST_F(ModePopUpModuleTests, ClosingTheAnnouncementMarksTheModeForGoodEvenWhenTheLockClosesAgain) {
    locks.open = true;
    ASSERT_TRUE(module.ShouldShow());
    engine::CancellationTokenSource visit;
    engine::Task<void> flow = module.ShowPopUp(ui.Manager(), visit.Token());
    ui.Frames(2);
    ModePopUpWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetObject().Name(), "ModePopUp_Hard(Clone)");
    EXPECT_TRUE(window->IsShown().Value());
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_FALSE(module.State().Data.at(LevelMode::Hard).IsShown);
    window->_button.Get()->OnClick().Invoke();
    ui.Frames(2);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(module.State().Data.at(LevelMode::Hard).IsShown);
    EXPECT_FALSE(module.ShouldShow());
    // The entry is already marked as shown, so closing the lock must neither remove it nor make
    // the mode new again.
    locks.open = false;
    EXPECT_FALSE(module.ShouldShow());
    EXPECT_EQ(module.State().Data.size(), 1u);
}

TEST_F(ModePopUpModuleTests, ACancelledWaitLeavesTheAnnouncementForALaterVisit) {
    locks.open = true;
    ASSERT_TRUE(module.ShouldShow());
    engine::CancellationTokenSource visit;
    engine::Task<void> flow = module.ShowPopUp(ui.Manager(), visit.Token());
    ui.Frames(2);
    visit.Cancel();
    ui.Frames(2);
    EXPECT_TRUE(flow.IsCanceled());
    // Cancelling ends the task without the mark, so the next check still answers true.
    EXPECT_FALSE(module.State().Data.at(LevelMode::Hard).IsShown);
    EXPECT_TRUE(module.ShouldShow());
}

}  // namespace
}  // namespace game
