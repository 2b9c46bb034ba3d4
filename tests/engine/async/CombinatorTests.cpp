/*
 * Checks how WhenAll and WhenAny combine tasks: the order of results, when the combined task ends,
 * and which failures are rethrown or logged. Small coroutines end after a given number of frames,
 * so a test fixes the order of completion by those numbers and by how far it runs the
 * HeadlessWorld. CombinatorLogCapture collects exceptions that reach the log, which shows what
 * became of failures the combined task does not deliver. The world is created before the tasks,
 * which start waiting as soon as they are called.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;
using engine::TaskCompletionSource;

namespace combinator_tests {

Task<int> ValueAfterFrames(int frames, int value) {
    co_await engine::DelayFrame(frames);
    co_return value;
}

Task<void> FailAfterFrames(int frames, std::string message) {
    co_await engine::DelayFrame(frames);
    throw engine::InvalidOperationException(message);
}

Task<void> CancelAfterFrames(int frames) {
    co_await engine::DelayFrame(frames);
    throw engine::OperationCanceledException();
}

}  // namespace combinator_tests

using combinator_tests::FailAfterFrames;
using combinator_tests::ValueAfterFrames;

// Counts exceptions that reach the engine log.
class CombinatorLogCapture {
public:
    // The callback keeps a pointer to this object, so the object must stay at its address while
    // subscribed.
    CombinatorLogCapture() {
        _id =
            engine::Log::Subscribe([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Exception) logged.emplace_back(message);
            });
    }
    // Unsubscribing happens before the members are destroyed, so no later message is appended to a
    // dead vector.
    ~CombinatorLogCapture() { engine::Log::Unsubscribe(_id); }
    std::vector<std::string> logged;

private:
    engine::Log::SubscriptionId _id;
};

TEST(CombinatorTests, WhenAllGathersResultsInArgumentOrderOnceAllHaveEnded) {
    testing_support::HeadlessWorld world;
    // The void task takes its own slot in the tuple as std::monostate, so positions still match
    // the arguments. The slowest task sets the end, frame 3.
    auto all = engine::WhenAll(ValueAfterFrames(3, 1), engine::CompletedTask(), ValueAfterFrames(1, 2));
    world.Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    world.Frames(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.GetResult(), std::make_tuple(1, std::monostate{}, 2));

    std::vector<Task<int>> list;
    // Task i waits 5 - i frames: value 4 is ready in frame 1 and value 0 in frame 5. Results kept
    // in order of completion would come out reversed.
    for (int i = 0; i < 5; ++i) list.push_back(ValueAfterFrames(5 - i, i));
    Task<std::vector<int>> gathered = engine::WhenAll(std::move(list));
    world.Frames(5);
    EXPECT_EQ(gathered.GetResult(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST(CombinatorTests, WhenAllRethrowsTheFirstFailureAfterAllHaveEndedAndLogsTheOthers) {
    testing_support::HeadlessWorld world;
    CombinatorLogCapture capture;
    // Frame 1 brings "first" and the cancellation, frame 2 "second", frame 3 "third". Argument
    // order and order of failure differ on purpose, to tell the two rules apart.
    Task<void> all = engine::WhenAll(FailAfterFrames(2, "second"), FailAfterFrames(1, "first"),
                                     combinator_tests::CancelAfterFrames(1), FailAfterFrames(3, "third"));
    world.Frames(2);
    EXPECT_FALSE(all.IsCompleted());  // the last one still runs
    world.Frames(1);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.GetResult();
        FAIL();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "second");  // first in argument order
    }
    // The failures after it would be lost: logged, the cancellation not.
    EXPECT_EQ(capture.logged, (std::vector<std::string>{"first", "third"}));
}

TEST(CombinatorTests, WhenAnyGivesTheIndexAndResultOfTheFirstToEnd) {
    testing_support::HeadlessWorld world;
    std::vector<Task<int>> racers;
    racers.push_back(ValueAfterFrames(3, 30));
    racers.push_back(ValueAfterFrames(1, 10));
    racers.push_back(ValueAfterFrames(2, 20));
    auto first = engine::WhenAny(std::move(racers));
    world.Frames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    auto winner = first.GetResult();
    EXPECT_EQ(winner.index, 1u);
    EXPECT_EQ(winner.result, 10);

    TaskCompletionSource<void> message;
    Task<std::size_t> either = engine::WhenAny(combinator_tests::CancelAfterFrames(100), message.Task());
    // No frame runs between this call and the reading of the result, so the combined task must
    // complete through the source alone.
    message.SetResult();
    EXPECT_EQ(either.GetResult(), 1u);
    // An already completed task wins at once.
    EXPECT_EQ(engine::WhenAny(ValueAfterFrames(1, 0), Task<int>::FromResult(5)).GetResult().result, 5);
}

TEST(CombinatorTests, WhenAnyRethrowsTheWinnersFailureAndLogsALosersFailure) {
    testing_support::HeadlessWorld world;
    CombinatorLogCapture capture;
    Task<std::size_t> any = engine::WhenAny(FailAfterFrames(1, "winner"), FailAfterFrames(2, "loser"),
                                            combinator_tests::CancelAfterFrames(2));
    world.Frames(1);
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_THROW(any.GetResult(), engine::InvalidOperationException);
    // The loser fails only now, after the combined task has already ended, so the log is the one
    // place left for its exception.
    world.Frames(1);
    EXPECT_EQ(capture.logged, (std::vector<std::string>{"loser"}));
    // An empty list gives a faulted task. An exception thrown by the call itself would escape here
    // and fail the test.
    Task<std::size_t> none = engine::WhenAny(std::vector<Task<void>>{});
    EXPECT_THROW(none.GetResult(), engine::ArgumentException);
}
