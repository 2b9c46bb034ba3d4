/*
 * Follows input scripts from text to effect: InputScript turns lines into steps or into an error
 * that names file and line, and InputScriptRunner plays the steps frame by frame on a headless
 * engine. The parsing tests need no engine. The run tests load a button scene, start a runner,
 * advance frames until it has finished and then look at clicks, drag events, logged errors, the
 * failure text and the exit code. Script points count y from the bottom of the screen, while
 * window events count it from the top.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace input_script_tests {

// Records the drag events and clicks its object receives.
class DragRecorder : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerClickHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("BeginDrag"); }
    void OnDrag(PointerEventData&) override {
        // Joins a run of moves into one entry, so the expected list does not depend on how many
        // frames a drag takes.
        if (events.empty() || events.back() != "Drag") events.push_back("Drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("EndDrag"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("Click"); }
};

}  // namespace input_script_tests

TEST(InputScriptTests, LinesReadIntoSteps) {
    const InputScript script = InputScript::Parse(
        "# a comment\n"
        "tap Canvas/Menu/Play   # after a step\n"
        "\n"
        "tap \"Play \\\"Now\\\"\"\r\n"
        "tap 540 960.5\n"
        "tap \"10\"\n"
        "drag 1 2 3 4\n"
        "drag 1 2 3 4 0.5\n"
        "wait 1 frame\n"
        "wait 2.5 seconds\n"
        "wait 0 s\n"
        "assert-shown Window\n"
        "console \"Set health\"\n"
        "console \"Target Health %\" 0\n"
        "assert-visible Menu/Play\n"
        "wait-visible Menu/Play 3\n"
        "screenshot hub-1\n"
        "screenshot Hub.png",
        "demo.txt");
    using Kind = InputScriptStep::Kind;
    const auto& steps = script.Steps();
    ASSERT_EQ(steps.size(), 16u);
    EXPECT_EQ(script.Name(), "demo.txt");
    EXPECT_EQ(steps[0].kind, Kind::TapObject);
    EXPECT_EQ(steps[0].object, "Canvas/Menu/Play");
    EXPECT_EQ(steps[0].line, 2);
    // Inside quotes a backslash keeps the next quote as part of the name, and the carriage return
    // before the line end is dropped.
    EXPECT_EQ(steps[1].object, "Play \"Now\"");
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[2].kind, Kind::TapPoint);
    EXPECT_EQ(steps[2].from, Vector2(540, 960.5f));
    EXPECT_EQ(steps[3].kind, Kind::TapObject);  // a quoted number is a name
    EXPECT_EQ(steps[4].kind, Kind::Drag);
    EXPECT_EQ(steps[4].to, Vector2(3, 4));
    // The time used when a drag gives none; the next step sets its own.
    EXPECT_EQ(steps[4].seconds, 0.25);
    EXPECT_EQ(steps[5].seconds, 0.5);
    // Singular and plural units both read, as does the short "s" of step 8, where a wait of 0 is
    // accepted too.
    EXPECT_EQ(steps[6].kind, Kind::WaitFrames);
    EXPECT_EQ(steps[6].frames, 1);
    EXPECT_EQ(steps[7].kind, Kind::WaitSeconds);
    EXPECT_EQ(steps[7].seconds, 2.5);
    EXPECT_EQ(steps[9].kind, Kind::AssertShown);
    EXPECT_EQ(steps[9].line, 12);
    EXPECT_EQ(steps[10].kind, Kind::Console);
    EXPECT_EQ(steps[10].object, "Set health");
    // Tells an action from a variable. The value stays text, so "0" is a value and not the lack of
    // one.
    EXPECT_FALSE(steps[10].hasValue);
    EXPECT_EQ(steps[11].object, "Target Health %");
    EXPECT_TRUE(steps[11].hasValue);
    EXPECT_EQ(steps[11].text, "0");
    EXPECT_EQ(steps[12].kind, Kind::AssertVisible);
    EXPECT_EQ(steps[12].object, "Menu/Play");
    EXPECT_EQ(steps[13].kind, Kind::WaitVisible);
    EXPECT_EQ(steps[13].seconds, 3);
    EXPECT_EQ(steps[14].kind, Kind::Screenshot);
    // The ending .png is added when the name lacks it, and the next step shows that a name that
    // has it is left as it is.
    EXPECT_EQ(steps[14].object, "hub-1.png");
    EXPECT_EQ(steps[15].object, "Hub.png");
}

TEST(InputScriptTests, ALineThatCannotBeReadIsReportedWithItsNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text fails for one reason, and the order of the checks shows in the messages. "drag 1 2
    // 3" has too few words and gets the usage line, while "drag 1 2 3 x" has enough and is told
    // which word is not a number. "nan" does not pass as a number, so "tap nan 4" is neither an
    // object nor a point.
    const Case cases[] = {
        {"wait 1 frame\ntapp Play", "s.txt:2: unknown command \"tapp\""},
        {"tap", "s.txt:1: tap takes an object (tap NAME) or a screen point (tap X Y)"},
        {"tap 1 two", "s.txt:1: tap takes an object (tap NAME) or a screen point (tap X Y)"},
        {"tap \"Play", "s.txt:1: a quotation is not closed"},
        {"\n\nwait 2 fortnights", "s.txt:3: unknown unit \"fortnights\" (frames or seconds)"},
        {"wait 1.5 frames", "s.txt:1: a count of frames must be a whole number"},
        {"wait -1 seconds", "s.txt:1: a wait cannot be negative"},
        {"wait soon", "s.txt:1: wait takes a count and a unit: wait N frames, or wait S seconds"},
        {"drag 1 2 3", "s.txt:1: drag takes two points and an optional time: drag X1 Y1 X2 Y2 [SECONDS]"},
        {"drag 1 2 3 x", "s.txt:1: expected a number, got \"x\""},
        {"drag 1 2 3 4 0", "s.txt:1: the time of a drag must be more than 0 seconds"},
        {"assert-shown", "s.txt:1: assert-shown takes one object"},
        {"wait-shown Menu", "s.txt:1: wait-shown takes one object and the most seconds it waits"},
        {"wait-shown Menu 0", "s.txt:1: the longest wait for an object must be more than 0 seconds"},
        {"wait-shown Menu soon", "s.txt:1: expected a time in seconds, got \"soon\""},
        {"\"tap\" Play", "s.txt:1: a line must start with a command, not a quoted name"},
        {"tap nan 4", "s.txt:1: tap takes an object (tap NAME) or a screen point (tap X Y)"},
        {"type", "s.txt:1: type takes one text (quote it when it has blanks)"},
        {"type \"\"", "s.txt:1: type takes a text that is not empty"},
        {"key enter", "s.txt:1: unknown key \"enter\" (return, escape, backspace, tab, space or backquote)"},
        {"console", "s.txt:1: console takes an action, or a variable and its value: console NAME [VALUE]"},
        {"console a b c",
         "s.txt:1: console takes an action, or a variable and its value: console NAME [VALUE]"},
        {"console \"\"", "s.txt:1: console names no action or variable"},
        {"assert-visible", "s.txt:1: assert-visible takes one object"},
        {"wait-visible Menu", "s.txt:1: wait-visible takes one object and the most seconds it waits"},
        {"wait-visible Menu -1", "s.txt:1: the longest wait for an object must be more than 0 seconds"},
        {"screenshot", "s.txt:1: screenshot takes one name: screenshot NAME"},
        {"screenshot a b", "s.txt:1: screenshot takes one name: screenshot NAME"},
        // The name never leaves the pictures' folder.
        {"screenshot ../up",
         "s.txt:1: a screenshot's name takes letters, digits, '-', '_' and '.' (not first), at most 100, got "
         "\"../up\""},
        {"screenshot /tmp/x",
         "s.txt:1: a screenshot's name takes letters, digits, '-', '_' and '.' (not "
         "first), at most 100, got \"/tmp/x\""},
        {"screenshot .hidden",
         "s.txt:1: a screenshot's name takes letters, digits, '-', '_' and '.' (not "
         "first), at most 100, got \".hidden\""},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s.txt");
            // Reached only when Parse accepted the text; the loop then goes on with the next case.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const FormatException& e) {
            // Compares the whole message, so a change of wording in the parser has to be made here
            // too.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A file that is not there has no line to report, so this is a different exception from the
    // one for unreadable text.
    EXPECT_THROW(InputScript::Load(testing_support::SourceRoot() / "tests/data/input/missing.txt"),
                 FileNotFoundException);
}

// A script plays the steps of the scripts it includes in place, each named by its own file in messages;
// a loop, a missing file and a text read from no file are refused.
TEST(InputScriptTests, IncludedScriptsPlayInPlace) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "shared");
    // The inner include names close.txt without a folder: it is looked up beside the script that
    // includes it, in shared, and not beside main.txt.
    File::WriteAllText(folder.Path() / "shared/pop-ups.txt", "wait 2 frames\ninclude close.txt\n");
    File::WriteAllText(folder.Path() / "shared/close.txt", "# closes it\ntap Close\n");
    File::WriteAllText(folder.Path() / "main.txt", "tap Play\ninclude shared/pop-ups.txt\nwait 1 second\n");
    const InputScript script = InputScript::Load(folder.Path() / "main.txt");
    // Play from main.txt, the wait from pop-ups.txt, Close from close.txt, then the last wait of
    // main.txt: the include lines leave no steps of their own.
    ASSERT_EQ(script.Steps().size(), 4u);
    EXPECT_EQ(script.Steps()[0].object, "Play");
    EXPECT_EQ(script.Steps()[1].kind, InputScriptStep::Kind::WaitFrames);
    EXPECT_EQ(script.Steps()[1].file, (folder.Path() / "shared/pop-ups.txt").string());
    EXPECT_EQ(script.Steps()[2].object, "Close");
    // Counted within close.txt, whose first line is a comment.
    EXPECT_EQ(script.Steps()[2].line, 2);
    EXPECT_EQ(script.Steps()[2].file, (folder.Path() / "shared/close.txt").string());
    EXPECT_EQ(script.Steps()[3].kind, InputScriptStep::Kind::WaitSeconds);
    // Steps of the outermost script carry no file; a filled one marks a step that came through an
    // include.
    EXPECT_TRUE(script.Steps()[3].file.empty());

    // Includes itself. The expected error is the limit on depth, so a long chain without a loop
    // would meet the same limit.
    File::WriteAllText(folder.Path() / "loop.txt", "include loop.txt\n");
    File::WriteAllText(folder.Path() / "missing.txt", "tap Play\ninclude nowhere.txt\n");
    // The fault sits in the included script, so the message has to start with shared/bad.txt and
    // not with this file.
    File::WriteAllText(folder.Path() / "bad-inner.txt", "include shared/bad.txt\n");
    File::WriteAllText(folder.Path() / "shared/bad.txt", "tap\n");
    struct Case {
        const char* file;
        // A std::string and not a const char* as in the field above, because it is put together
        // from the temporary folder's path at run time.
        std::string starts;
    };
    const Case cases[] = {
        {"loop.txt", (folder.Path() / "loop.txt").string() + ":1: include goes deeper than 8 scripts"},
        {"missing.txt", (folder.Path() / "missing.txt").string() + ":2: include cannot read "},
        {"bad-inner.txt", (folder.Path() / "shared/bad.txt").string() + ":1: "},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Load(folder.Path() / c.file);
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const FormatException& e) {
            // Compares the beginning alone, up to where each case's text stops; what follows is
            // not fixed here.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.starts)) << e.what();
        }
    }
    EXPECT_THROW(InputScript::Parse("include pop-ups.txt\n"), FormatException);
}

// A headless engine on a 1000 x 2000 screen with the button scene of tests/data/input loaded.
class InputScriptRunTests : public testing::Test {
protected:
    InputScriptRunTests() {
        Log::SetConsoleEnabled(false);
        // Subscribed before the scene is loaded, so errors from loading are collected too. Other
        // log types are ignored, and the tests can ask for an empty list.
        _errors = Log::Subscribe([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error) errors.emplace_back(message);
        });
        // The coordinates in scripts and expected messages, such as the centre (500, 400), hold
        // for this size.
        world.Engine().GetPlatform().GetScreen().SetSize(1000, 2000);
        world.Engine().Assets().AddSource(
            std::make_unique<ContentFolderSource>(testing_support::SourceRoot() / "tests/data/input"));
        world.Engine().Scenes().LoadScene("ButtonScene");
        // Runs a frame so that the loaded scene is up before a test looks for its objects.
        world.Frames(1);
    }
    ~InputScriptRunTests() override {
        // The handler writes to errors. Members are destroyed in reverse order, so errors goes
        // before world, and a message logged during the engine's teardown would otherwise reach a
        // dead vector.
        Log::Unsubscribe(_errors);
        Log::SetConsoleEnabled(true);
    }

    // The runner takes the loop and the input by way of world, so it has to end before the fixture
    // does. The tests never step it directly: it moves on when world runs frames.
    std::unique_ptr<InputScriptRunner> Start(InputScript script, InputScriptRunner::Options options = {}) {
        return std::make_unique<InputScriptRunner>(world.Loop(), world.Engine().Input(),
                                                   world.Engine().GetPlatform().GetScreen(),
                                                   std::move(script), std::move(options));
    }
    // Runs frames until the runner is finished (at most `limit`).
    void RunToEnd(const InputScriptRunner& runner, int limit = 200) {
        // The limit keeps a script that never ends from hanging the test. At 60 frames a second,
        // 200 frames are about 3.3 seconds, so a longer script needs a higher limit.
        for (int i = 0; i < limit && !runner.Finished(); ++i) world.Frames(1);
    }
    // The path must name an object with a Button: neither lookup is checked before its result is
    // used.
    Button& ButtonNamed(const char* path) { return *UiQuery::Find(path)->GetComponent<Button>(); }

    testing_support::HeadlessWorld world;
    std::vector<std::string> errors;

private:
    Log::SubscriptionId _errors = 0;
};

TEST_F(InputScriptRunTests, AHeadlessScriptTapsAButtonInATestSceneAndItsClickHandlerRuns) {
    std::vector<std::int64_t> clickFrames;
    const ListenerSubscription clicked = ButtonNamed("Canvas/Menu/Play").OnClick().AddListener([&] {
        clickFrames.push_back(world.Loop().Time().frameCount);
    });
    auto runner = Start(InputScript::Load(testing_support::SourceRoot() / "tests/data/input/tap-button.txt"));
    // Read before the first frame of the script, so the frames below count from 1 on.
    const std::int64_t start = world.Loop().Time().frameCount;
    RunToEnd(*runner);
    EXPECT_TRUE(runner->Finished());
    EXPECT_FALSE(runner->Failed()) << runner->Failure();
    EXPECT_TRUE(errors.empty());
    // Waits of 2 frames, then a press, and the release that clicks in the frame after it.
    ASSERT_EQ(clickFrames.size(), 2u);
    // With the wait begun in frame start + 1, the press falls in start + 3 and the release, which
    // clicks, in start + 4.
    EXPECT_EQ(clickFrames[0], start + 4);
    // The runner ends the run by itself when the script is through, with 0 for success.
    EXPECT_TRUE(world.Loop().QuitRequested());
    EXPECT_EQ(world.Loop().ExitCode(), 0);
}

TEST_F(InputScriptRunTests, AFailingStepStopsTheScriptAndAsksToQuitWithAClearMessage) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The cases cover both kinds of looking. A tap fails when something else would receive it, and
    // the visibility steps fail when something is drawn over the object, even if that takes no
    // taps. The point (500, 2000) is off a screen 2000 high, so the upper edge does not belong to
    // the screen.
    const Case cases[] = {
        {"wait 1 frame\ntap Canvas/Menu/Nowhere", "case:2: tap: no such object \"Canvas/Menu/Nowhere\""},
        {"tap Locked", "case:1: tap: \"Locked\" is not interactable"},
        {"tap Closed", "case:1: tap: \"Closed\" is not shown"},
        {"tap Under",
         "case:1: tap: \"Under\" is covered: a tap at its centre (500, 400) would reach "
         "\"Canvas/Menu/Cover\""},
        {"assert-visible Under",
         "case:1: assert-visible: \"Under\" is covered by \"Canvas/Menu/Cover\" at its centre (500, 400)"},
        // Another canvas drawn over it hides it, though it takes no taps.
        {"assert-visible Hidden",
         "case:1: assert-visible: \"Hidden\" is covered by \"Overlay/Curtain\" at its centre (500, 1700)"},
        {"assert-visible Below",
         "case:1: assert-visible: \"Below\" is off the screen (its centre (500, -200), the screen "
         "1000x2000)"},
        {"assert-visible Outside",
         "case:1: assert-visible: \"Outside\" is outside the mask of "
         "\"Canvas/Menu/Viewport\" at its centre (200, 1150)"},
        {"assert-visible Menu/Closed", "case:1: assert-visible: \"Menu/Closed\" is not shown"},
        {"assert-visible Ghost", "case:1: assert-visible: no such object \"Ghost\""},
        {"wait-visible Hidden 0.25",
         "case:1: wait-visible: \"Hidden\" was not visible within 0.25 s: "
         "\"Hidden\" is covered by \"Overlay/Curtain\" at its centre (500, 1700)"},
        {"wait-visible Ghost 0.25",
         "case:1: wait-visible: \"Ghost\" was not visible within 0.25 s: there is no object \"Ghost\""},
        {"screenshot shot", "case:1: screenshot: this run takes no pictures"},
        {"assert-shown Menu/Closed", "case:1: assert-shown: \"Menu/Closed\" is not shown"},
        {"assert-shown Ghost", "case:1: assert-shown: no such object \"Ghost\""},
        {"wait-shown Menu/Closed 0.5", "case:1: wait-shown: \"Menu/Closed\" was not shown within 0.5 s"},
        {"wait-shown Ghost 0.25", "case:1: wait-shown: \"Ghost\" was not shown within 0.25 s"},
        {"tap 500 2000", "case:1: tap: the point (500, 2000) is off the screen"},
        {"drag 10 10 -1 10", "case:1: drag: the point (-1, 10) is off the screen"},
    };
    // Counts clicks on the covered button: a tap that is refused must not be carried out as well.
    int clicks = 0;
    const ListenerSubscription clicked =
        ButtonNamed("Canvas/Menu/Under").OnClick().AddListener([&clicks] { ++clicks; });
    for (const Case& c : cases) {
        // The cases share one world and one list, so what the last case logged has to go first.
        errors.clear();
        auto runner = Start(InputScript::Parse(c.script, "case"));
        RunToEnd(*runner);
        EXPECT_TRUE(runner->Failed()) << c.script;
        EXPECT_EQ(runner->Failure(), c.failure);
        // The failure is logged as an error exactly once, in the same words that the runner keeps.
        EXPECT_EQ(errors, std::vector<std::string>{c.failure});
        EXPECT_EQ(world.Loop().ExitCode(), 1);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputScriptRunTests, AWaitForAnObjectEndsInTheFrameItIsShown) {
    auto runner = Start(InputScript::Parse("wait-shown Menu/Closed 5\nwait 1 frame", "case"));
    // 30 frames are half a second, well within the 5 seconds that the step allows.
    world.Frames(30);
    EXPECT_FALSE(runner->Finished()) << "still waiting after half a second";
    UiQuery::Find("Menu/Closed")->SetActive(true);
    // The wait ends in the first of these frames, and the script's last line, a wait of 1 frame,
    // takes the second.
    world.Frames(2);
    EXPECT_TRUE(runner->Finished());
    EXPECT_FALSE(runner->Failed()) << runner->Failure();
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputScriptRunTests, WhatAPlayerSeesPassesTheVisibilityStepsAndAPictureIsTakenAtItsLine) {
    std::vector<std::string> pictures;
    InputScriptRunner::Options options;
    // Stands in for the host's picture taking: it notes the file and the frame, and for full.png
    // it throws, as a failed write would.
    options.screenshot = [&](const std::string& file) {
        if (file == "full.png") throw std::runtime_error("Cannot write the image full.png");
        pictures.push_back(file + "@" + std::to_string(world.Loop().Time().frameCount));
    };
    int hiddenClicks = 0;
    const ListenerSubscription clicked =
        ButtonNamed("Canvas/Menu/Hidden").OnClick().AddListener([&hiddenClicks] { ++hiddenClicks; });
    const std::int64_t start = world.Loop().Time().frameCount;
    // The options are handed over as a copy, but the function inside still refers to this test's
    // pictures and world.
    auto runner =
        Start(InputScript::Parse("assert-visible Menu/Play\nwait-visible Locked 1\nscreenshot first\n"
                                 "wait 2 frames\nscreenshot later.png\ntap Hidden\nscreenshot full",
                                 "case"),
              options);
    RunToEnd(*runner);
    // Steps that need no waiting run in the same frame: both visibility checks pass and the first
    // picture is taken in start + 1. The wait of 2 frames then puts the second in start + 3.
    EXPECT_EQ(pictures, (std::vector<std::string>{"first.png@" + std::to_string(start + 1),
                                                  "later.png@" + std::to_string(start + 3)}));
    // The curtain's canvas takes no taps: what a player cannot see can still be tapped.
    EXPECT_EQ(hiddenClicks, 1);
    EXPECT_EQ(runner->Failure(), "case:7: screenshot: Cannot write the image full.png");
}

TEST_F(InputScriptRunTests, AWaitForAPlayerToSeeAnObjectEndsInTheFrameNothingCoversIt) {
    auto runner = Start(InputScript::Parse("wait-visible Hidden 5", "case"));
    world.Frames(30);
    EXPECT_FALSE(runner->Finished()) << "the curtain still hides it";
    UiQuery::Find("Overlay/Curtain")->SetActive(false);
    // The wait is the script's last step, so the runner finishes in the same frame in which the
    // curtain is gone.
    world.Frames(1);
    EXPECT_TRUE(runner->Finished());
    EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

TEST_F(InputScriptRunTests, ADragMovesATouchAcrossTheScreenAndDragsWhatIsUnderIt) {
    SceneObject& canvas = *UiQuery::Find("Canvas");
    SceneObject& pad = SceneObject::Create("Pad", &canvas.GetTransform());
    // A pad of 400 x 400 units, moved 500 up, so that the drag's first point (500, 1400) falls on
    // it.
    RectTransform& rect = pad.AddRectTransform();
    rect.SetSizeDelta({400, 400});
    rect.SetAnchoredPosition({0, 500});
    pad.AddComponent<Image>();
    auto& recorder = pad.AddComponent<input_script_tests::DragRecorder>();
    // Gives the new pad a frame in the scene before the first touch arrives.
    world.Frames(1);

    auto runner = Start(InputScript::Parse("drag 500 1400 700 1600 0.2"));
    std::vector<TouchPhase> phases;
    // The limit of 30 leaves room for the 14 frames that the drag needs.
    for (int i = 0; i < 30 && !runner->Finished(); ++i) {
        world.Frames(1);
        // Looks at the touch after each frame; frames without one add nothing, so the list holds
        // the phases of this drag alone.
        if (world.Engine().Input().TouchCount() > 0)
            phases.push_back(world.Engine().Input().GetTouch(0).phase);
    }
    EXPECT_FALSE(runner->Failed()) << runner->Failure();
    // The recorder takes clicks as well, so the missing "Click" shows that the release at the end
    // of a drag does not count as one.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"BeginDrag", "Drag", "EndDrag"}));
    // Makes sure the fixed index below is within the list.
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases[1], TouchPhase::Moved);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    // 0.2 s at 60 frames a second: 12 frames of movement between the press and the release.
    EXPECT_EQ(phases.size(), 14u);
}

TEST_F(InputScriptRunTests, MouseClicksFromTheWindowReachTheUiToo) {
    int clicks = 0;
    const ListenerSubscription clicked =
        ButtonNamed("Canvas/Menu/Play").OnClick().AddListener([&clicks] { ++clicks; });
    // Asks the UI for the button's centre, so the test holds no position of its own from the scene
    // file.
    const Vector2 center = UiQuery::Inspect(*UiQuery::Find("Canvas/Menu/Play")).center;
    PlatformInputEvent press;
    press.type = PlatformInputType::PointerDown;
    press.button = PointerButton::Left;
    press.x = center.x;
    press.y = 2000 - center.y;  // the window counts from the top
    // Same place and same button as the press, so that the two together make a click on one
    // object.
    PlatformInputEvent release = press;
    release.type = PlatformInputType::PointerUp;
    InputSystem& input = world.Engine().Input();
    input.Feed(press);
    // Press and release each get a frame of their own, as they would with a real mouse.
    world.Frames(1);
    input.Feed(release);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);
    // The input system turns the window's y back: 2000 - (2000 - y) gives the centre's own y
    // again.
    EXPECT_EQ(input.MousePosition(), center);
}

TEST_F(InputScriptRunTests, AScriptTypesIntoTheTextFieldItTapped) {
    SceneObject& canvas = *UiQuery::Find("Canvas");
    SceneObject& object = SceneObject::Create("Name", &canvas.GetTransform());
    object.AddRectTransform().SetSizeDelta({400, 80});
    object.GetRectTransform()->SetAnchoredPosition({0, 800});
    object.AddComponent<Image>();
    auto& field = object.AddComponent<InputField>();
    SceneObject& label = SceneObject::Create("Text", &object.GetTransform());
    label.AddRectTransform();
    // The label is the Text through which the field shows what is typed.
    field.SetTextComponent(&label.AddComponent<Text>());
    world.Frames(1);

    // The tap selects the field, which the typing needs. "Ace 77" loses its last character to
    // backspace and becomes "Ace 7", and the unquoted 8 is taken as text, which gives "Ace 78".
    auto runner = Start(
        InputScript::Parse("tap Name\ntype \"Ace 77\"\nkey backspace\ntype 8\nkey return\nwait 1 frame"));
    RunToEnd(*runner);
    EXPECT_FALSE(runner->Failed()) << runner->Failure();
    EXPECT_EQ(field.GetText(), "Ace 78");
    // The return key ended the editing, which is also what sets up the failure below.
    EXPECT_FALSE(field.IsFocused());

    // A new runner on the same world: no field is selected any more, so typing has to fail and
    // leave the text as it was.
    auto typing = Start(InputScript::Parse("type again", "case"));
    RunToEnd(*typing);
    EXPECT_EQ(typing->Failure(), "case:1: type: no text field is selected (tap one first)");
    EXPECT_EQ(field.GetText(), "Ace 78");
}

TEST_F(InputScriptRunTests, ConsoleStepsReachTheHostsConsoleInOrderAndItsRefusalFailsTheScript) {
    std::vector<std::string> calls;
    InputScriptRunner::Options options;
    // The value is null when the line names an action alone, so it is tested before use. Throwing
    // is how the host refuses a name.
    options.console = [&calls](const std::string& name, const std::string* value) {
        if (name == "Missing") throw std::runtime_error("no action \"Missing\"");
        calls.push_back(value ? name + "=" + *value : name);
    };
    auto runner = Start(InputScript::Parse("console \"Target Health %\" 0\nconsole \"Set health\"\n"
                                           "console Missing\nconsole \"Set health\"",
                                           "case"),
                        options);
    RunToEnd(*runner);
    EXPECT_EQ(calls, (std::vector<std::string>{"Target Health %=0", "Set health"}));
    EXPECT_EQ(runner->Failure(), "case:3: console: no action \"Missing\"");
    EXPECT_EQ(world.Loop().ExitCode(), 1);

    // Started without a console function in its options, so the step has to fail with a message of
    // its own instead of calling an empty function.
    auto without = Start(InputScript::Parse("console \"Set health\"", "case"));
    RunToEnd(*without);
    EXPECT_EQ(without->Failure(), "case:1: console: this run has no developer console");
}
