/*
 * Runs the request blocker window against a callback whose answers the test supplies by hand, and
 * checks which view shows and what the request task yields. Show hands the window its delay and
 * callback, DoServerRequest starts the call, Answer completes the newest pending one, and Tap
 * presses a button through an input script. View reads the outcome through a reference that turns
 * null once the window is destroyed, so it can be asked at any stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Server/ServerRequestBlockerWindow.h"
#include "tests/game/Meta/Mail/MailWorld.h"

namespace {

using namespace game;

// The request blocker of the shipped meta scene with a request the test answers.
class ServerRequestBlockerWindowTests : public ::testing::Test {
protected:
    // Shows the blocker with `delay` and a request answered by the test's next source.
    ServerRequestBlockerWindow& Show(float delay) {
        ServerRequestBlockerWindow::ShowData data;
        data.DelayForShow = delay;
        data.ServerRequestCallback = [this]() -> engine::Task<ServerRequestState> {
            ++calls;
            // Each call, a retry included, gets its own source and stays suspended until Answer
            // sets that source's result.
            answers.emplace_back();
            co_return co_await answers.back().Task();
        };
        ServerRequestBlockerWindow& window =
            world.Meta().Resolve<UiWindowsManager>().Show<ServerRequestBlockerWindow>(std::move(data), true);
        blocker = engine::Ref<ServerRequestBlockerWindow>(window);
        return window;
    }
    bool Shown(engine::Ref<engine::SceneObject>& state) { return state.Get() && state.Get()->ActiveSelf(); }
    // Which of the three views shows: "none", "progress", "success", "error" or "closed".
    std::string View() {
        ServerRequestBlockerWindow* window = blocker.Get();
        // Tested before the three states, because a destroyed window has no states to read.
        if (!window || window->WasClosed()) return "closed";
        if (Shown(window->_inProgressState)) return "progress";
        if (Shown(window->_successState)) return "success";
        if (Shown(window->_errorState)) return "error";
        return "none";
    }
    void Answer(ServerRequestState state) {
        // Completes the latest call only, so a request must already have started: back() on an
        // empty vector is undefined. The frame afterwards lets the window react before View is
        // read.
        answers.back().SetResult(state);
        world.Context().World().Frames(1);
    }
    void Tap(const std::string& button) {
        std::string failure;
        // A fatal assertion here leaves only Tap; the calling test records the failure and runs
        // on.
        ASSERT_TRUE(world.Play("tap " + button + "\nwait 1 frame", &failure)) << failure;
    }

    mail_test_support::MailWorld world;
    engine::Ref<ServerRequestBlockerWindow> blocker;
    std::vector<engine::TaskCompletionSource<ServerRequestState>> answers;
    int calls = 0;
};

TEST_F(ServerRequestBlockerWindowTests, SuccessWithinTheDelayClosesWithoutAnyView) {
    ServerRequestBlockerWindow& window = Show(1.0f);
    engine::Task<bool> request = window.DoServerRequest({});
    world.Context().World().Seconds(0.5);
    EXPECT_EQ(View(), "none") << "nothing shows before the delay";
    Answer(ServerRequestState::Success);
    // Together 1.5 seconds have passed, beyond the 1 second delay, so a progress view still due
    // would have come up by now.
    world.Context().World().Seconds(1);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.GetResult());
    EXPECT_EQ(View(), "closed");
    EXPECT_EQ(calls, 1);
}

TEST_F(ServerRequestBlockerWindowTests, ErrorWithinTheDelayShowsTheErrorViewAndTheProgressViewNeverComes) {
    ServerRequestBlockerWindow& window = Show(1.0f);
    engine::Task<bool> request = window.DoServerRequest({});
    Answer(ServerRequestState::Error);
    EXPECT_EQ(View(), "error");
    // Runs past the 1 second delay, when the progress view would have replaced the error.
    world.Context().World().Seconds(2);
    EXPECT_EQ(View(), "error") << "the delayed progress view was cancelled";
    EXPECT_FALSE(request.IsCompleted()) << "the request waits for the player to close the view";
}

TEST_F(ServerRequestBlockerWindowTests, CustomClosesAtOnceFromEveryState) {
    // Before the delay, after it (progress shown), and from the error view through a retry.
    for (int from = 0; from < 3; ++from) {
        SCOPED_TRACE(from);
        ServerRequestBlockerWindow& window = Show(0.2f);
        engine::Task<bool> request = window.DoServerRequest({});
        if (from >= 1) {
            world.Context().World().Seconds(0.5);
            ASSERT_EQ(View(), "progress");
        }
        // The retry starts a second call with a new source, so the Custom answer below goes to
        // that call and not to the one already answered with Error.
        if (from == 2) {
            Answer(ServerRequestState::Error);
            ASSERT_EQ(View(), "error");
            Tap("BlockerTryAgainButton");
        }
        Answer(ServerRequestState::Custom);
        EXPECT_EQ(View(), "closed");
        world.Context().World().Frames(2);
        ASSERT_TRUE(request.IsCompleted());
        // Custom closes the window without counting as a success, so the task yields false.
        EXPECT_FALSE(request.GetResult());
    }
}

TEST_F(ServerRequestBlockerWindowTests, RetriesAreUnlimitedAndASuccessAfterThemYieldsTrueOnceClosed) {
    ServerRequestBlockerWindow& window = Show(0.1f);
    engine::Task<bool> request = window.DoServerRequest({});
    world.Context().World().Seconds(0.3);
    EXPECT_EQ(View(), "progress");
    Answer(ServerRequestState::Error);
    for (int retry = 0; retry < 4; ++retry) {
        Tap("BlockerTryAgainButton");
        EXPECT_EQ(View(), "error") << "the error view stays while the retry runs";
        Answer(ServerRequestState::Error);
    }
    Tap("BlockerTryAgainButton");
    Answer(ServerRequestState::Success);
    EXPECT_EQ(View(), "success");
    // Success alone does not finish the request once a view is up; the task waits for the OK
    // button.
    EXPECT_FALSE(request.IsCompleted());
    Tap("BlockerOkButton");
    world.Context().World().Frames(2);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.GetResult());
    // One first call, four retries in the loop and the last retry make 6.
    EXPECT_EQ(calls, 6);
}

TEST_F(ServerRequestBlockerWindowTests, ClosingTheErrorViewYieldsFalse) {
    // With a delay of 0 the test need not wait before it answers.
    ServerRequestBlockerWindow& window = Show(0);
    engine::Task<bool> request = window.DoServerRequest({});
    Answer(ServerRequestState::Error);
    Tap("BlockerCloseButton");
    world.Context().World().Frames(2);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.GetResult());
}

TEST_F(ServerRequestBlockerWindowTests, AnImpossibleAnswerFailsTheRequestWithItsMessage) {
    for (ServerRequestState state : {ServerRequestState::None, ServerRequestState::InProgress}) {
        ServerRequestBlockerWindow& window = Show(0);
        engine::Task<bool> request = window.DoServerRequest({});
        Answer(state);
        // A failed task counts as completed too; its exception comes out only when GetResult is
        // called.
        ASSERT_TRUE(request.IsCompleted());
        try {
            request.GetResult();
            ADD_FAILURE() << "no error";
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("ServerRequestState is in impossible state: ") +
                                                 (state == ServerRequestState::None ? "None" : "InProgress"));
        }
        // Closed by hand and given a frame, so that the next state does not start with this window
        // still open.
        window.Close();
        world.Context().World().Frames(1);
    }
}

TEST_F(ServerRequestBlockerWindowTests, TheCallersCancellationClosesAndALateAnswerTouchesNothing) {
    engine::CancellationTokenSource owner;
    ServerRequestBlockerWindow& window = Show(0);
    engine::Task<bool> request = window.DoServerRequest(owner.Token());
    Answer(ServerRequestState::Error);
    ASSERT_EQ(View(), "error");
    // Starts a second call and leaves it unanswered, so the cancellation arrives while a retry is
    // pending.
    Tap("BlockerTryAgainButton");
    owner.Cancel();
    world.Context().World().Frames(2);
    ASSERT_TRUE(request.IsCompleted());
    // Cancelling ends the request with a plain false; GetResult does not throw.
    EXPECT_FALSE(request.GetResult());
    EXPECT_EQ(blocker.Get(), nullptr) << "the window is gone";
    // The retry answers after the window is gone.
    Answer(ServerRequestState::Success);
    // Gives the resumed callback time to run; the reference must stay null, as the late success
    // may not bring the window back.
    world.Context().World().Frames(2);
    EXPECT_EQ(blocker.Get(), nullptr);
}

}  // namespace
