/*
 * Checks which window reacts to Escape. The fixture puts a UiBackKey on the windows manager's own
 * object, and a scripted key press travels through the engine's input and frames to reach it. The
 * top window is hidden unless it implements IBackButtonHandler, in which case it decides for
 * itself. With two managers, the one drawn on top takes the key.
 */
#include "game/Core/App/UI/UiBackKey.h"

#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

namespace back_key_tests {

// Has no handler for the back key, so a press hides it.
class PlainWindow : public engine::Component, public game::IUiWindow<PlainWindow> {
public:
    engine::Component& WindowComponent() override { return *this; }
};

// Handles the back key itself, as the battle's HUD does.
class HandlingWindow : public engine::Component,
                       public game::IUiWindow<HandlingWindow>,
                       public game::IBackButtonHandler {
public:
    engine::Component& WindowComponent() override { return *this; }
    // Counts the press and leaves the window open, which lets the test tell handling from hiding.
    void HandleBackButton() override { ++backs; }
    int backs = 0;
};

}  // namespace back_key_tests

using namespace back_key_tests;

class UiBackKeyTests : public ::testing::Test {
protected:
    UiBackKeyTests() {
        ui.AddWindowTemplate<PlainWindow>("PlainWindow");
        ui.AddWindowTemplate<HandlingWindow>("HandlingWindow");
        key = &ui.Manager().GetObject().AddComponent<game::UiBackKey>();
        key->Inject(&ui.World().Engine().Input(), &ui.World().Engine().Ui());
    }
    // As a script's "key escape" presses it.
    void PressEscape() {
        engine::InputScriptRunner::Options options;
        // The engine has to go on after the script, since one test presses the key several times.
        options.quitWhenDone = false;
        engine::Engine& engine = ui.World().Engine();
        engine::InputScriptRunner runner(engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
                                         engine::InputScript::Parse("key escape"), options);
        // The runner must stay alive while the frames play its script; two frames are enough for
        // this single line.
        ui.Frames(2);
        ASSERT_TRUE(runner.Finished());
        ASSERT_FALSE(runner.Failed()) << runner.Failure();
    }

    ui_test_support::UiWorld ui;
    // Belongs to the manager's object; the fixture only points to it.
    game::UiBackKey* key = nullptr;
};

TEST_F(UiBackKeyTests, EscapeHidesTheTopWindowOrLetsItHandleTheKey) {
    // Shown first, so the plain window lies above it and takes the first press. The second press
    // then reaches this one.
    HandlingWindow& handling = ui.Manager().Show<HandlingWindow>();
    PlainWindow& plain = ui.Manager().Show<PlainWindow>();
    ui.Frames(1);
    PressEscape();
    EXPECT_FALSE(plain.GetObject().ActiveSelf());
    EXPECT_EQ(handling.backs, 0);
    PressEscape();
    EXPECT_EQ(handling.backs, 1);
    EXPECT_TRUE(handling.GetObject().ActiveSelf());
    // Nothing open: nothing happens.
    ui.Manager().HideAll();
    PressEscape();
    EXPECT_EQ(handling.backs, 1);
}

TEST_F(UiBackKeyTests, OfTwoManagersTheOneDrawnOnTopTakesTheKey) {
    PlainWindow& under = ui.Manager().Show<PlainWindow>();
    game::UiWindowsManager& second = ui_test_support::MakeWindowsManager("SecondManager");
    ui.Scope().Inject(second);
    second.GetObject().AddComponent<game::UiBackKey>().Inject(&ui.World().Engine().Input(),
                                                              &ui.World().Engine().Ui());
    PlainWindow& over = second.Show<PlainWindow>();
    ui.Frames(1);
    PressEscape();
    EXPECT_FALSE(over.GetObject().ActiveSelf());
    EXPECT_TRUE(under.GetObject().ActiveSelf());
    // The first manager still has an open window and the second has none, yet the first key
    // declines: the order of the canvases decides.
    EXPECT_FALSE(key->HandleBack()) << "the second manager's canvas is drawn above the first's";
}
