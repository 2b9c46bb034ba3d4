/*
 * Checks at which frame and stage each awaiter resumes its coroutine, and how waits end when time
 * stands still, a predicate throws or a token is cancelled. Most tests start a coroutine that runs
 * at once up to its first suspension, then step a HeadlessWorld by whole frames and compare the
 * recorded Resumption values. A coroutine started before the first step sees frame 1 as its next
 * frame; one started from an Update hook still has the later stages of that same frame ahead of
 * it. Cancellation only marks a wait as ended: the coroutine goes on when the loop next runs, so
 * tests step frames after Cancel().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::DelayType;
using engine::FrameStage;
using engine::Task;

namespace frame_awaiter_tests {

// Frame count and stage at which each resumption happened.
struct Resumption {
    std::int64_t frame;
    FrameStage stage;
    // Lets EXPECT_EQ compare whole vectors, so a missing, extra or reordered resumption fails as
    // well as a wrong frame.
    bool operator==(const Resumption&) const = default;
};

// Reads the loop's present state, so it must be called directly after the co_await, before
// anything else suspends.
Resumption Here() {
    return {engine::Time::FrameCount(), engine::FrameLoop::Current().CurrentStage()};
}

}  // namespace frame_awaiter_tests

using frame_awaiter_tests::Here;
using frame_awaiter_tests::Resumption;

TEST(FrameAwaiterTests, NextFrameResumesAtTheChosenStageOfTheNextFrame) {
    // In frame 2's Update, EarlyUpdate has passed while UpdateAwaiters and EndOfFrame are still to
    // come. All three must resume in frame 3, so NextFrame has to skip a stage that could still
    // run in the current frame.
    for (FrameStage stage : {FrameStage::EarlyUpdate, FrameStage::UpdateAwaiters, FrameStage::EndOfFrame}) {
        testing_support::HeadlessWorld world;
        world.Frames(1);
        std::vector<Resumption> seen;
        // Started inside frame 2's Update, before every awaiter point but EarlyUpdate.
        world.Loop().AddHook(FrameStage::Update, 0, [&] {
            // The hook runs in every frame; without this check each frame would start another
            // coroutine.
            if (engine::Time::FrameCount() != 2) return;
            // State is passed as parameters, which are copied into the coroutine frame. Captures
            // would live in the temporary lambda object, which is gone by the time the coroutine
            // resumes.
            [](FrameStage s, std::vector<Resumption>& out) -> Task<void> {
                co_await engine::NextFrame(s);
                out.push_back(Here());
            }(stage, seen)
                                                                  .Forget();
        });
        world.Frames(3);
        EXPECT_EQ(seen, (std::vector<Resumption>{{3, stage}})) << static_cast<int>(stage);
    }
}

TEST(FrameAwaiterTests, YieldResumesAtTheNextRunOfTheStageEvenInThisFrame) {
    testing_support::HeadlessWorld world;
    std::vector<Resumption> seen;
    world.Loop().AddHook(FrameStage::Update, 0, [&] {
        if (engine::Time::FrameCount() != 1) return;
        [](std::vector<Resumption>& out) -> Task<void> {
            // Awaited in frame 1's Update, so the UpdateAwaiters run later in frame 1 resumes it.
            // This is where Yield differs from NextFrame, which would wait for frame 2.
            co_await engine::Yield();
            out.push_back(Here());
            co_await engine::Yield();  // awaited during UpdateAwaiters: the next run is next frame's
            out.push_back(Here());
        }(seen)
                                                .Forget();
    });
    world.Frames(2);
    EXPECT_EQ(seen,
              (std::vector<Resumption>{{1, FrameStage::UpdateAwaiters}, {2, FrameStage::UpdateAwaiters}}));
}

TEST(FrameAwaiterTests, TaskAwaitingTheStageItResumedInWaitsForItsNextRun) {
    testing_support::HeadlessWorld world;
    std::vector<Resumption> seen;
    auto loop = [](std::vector<Resumption>& out) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            // From the second pass on, this await is made while EndOfFrame is being run. If that
            // run also took entries added during it, all three passes would end in frame 1.
            co_await engine::NextFrame(FrameStage::EndOfFrame);
            out.push_back(Here());
        }
    };
    loop(seen).Forget();
    world.Frames(3);
    EXPECT_EQ(seen,
              (std::vector<Resumption>{
                  {1, FrameStage::EndOfFrame}, {2, FrameStage::EndOfFrame}, {3, FrameStage::EndOfFrame}}));
}

TEST(FrameAwaiterTests, FixedAwaitResumesOnceAtEachFixedStepAndNotWhileTimeScaleIsZero) {
    testing_support::HeadlessWorld world;  // 1/60 s frames, 0.02 s steps
    int steps = 0;
    auto loop = [](int& count) -> Task<void> {
        for (;;) {
            co_await engine::NextFrame(FrameStage::FixedAwaiters);
            // Shows that the stage runs within a fixed step and not once per rendered frame.
            EXPECT_TRUE(engine::Time::InFixedStep());
            ++count;
        }
    };
    loop(steps).Forget();
    // A frame is shorter than a step (about 0.0167 s against 0.02 s), so some frame runs no step
    // at all; counting frames would give 6 here.
    world.Frames(6);  // 0.1 s: five fixed steps
    EXPECT_EQ(steps, 5);
    engine::Time::SetTimeScale(0);
    // With no scaled time passing, no fixed step falls due, and the loop stays suspended for all
    // 30 frames.
    world.Frames(30);
    EXPECT_EQ(steps, 5);
}

TEST(FrameAwaiterTests, DelayFrameCountsFramesOrFixedSteps) {
    testing_support::HeadlessWorld world;
    std::vector<Resumption> seen;
    [](std::vector<Resumption>& out) -> Task<void> {
        co_await engine::DelayFrame(3);
        out.push_back(Here());
        co_await engine::DelayFrame(0);  // a plain yield: awaited in UpdateAwaiters, so next frame
        out.push_back(Here());
    }(seen)
                                            .Forget();
    world.Frames(5);
    EXPECT_EQ(seen,
              (std::vector<Resumption>{{3, FrameStage::UpdateAwaiters}, {4, FrameStage::UpdateAwaiters}}));
    // Both bad arguments are rejected by the call itself, as nothing is awaited here. Update is a
    // valid stage for hooks but not for awaiting.
    EXPECT_THROW((void)engine::DelayFrame(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW((void)engine::NextFrame(FrameStage::Update), engine::ArgumentException);
}

TEST(FrameAwaiterTests, DelayOfZeroEndsInTheNextFrame) {
    testing_support::HeadlessWorld world;
    std::vector<Resumption> seen;
    [](std::vector<Resumption>& out) -> Task<void> {
        co_await engine::Delay(0);
        out.push_back(Here());
        co_await engine::Delay(-1);  // counts as 0
        out.push_back(Here());
    }(seen)
                                            .Forget();
    // Even a zero delay suspends: the coroutine has started, yet nothing is recorded until a frame
    // runs.
    EXPECT_TRUE(seen.empty());
    world.Frames(2);
    EXPECT_EQ(seen,
              (std::vector<Resumption>{{1, FrameStage::UpdateAwaiters}, {2, FrameStage::UpdateAwaiters}}));
}

TEST(FrameAwaiterTests, DelayEndsAtTheFirstFrameWhoseAccumulatedTimeReachesIt) {
    struct Case {
        double seconds;
        std::int64_t endFrame;  // 1/60 s frames, started before frame 1
    };
    // 0.05 s is exactly three frames, so rounding in the summed time must not cost a fourth. 0.051
    // s is just over, and ends in frame 4 at about 0.067 s.
    for (Case c : {Case{1.0 / 60.0, 1}, Case{0.05, 3}, Case{0.051, 4}, Case{1.0, 60}}) {
        testing_support::HeadlessWorld world;
        // Stays -1 if the delay never ends, which matches no expected frame.
        std::int64_t ended = -1;
        [](double s, std::int64_t& out) -> Task<void> {
            co_await engine::Delay(s);
            out = engine::Time::FrameCount();
        }(c.seconds, ended)
                                               .Forget();
        // Goes past the longest case, 60 frames, so a delay that ends late reports its real frame.
        world.Frames(70);
        EXPECT_EQ(ended, c.endFrame) << c.seconds;
    }
}

TEST(FrameAwaiterTests, ScaledDelayStandsStillAtTimeScaleZeroWhileUnscaledAndRealtimeGoOn) {
    testing_support::HeadlessWorld world;
    engine::Time::SetTimeScale(0);
    std::vector<DelayType> ended;
    for (DelayType type : {DelayType::Scaled, DelayType::Unscaled, DelayType::Realtime}) {
        [](DelayType t, std::vector<DelayType>& out) -> Task<void> {
            co_await engine::Delay(0.5, t);
            out.push_back(t);
        }(type, ended)
                                                            .Forget();
    }
    world.Seconds(1);
    EXPECT_EQ(ended, (std::vector<DelayType>{DelayType::Unscaled, DelayType::Realtime}));
    engine::Time::SetTimeScale(2);
    // At scale 2 each frame adds 1/30 s, so 15 frames give the full 0.5 s. The scaled delay needs
    // all of it, having gained nothing while the scale was 0.
    world.Frames(15);  // 0.5 s of scaled time
    EXPECT_EQ(ended.size(), 3u);
}

TEST(FrameAwaiterTests, WaitUntilChecksAtOnceThenOncePerFrameAtItsStage) {
    testing_support::HeadlessWorld world;
    int checks = 0;
    bool ready = false;
    std::vector<Resumption> seen;
    [](int& count, bool& flag, std::vector<Resumption>& out) -> Task<void> {
        co_await engine::WaitUntil([&] { return ++count, true; });  // holds at once: no suspension
        out.push_back(Here());
        // The comma expression counts the check and then returns the flag. The references stay
        // valid across suspension because they name parameters kept in the coroutine frame.
        co_await engine::WaitUntil([&] { return ++count, flag; }, FrameStage::EndOfFrame);
        out.push_back(Here());
        // The flag is still true when this is reached in frame 4, so the immediate check fails to
        // end the wait and the next one comes in frame 5.
        co_await engine::WaitWhile([&] { return ++count, flag; });
        out.push_back(Here());
    }(checks, ready, seen)
                                                                    .Forget();
    EXPECT_EQ(seen.size(), 1u);
    world.Frames(3);
    EXPECT_EQ(checks, 5);  // 1 + (at once, then frames 1 to 3)
    ready = true;
    world.Frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (Resumption{4, FrameStage::EndOfFrame}));
    ready = false;
    world.Frames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], (Resumption{5, FrameStage::UpdateAwaiters}));
}

TEST(FrameAwaiterTests, PredicateExceptionPropagatesToTheAwaiter) {
    testing_support::HeadlessWorld world;
    int frames = 0;
    auto task = [](int& count) -> Task<void> {
        co_await engine::WaitUntil([&]() -> bool {
            // Check 1 is made at once, check 2 in frame 1 and check 3 in frame 2, so the exception
            // arises while the loop is polling, not in the coroutine's own first run.
            if (++count == 3) throw engine::InvalidOperationException("bad predicate");
            return false;
        });
    }(frames);
    world.Frames(3);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), engine::InvalidOperationException);
}

// Each cancellable wait, with the token cancelled while it waits.
class CancellationCase {
public:
    const char* name;
    // Makes two waits: the first stores whether it ended without cancellation, the second throws.
    // The task keeps a reference to the bool, which must outlive it.
    Task<void> (*start)(CancellationToken token, bool& suppressedResult);
};

namespace frame_awaiter_tests {

// With Always, keeps a predicate wait open for good: WaitUntil(Never) and WaitWhile(Always) can
// end only through the token.
bool Never() {
    return false;
}
bool Always() {
    return true;
}

Task<void> WaitNextFrame(CancellationToken token, bool& suppressed) {
    suppressed = co_await engine::NextFrame(FrameStage::EndOfFrame, token).SuppressCancellationThrow();
    co_await engine::NextFrame(FrameStage::EndOfFrame, token);
}
Task<void> WaitFixed(CancellationToken token, bool& suppressed) {
    suppressed = co_await engine::NextFrame(FrameStage::FixedAwaiters, token).SuppressCancellationThrow();
    co_await engine::NextFrame(FrameStage::FixedAwaiters, token);
}
Task<void> WaitDelay(CancellationToken token, bool& suppressed) {
    // Ten seconds is far beyond the single frame the test runs, so only cancellation can end it.
    // The second wait uses the overload without a delay type.
    suppressed = co_await engine::Delay(10, DelayType::Unscaled, token).SuppressCancellationThrow();
    co_await engine::Delay(10, token);
}
Task<void> WaitFrames(CancellationToken token, bool& suppressed) {
    suppressed = co_await engine::DelayFrame(100, token).SuppressCancellationThrow();
    co_await engine::DelayFrame(100, token);
}
Task<void> WaitPredicate(CancellationToken token, bool& suppressed) {
    suppressed = co_await engine::WaitUntil(&Never, token).SuppressCancellationThrow();
    co_await engine::WaitWhile(&Always, token);
}

}  // namespace frame_awaiter_tests

TEST(FrameAwaiterTests, CancelledWaitThrowsAtTheAwaitOrGivesFalseNeverInsideCancel) {
    const CancellationCase cases[] = {
        {"next frame", &frame_awaiter_tests::WaitNextFrame}, {"fixed step", &frame_awaiter_tests::WaitFixed},
        {"delay", &frame_awaiter_tests::WaitDelay},          {"frames", &frame_awaiter_tests::WaitFrames},
        {"predicate", &frame_awaiter_tests::WaitPredicate},
    };
    for (const CancellationCase& c : cases) {
        testing_support::HeadlessWorld world;
        engine::Time::SetTimeScale(0);  // no fixed steps: the fixed wait must still end
        CancellationTokenSource source;
        // Starting from true makes the false written by the suppressed wait visible, and shows
        // that nothing was written during Cancel().
        bool notCanceled = true;  // what the suppressed wait gave; stays true until it ends
        Task<void> task = c.start(source.Token(), notCanceled);
        source.Cancel();
        EXPECT_TRUE(notCanceled) << c.name << ": resumed inside Cancel()";
        world.Frames(1);
        // The suppressed form gave false; the next await, with the cancelled token, threw at once.
        EXPECT_FALSE(notCanceled) << c.name;
        EXPECT_TRUE(task.IsCanceled()) << c.name;

        // The same function with a token cancelled beforehand: both waits end during the call, so
        // the results are checked without running a frame.
        bool late = true;
        Task<void> started = c.start(source.Token(), late);
        EXPECT_FALSE(late) << c.name << ": a wait with a cancelled token ends without suspending";
        EXPECT_TRUE(started.IsCanceled()) << c.name;
    }
}

TEST(FrameAwaiterTests, CancellationFromAFrameCallbackEndsTheWaitAtItsNextAwaiterPoint) {
    testing_support::HeadlessWorld world;
    CancellationTokenSource source;
    std::vector<Resumption> seen;
    auto task = [](CancellationToken token, std::vector<Resumption>& out) -> Task<void> {
        try {
            co_await engine::Delay(100, token);
        } catch (const engine::OperationCanceledException&) {
            out.push_back(Here());
            // Rethrowing lets the task end as cancelled; swallowing the exception would make it
            // complete successfully.
            throw;
        }
    }(source.Token(), seen);
    bool insideCancel = false;
    world.Loop().AddHook(FrameStage::LateUpdate, 0, [&] {
        if (engine::Time::FrameCount() != 2) return;
        insideCancel = true;
        source.Cancel();
        insideCancel = false;
        // Checked right after Cancel() returns, still in frame 2's LateUpdate: the catch block
        // must not have run yet.
        EXPECT_TRUE(seen.empty());
    });
    world.Frames(3);
    EXPECT_FALSE(insideCancel);
    // Cancelled after this frame's UpdateAwaiters: the delay ends at the next one.
    EXPECT_EQ(seen, (std::vector<Resumption>{{3, FrameStage::UpdateAwaiters}}));
    EXPECT_TRUE(task.IsCanceled());
}

TEST(FrameAwaiterTests, CancelledWaitsLeaveNoEntriesBehind) {
    testing_support::HeadlessWorld world;
    auto& scheduler = engine::TaskScheduler::Current();
    for (int round = 0; round < 3; ++round) {
        CancellationTokenSource source;
        // A delay of 1000 s cannot run out within these few frames, so an entry can leave the
        // queue only through cancellation.
        for (int i = 0; i < 100; ++i) {
            [](CancellationToken token)
                -> Task<void> { co_await engine::Delay(1000, token); }(source.Token()).Forget();
        }
        world.Frames(1);
        source.Cancel();
        // Cancel() does not resume the waits itself, so the loop must run before the counts are
        // read.
        world.Frames(2);
        EXPECT_EQ(scheduler.LiveTaskCount(), 0u);
        EXPECT_EQ(scheduler.QueuedCount(FrameStage::UpdateAwaiters), 0u);
    }
}
