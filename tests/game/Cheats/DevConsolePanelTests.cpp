/*
 * Plays input scripts against the developer console's panel in a headless engine and checks what
 * the panel shows and runs. The fixture registers one working action and one that throws, injects
 * the console and its variables into the panel, and collects logged errors. Tests open the panel
 * with its key, tap commands by name, and compare the panel's state with the console's.
 */
#include "game/Cheats/Console/DevConsolePanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiQuery.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "tests/support/HeadlessWorld.h"

// The console's panel on a 540 x 960 screen, played as a player would: the key, then taps.
class DevConsolePanelTests : public ::testing::Test {
protected:
    DevConsolePanelTests() {
        engine::Log::SetConsoleEnabled(false);
        // The callback captures the fixture, so the destructor has to unsubscribe it before the
        // error list goes away. The destructor also turns console output back on, which is a
        // setting of the whole log.
        _log =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Error) errors.emplace_back(message);
            });
        world.Engine().GetPlatform().GetScreen().SetSize(540, 960);
        console.RegisterAction(this, "Add coins", [this] { ++coins; });
        console.RegisterAction(this, "Broken", [] { throw std::runtime_error("no coins here"); });
        engine::SceneObject& holder = engine::SceneObject::Create("DevConsole");
        panel = &holder.AddComponent<game::DevConsolePanel>();
        // The panel gets its console, variables and input before the first frame runs.
        panel->Inject(console, variables, &world.Engine().Input());
        world.Frames(1);
    }
    ~DevConsolePanelTests() override {
        engine::Log::Unsubscribe(_log);
        engine::Log::SetConsoleEnabled(true);
    }

    void Play(const std::string& script) {
        engine::Engine& engine = world.Engine();
        engine::InputScriptRunner::Options options;
        // The engine must keep running when a script ends, because the test goes on to inspect the
        // panel and may play another script.
        options.quitWhenDone = false;
        engine::InputScriptRunner runner(engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
                                         engine::InputScript::Parse(script, "case"), options);
        // The limit of 30 frames turns a script that never finishes into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 30 && !runner.Finished(); ++i) world.Frames(1);
        // An ASSERT in a helper returns from the helper alone; the calling test carries on after
        // the failure is recorded.
        ASSERT_TRUE(runner.Finished());
        EXPECT_FALSE(runner.Failed()) << runner.Failure();
    }

    testing_support::HeadlessWorld world;
    game::DevConsole console;
    game::CheatsVariables variables;
    game::DevConsolePanel* panel = nullptr;
    int coins = 0;
    std::vector<std::string> errors;

private:
    engine::Log::SubscriptionId _log = 0;
};

TEST_F(DevConsolePanelTests, TheKeyOpensAPanelOfTheCommandsAndVariablesOverEverythingAndClosesIt) {
    EXPECT_FALSE(panel->IsOpen());
    Play(
        "key backquote\nwait 1 frame\nassert-visible \"DevConsolePanel/Commands/Add coins\"\n"
        "assert-visible DevConsolePanel/Variables\ntap \"Add coins\"\ntap \"Add coins\"");
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(console.Visible());
    // One for each of the two taps, which also shows that the panel stayed open after the first.
    EXPECT_EQ(coins, 2);
    const std::vector<std::string> lines = panel->VariableLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Current Language = en");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Immortality = false"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Time scale = 1"), lines.end());

    Play("key backquote\nwait 1 frame");
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(console.Visible());
}

TEST_F(DevConsolePanelTests, AFailingCommandIsLoggedAndThePanelStaysAndListsTheCommandsOfNow) {
    Play("key backquote\nwait 1 frame\ntap Broken");
    EXPECT_TRUE(panel->IsOpen());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Console: \"Broken\" failed: no coins here");

    // Reopened, it lists what is registered then.
    console.UnregisterAllActions(this);
    console.RegisterAction(this, "Later", [] {});
    // The panel is still open from before, so the first key press closes it and the second opens
    // it again with a new list.
    Play("key backquote\nwait 1 frame\nkey backquote\nwait 1 frame");
    ASSERT_NE(panel->Panel(), nullptr);
    EXPECT_NE(engine::UiQuery::Find("DevConsolePanel/Commands/Later"), nullptr);
    EXPECT_EQ(engine::UiQuery::Find("DevConsolePanel/Commands/Broken"), nullptr);
}
