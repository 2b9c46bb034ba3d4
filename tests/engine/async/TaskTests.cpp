/*
 * Follows coroutine tasks from their start to each possible end: a result, a failure, a
 * cancellation or the engine's shutdown. The small coroutines in task_tests suspend for one frame,
 * so a test starts them, runs frames through a HeadlessWorld and then looks at the task or at a
 * log the coroutine wrote. A failure goes to whoever reads or awaits the task or, once the task is
 * forgotten, to the engine log, which TaskLogCapture listens to. Other tests cover when a frame is
 * destroyed and whether its memory is used again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/FramePool.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"

using engine::CancellationTokenSource;
using engine::FrameStage;
using engine::Task;
using engine::TaskCompletionSource;

// Records what the engine log receives while it lives.
class TaskLogCapture {
public:
    // The callback holds this, so the object must stay at one address while subscribed. Other log
    // types are dropped, which lets a test read an empty list as no failure logged.
    TaskLogCapture() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Exception || type == engine::LogType::Error)
                    errors.emplace_back(message);
            });
    }
    // Without this the log would keep calling into a destroyed object.
    ~TaskLogCapture() { engine::Log::Unsubscribe(_id); }
    std::vector<std::string> errors;

private:
    engine::Log::SubscriptionId _id;
};

namespace task_tests {

Task<int> ReturnAfterFrame(std::vector<std::string>& log, int value) {
    log.push_back("start " + std::to_string(value));
    co_await engine::NextFrame();
    log.push_back("resumed " + std::to_string(value));
    co_return value;
}

Task<void> ThrowAfterFrame() {
    co_await engine::NextFrame();
    throw engine::InvalidOperationException("broken");
}

// The exception type decides the end state: this one leaves the task cancelled, not faulted.
Task<void> CancelAfterFrame() {
    co_await engine::NextFrame();
    throw engine::OperationCanceledException();
}

}  // namespace task_tests

TEST(TaskTests, TaskRunsSynchronouslyUntilItsFirstSuspension) {
    testing_support::HeadlessWorld world;
    std::vector<std::string> log;
    Task<int> task = task_tests::ReturnAfterFrame(log, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"}));
    EXPECT_FALSE(task.IsCompleted());
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "resumed 1"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 1);
}

TEST(TaskTests, TasksWaitingForTheSameStageResumeInTheOrderTheyWaited) {
    testing_support::HeadlessWorld world;
    std::vector<std::string> log;
    std::vector<Task<int>> tasks;
    for (int i = 0; i < 4; ++i) tasks.push_back(task_tests::ReturnAfterFrame(log, i));
    // Drops the four start lines, written during the calls above, and leaves the resume order to
    // compare.
    log.clear();
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"resumed 0", "resumed 1", "resumed 2", "resumed 3"}));
}

TEST(TaskTests, AwaitingATaskGivesItsResultAndItsException) {
    testing_support::HeadlessWorld world;
    std::vector<std::string> log;
    int sum = 0;
    std::string error;
    // The captures live in the lambda object and not in the coroutine frame, so outer has to stay
    // alive until the task ends.
    auto outer = [&]() -> Task<void> {
        sum += co_await task_tests::ReturnAfterFrame(log, 20);
        sum += co_await task_tests::ReturnAfterFrame(log, 22);
        try {
            co_await task_tests::ThrowAfterFrame();
        } catch (const engine::InvalidOperationException& e) {
            error = e.what();
        }
    };
    Task<void> task = outer();
    // One frame for each of the three awaited tasks, since each starts only when the one before
    // has ended.
    world.Frames(3);
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(error, "broken");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskTests, StatusAndGetResultOfFailedCanceledAndPendingTasks) {
    testing_support::HeadlessWorld world;
    TaskLogCapture capture;
    Task<void> faulted = task_tests::ThrowAfterFrame();
    Task<void> canceled = task_tests::CancelAfterFrame();
    // A pending task throws the same type that the body throws later, so IsFaulted is what tells
    // the two cases apart.
    EXPECT_THROW(faulted.GetResult(), engine::InvalidOperationException);  // not completed yet
    world.Frames(1);
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(faulted.GetResult(), engine::InvalidOperationException);
    EXPECT_THROW(canceled.GetResult(), engine::OperationCanceledException);
    EXPECT_TRUE(capture.errors.empty());  // observed through GetResult: nothing to log
}

TEST(TaskTests, CompletedTaskHelpers) {
    Task<int> value = Task<int>::FromResult(7);
    EXPECT_TRUE(value.IsCompletedSuccessfully());
    EXPECT_EQ(value.GetResult(), 7);
    EXPECT_TRUE(engine::CompletedTask().IsCompletedSuccessfully());
    Task<std::string> failed =
        Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    EXPECT_TRUE(Task<void>::FromCanceled().IsCanceled());
}

TEST(TaskTests, ForgottenTaskRunsToItsEndAndLogsItsFailure) {
    testing_support::HeadlessWorld world;
    TaskLogCapture capture;
    std::vector<std::string> log;
    task_tests::ReturnAfterFrame(log, 5).Forget();
    task_tests::ThrowAfterFrame().Forget();
    world.Frames(1);
    EXPECT_EQ(log.back(), "resumed 5");
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_NE(capture.errors[0].find("broken"), std::string::npos);
}

TEST(TaskTests, ForgottenTaskEndingWithCancellationIsQuiet) {
    testing_support::HeadlessWorld world;
    TaskLogCapture capture;
    task_tests::CancelAfterFrame().Forget();
    world.Frames(2);
    EXPECT_TRUE(capture.errors.empty());
}

TEST(TaskTests, ExceptionOfAForgottenTaskDoesNotStopTheFrame) {
    testing_support::HeadlessWorld world;
    TaskLogCapture capture;
    std::vector<std::string> log;
    // Started first, so it also resumes first; the task behind it in the same stage shows that the
    // frame went on.
    task_tests::ThrowAfterFrame().Forget();
    task_tests::ReturnAfterFrame(log, 9).Forget();
    world.Frames(1);
    EXPECT_EQ(log.back(), "resumed 9");
    EXPECT_EQ(capture.errors.size(), 1u);
}

TEST(TaskTests, ShutdownDestroysSuspendedFramesAndTheirLocals) {
    // A probe for frame lifetime: coroutine parameters live in the frame, so the weak pointer
    // expires when the last frame holding a copy is destroyed.
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    Task<void> held;
    {
        testing_support::HeadlessWorld world;
        TaskCompletionSource<int> never;
        auto waiter = [](std::shared_ptr<int> keep, TaskCompletionSource<int> source) -> Task<void> {
            co_await source.Task();
            ++*keep;
        };
        auto chain = [](std::shared_ptr<int> keep, Task<void> inner) -> Task<void> {
            co_await inner;
            co_await engine::Delay(100.0);
            ++*keep;
        };
        // The inner task is handed to the chain, so shutdown meets a waiting frame that owns
        // another waiting frame.
        chain(alive, waiter(alive, never)).Forget();
        held = [](std::shared_ptr<int> keep) -> Task<void> {
            co_await engine::NextFrame(FrameStage::FixedAwaiters);
            co_await engine::NextFrame();
            ++*keep;
        }(alive);
        // From here on only the frames own the counter.
        alive.reset();
        world.Frames(2);
        EXPECT_FALSE(watch.expired());
        // The waiter, the chain and the held task make three.
        EXPECT_EQ(engine::TaskScheduler::Current().LiveTaskCount(),
                  4u);  // with the completion source's own wait
    }
    // The frame whose handle is still held is gone only with the handle; the others are gone now.
    EXPECT_FALSE(watch.expired());
    EXPECT_FALSE(held.IsCompleted());
    // Replacing the handle destroys the frame and with it the last copy.
    held = Task<void>();
    EXPECT_TRUE(watch.expired());
}

TEST(TaskTests, SuppressedAwaitOfATaskGivesFalseOrNothingOnCancellationAndRethrowsFailures) {
    testing_support::HeadlessWorld world;
    TaskCompletionSource<int> value;
    TaskCompletionSource<int> canceled;
    std::vector<std::string> seen;
    auto watch = [](TaskCompletionSource<int> ok, TaskCompletionSource<int> no,
                    std::vector<std::string>& out) -> Task<void> {
        // An empty optional stands for cancellation, which keeps it apart from any int result; for
        // a void task the answer is a bool, true when it ended.
        std::optional<int> got = co_await ok.Task().SuppressCancellationThrow();
        out.push_back(got ? std::to_string(*got) : "none");
        std::optional<int> lost = co_await no.Task().SuppressCancellationThrow();
        out.push_back(lost ? std::to_string(*lost) : "none");
        const bool ended = co_await task_tests::CancelAfterFrame().SuppressCancellationThrow();
        out.push_back(ended ? "ended" : "canceled");
        // Suppression covers cancellation only: this failure passes through and faults the outer
        // task.
        co_await task_tests::ThrowAfterFrame().SuppressCancellationThrow();
    };
    Task<void> task = watch(value, canceled, seen);
    value.SetResult(3);
    canceled.SetCanceled();
    // One frame each for the two tasks that wait for NextFrame.
    world.Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "none", "canceled"}));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), engine::InvalidOperationException);
}

namespace task_frame_pool_tests {

// Never suspends, so its frame is created, finished and given back within one statement of the
// caller.
Task<int> Doubled(int value) {
    co_return value * 2;
}

Task<int> Later(engine::TaskCompletionSource<int> source, int offset) {
    const int value = co_await source.Task();
    co_return value + offset;
}

}  // namespace task_frame_pool_tests

TEST(TaskTests, ATaskStartedAgainTakesTheFrameOfOneThatEndedAndFramesInFlightStayApart) {
    using namespace task_frame_pool_tests;
    if (!engine::detail::FramePoolEnabled()) GTEST_SKIP() << "sanitizer builds give every frame to the heap";
    testing_support::HeadlessWorld world;
    EXPECT_EQ(Doubled(1).GetResult(), 2);  // the first frame of its size comes from the heap
    testing_support::AllocationCounter allocations;
    int sum = 0;
    for (int i = 0; i < 50; ++i) sum += Doubled(i).GetResult();
    // The sum is 2 * 1225 = 2450. The counter starts after the first call, whose heap frame would
    // otherwise count.
    EXPECT_EQ(sum, 2 * (49 * 50 / 2));
    EXPECT_EQ(allocations.Count(), 0u);

    // Waiting frames each keep their own state while new ones come and go.
    engine::TaskCompletionSource<int> first, second;
    Task<int> a = Later(first, 100);
    Task<int> b = Later(second, 200);
    EXPECT_EQ(Doubled(7).GetResult(), 14);
    // Completed in reverse order: 2 + 200 = 202 and 1 + 100 = 101 come out only if each frame kept
    // its own offset.
    second.SetResult(2);
    first.SetResult(1);
    EXPECT_EQ(a.GetResult(), 101);
    EXPECT_EQ(b.GetResult(), 202);
}
