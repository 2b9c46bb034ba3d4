/*
 * Checks a source that its holder completes by hand and whose tasks others await. Copies of a
 * source share one state: the first completion decides the outcome, and awaiters resume inside the
 * call that makes it. Two endings wait for a frame instead: a cancelled token, which ends just the
 * await it was given to, and the loss of the last copy, which cancels an await still pending.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;
using engine::TaskCompletionSource;

namespace completion_source_tests {

// The source comes by value, so the suspended frame holds a copy of its own and keeps the source
// alive while it waits. The list is a reference and must outlive the wait.
Task<void> AwaitInto(TaskCompletionSource<std::string> source, std::vector<std::string>& out,
                     std::string name) {
    std::string value = co_await source.Task();
    out.push_back(name + ":" + value);
}

}  // namespace completion_source_tests

TEST(TaskCompletionSourceTests, EveryAwaiterResumesInsideSetResultInTheOrderTheyWaited) {
    testing_support::HeadlessWorld world;
    TaskCompletionSource<std::string> source;
    std::vector<std::string> seen;
    // Each call runs up to its co_await before returning, so "a" waits before "b".
    completion_source_tests::AwaitInto(source, seen, "a").Forget();
    completion_source_tests::AwaitInto(source, seen, "b").Forget();
    EXPECT_TRUE(seen.empty());
    source.SetResult("ok");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:ok", "b:ok"}));
    // A task asked for after completion is complete at once.
    Task<std::string> late = source.Task();
    ASSERT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(late.GetResult(), "ok");
}

TEST(TaskCompletionSourceTests, FirstCompletionWinsAndLaterSetsThrowOrReturnFalse) {
    testing_support::HeadlessWorld world;
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    // The setters without Try throw once there is an outcome, and the rejected calls leave the 1
    // in place.
    EXPECT_THROW(source.SetResult(3), engine::InvalidOperationException);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("x"))),
                 engine::InvalidOperationException);
    EXPECT_EQ(task.GetResult(), 1);
}

TEST(TaskCompletionSourceTests, ExceptionAndCancellationReachTheAwaiter) {
    testing_support::HeadlessWorld world;
    TaskCompletionSource<void> failing;
    TaskCompletionSource<void> canceling;
    Task<void> failed = failing.Task();
    Task<void> canceled = canceling.Task();
    failing.SetException(std::make_exception_ptr(engine::IOException("disk")));
    canceling.SetCanceled();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), engine::IOException);
    EXPECT_TRUE(canceled.IsCanceled());
    // A faulted outcome needs an exception, so a null pointer is refused at the call.
    EXPECT_THROW(TaskCompletionSource<void>().SetException(nullptr), engine::ArgumentNullException);
}

TEST(TaskCompletionSourceTests, OutsideCancellationEndsOneAwaitAtTheNextAwaiterPoint) {
    testing_support::HeadlessWorld world;
    TaskCompletionSource<int> source;
    CancellationTokenSource cancel;
    Task<int> withToken = source.Task(cancel.Token());
    Task<int> without = source.Task();
    cancel.Cancel();
    EXPECT_FALSE(withToken.IsCompleted());
    world.Frames(1);
    EXPECT_TRUE(withToken.IsCanceled());
    // The token belongs to one await, so the source is still open and the other task can get the
    // 4.
    EXPECT_FALSE(source.IsCompleted());
    source.SetResult(4);
    EXPECT_EQ(without.GetResult(), 4);
}

TEST(TaskCompletionSourceTests, DestroyingTheLastCopyWithoutAnAnswerCancelsTheAwaits) {
    testing_support::HeadlessWorld world;
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        TaskCompletionSource<int> copy = source;
        task = copy.Task();
        { TaskCompletionSource<int> dropped = source; }
        // Dropping one of three copies must cancel nothing, even after a frame has given a
        // cancellation the chance to arrive.
        world.Frames(1);
        EXPECT_FALSE(task.IsCompleted());  // copies are still alive
    }
    EXPECT_FALSE(task.IsCompleted());  // ended at the next awaiter point, not inside the destructor
    world.Frames(1);
    EXPECT_TRUE(task.IsCanceled());
}
