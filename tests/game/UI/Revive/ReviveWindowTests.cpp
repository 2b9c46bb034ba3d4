/*
 * Drives a revive window through its countdown, ad, pause, auto-request, close and destruction
 * paths in a headless world, and checks the one answer its task gives. The fixture's constructor
 * builds the window's template before a test shows it, and subscribes to the revive event so that
 * `published` records the reports. A test calls Open first, because that sets the `window` pointer
 * which the label, fill and click helpers dereference. It then moves the world's time on and reads
 * the task's result only after asserting that the task has completed.
 */
#include "game/UI/Revive/ReviveWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Services/Notifications/PauseListener.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"
#include "tests/game/UI/Results/WinLose/Support/ResultsTestWorld.h"

namespace {

using results_test::ResultsTestWorld;

class ReviveWindowTests : public ::testing::Test {
protected:
    ReviveWindowTests() {
        engine::SceneObject& root = world.AddTemplate("ReviveWindow");
        auto& made = root.AddComponent<game::ReviveWindow>();
        // The object names given here are also the paths that Click looks up later, so "Ad" and
        // "Close" must match the strings in the tests.
        made.reviveForAdButton = &ResultsTestWorld::AddButton(root, "Ad");
        made.closeButton = &ResultsTestWorld::AddButton(root, "Close");
        made.countdownFill = &ResultsTestWorld::Child(root, "Fill").AddComponent<engine::Image>();
        made.timerText = &ResultsTestWorld::Child(root, "Timer").AddComponent<engine::Text>();
        made.appear = &root.AddComponent<game::AnimateAppear>();
        // Keeps only the IsAuto flag: false marks the window's own report, true an automatic
        // request. Events that a test publishes itself land in the list as well.
        uses = world.Context().Subscriber<game::UseReviveEvent>().Subscribe(
            [this](const game::UseReviveEvent& e) { published.push_back(e.IsAuto); });
    }

    // Shows the window and starts waiting for its answer.
    engine::Task<bool> Open(float countdown) {
        window = &world.Windows().Show<game::ReviveWindow>();
        engine::Task<bool> task = window->WaitForRevive(countdown, {});
        world.Frames(1);
        return task;
    }
    std::string Label() const { return window->timerText->GetText(); }
    float Fill() const { return window->countdownFill->FillAmount(); }
    void Click(const std::string& name) { ResultsTestWorld::Click(window->GetObject(), name); }
    // Frames until the task ends (the disappear animation included), at most `seconds`.
    void RunUntil(const engine::Task<bool>& task, double seconds) {
        // Counts 60 frames to a second, so 2 seconds gives at most 120 frames. Running out of
        // frames is silent, which is why the callers assert completion next.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !task.IsCompleted(); ++i) world.Frames(1);
    }

    ResultsTestWorld world;
    game::ReviveWindow* window = nullptr;
    std::vector<bool> published;
    // Declared last and so destroyed first, before the list its handler writes to and the world it
    // came from.
    engine::Subscription uses;
};

TEST_F(ReviveWindowTests, TheLabelShowsTheWholeSecondsLeftPlusOneAndTheEndDeclines) {
    engine::Task<bool> task = Open(5);
    EXPECT_EQ(Label(), "5");
    // 0.9 of 5 seconds leaves about 4.1: the whole part 4 plus one gives "5", and the fill is
    // about 4.1 / 5 = 0.82. After 3.2 more, about 0.9 is left and the label reads 0 + 1 = "1".
    world.Seconds(0.9);
    EXPECT_EQ(Label(), "5");
    EXPECT_NEAR(Fill(), 0.8f, 0.02f);
    world.Seconds(3.2);
    EXPECT_EQ(Label(), "1");
    EXPECT_FALSE(task.IsCompleted());
    RunUntil(task, 2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_TRUE(published.empty());
    world.Frames(1);
    EXPECT_EQ(world.Windows().Get<game::ReviveWindow>(), nullptr);
}

TEST_F(ReviveWindowTests, ACountdownOfZeroOrLessDeclinesWithoutCounting) {
    for (float countdown : {0.0f, -2.0f}) {
        engine::Task<bool> task = Open(countdown);
        RunUntil(task, 1);
        ASSERT_TRUE(task.IsCompleted()) << countdown;
        EXPECT_FALSE(task.GetResult()) << countdown;
        // Gives the manager a frame to drop the finished window before the next countdown value
        // opens another.
        world.Frames(1);
    }
}

TEST_F(ReviveWindowTests, AWatchedAdHoldsTheCountdownWhileItPlaysThenRevivesOnce) {
    std::vector<std::string> lines;
    const auto logged =
        engine::Log::Subscribe([&lines](std::string_view message, std::string_view, engine::LogType) {
            // Keeps three exact messages and ignores other log traffic, so the comparison at the
            // end checks their order and that each came once.
            if (message == "Begin revive" || message == "Finished watching ad" ||
                message == "Closing ReviveWindow")
                lines.emplace_back(message);
        });
    engine::Task<bool> task = Open(3);
    world.Seconds(0.5);
    Click("Ad");
    const float held = Fill();
    world.Seconds(0.6);
    // The fill read right after the tap is unchanged 0.6 seconds later, so the countdown stands
    // still while the ad plays.
    EXPECT_FLOAT_EQ(Fill(), held);
    RunUntil(task, 2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(published, (std::vector<bool>{false}));
    EXPECT_EQ(world.AdPlacements(), (std::vector<std::string>{"Revive"}));
    // The handler holds a reference to the local `lines`, so it is removed before that vector goes
    // out of scope.
    engine::Log::Unsubscribe(logged);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Begin revive", "Finished watching ad", "Closing ReviveWindow"}));
}

TEST_F(ReviveWindowTests, AFailedAdLetsTheCountdownGoOnFromWhereItStood) {
    world.StandIns().AdOutcome = game::StandInAdOutcome::FailedToShow;
    engine::Task<bool> task = Open(3);
    world.Seconds(0.5);
    Click("Ad");
    const float held = Fill();
    // At most 0.5 + 1.3 = 1.8 of the 3 seconds are used, so the window must still be waiting,
    // while a fill below `held` proves that the countdown moved again.
    world.Seconds(1.3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_LT(Fill(), held);
    EXPECT_GT(Fill(), 0.0f);
    RunUntil(task, 3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_TRUE(published.empty());
}

TEST_F(ReviveWindowTests, TheBackgroundHoldsTheCountdown) {
    engine::Task<bool> task = Open(1);
    world.Focus().OnApplicationPause(true);
    const float held = Fill();
    // Twice the whole countdown passes in the background, so a countdown that kept running would
    // have finished here.
    world.Seconds(2);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FLOAT_EQ(Fill(), held);
    world.Focus().OnApplicationPause(false);
    RunUntil(task, 2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
}

TEST_F(ReviveWindowTests, AnAutoRequestRevivesAndReportsOnceWhateverComesDuringTheDisappearing) {
    engine::Task<bool> task = Open(3);
    // The window's own report is no request.
    world.Context().Publisher<game::UseReviveEvent>().Publish(game::UseReviveEvent{false});
    world.Frames(2);
    EXPECT_TRUE(window->GetObject().ActiveSelf());
    EXPECT_FALSE(window->IsFinishing());
    // Drops the false that the test itself published above, leaving only what follows the
    // automatic request.
    published.clear();

    world.Context().Publisher<game::UseReviveEvent>().Publish(game::UseReviveEvent{true});
    // A second request and a close tap while it disappears.
    world.Context().Publisher<game::UseReviveEvent>().Publish(game::UseReviveEvent{true});
    Click("Close");
    RunUntil(task, 1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    // The first true is the request, the false is the window's single report made while handling
    // it, and the last true is the second request, which brings no further report.
    EXPECT_EQ(published, (std::vector<bool>{true, false, true}));
    world.Frames(1);
    EXPECT_EQ(world.Windows().Get<game::ReviveWindow>(), nullptr);
}

TEST_F(ReviveWindowTests, TheCloseButtonDeclines) {
    engine::Task<bool> task = Open(3);
    Click("Close");
    RunUntil(task, 1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
}

TEST_F(ReviveWindowTests, AWindowDestroyedMidCountdownAnswersNoReviveAndItsCountdownEnds) {
    engine::Task<bool> task = Open(5);
    world.Seconds(1);
    engine::DestroyImmediate(window->GetObject());
    // The object is gone, so the pointer is cleared; Label, Fill and Click must not be used from
    // here on.
    window = nullptr;
    // The countdown would run on in the frames after; the sanitizer build catches any touch of the window.
    world.Seconds(6);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_TRUE(published.empty());
}

}  // namespace
