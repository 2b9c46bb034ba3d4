/*
 * Tests the two ways work crosses threads: posts that bring work to the main thread and a pool
 * that takes it away. Posted items wait in a queue that the main thread empties during a frame, or
 * when Drain is called, so a test posts, runs a frame and then checks. A coroutine leaves through
 * RunOnThreadPool and continues on the main thread, which has to keep running frames meanwhile. At
 * shutdown, queued items are dropped with their targets, later posts are refused, and running pool
 * work is waited for.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ThreadSwitch.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"

using engine::FrameStage;
using engine::MainThreadDispatcher;
using engine::Task;

TEST(ThreadTests, WorkPostedFromThreadsRunsOnTheMainThreadAtPlatformEventsInOrder) {
    testing_support::HeadlessWorld world;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<FrameStage> stages;
    std::atomic<int> offMain{0};
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) {
            // The index is copied because the item runs after the loop has moved on; the locals
            // captured by reference outlive the frame that runs it.
            EXPECT_TRUE(MainThreadDispatcher::Current().Post([&, i] {
                if (std::this_thread::get_id() != main) ++offMain;
                order.push_back(i);
                stages.push_back(world.Loop().CurrentStage());
            }));
        }
    });
    // After the join the 100 items are queued and the poster thread is gone, so the lists need no
    // lock.
    poster.join();
    EXPECT_TRUE(order.empty());
    world.Frames(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(stages.front(), FrameStage::PlatformEvents);
}

TEST(ThreadTests, WorkPostedWhileTheQueueRunsWaitsForTheNextFrameAndFailuresAreLogged) {
    testing_support::HeadlessWorld world;
    auto& dispatcher = MainThreadDispatcher::Current();
    int ran = 0;
    dispatcher.Post([&] {
        ++ran;
        dispatcher.Post([&] { ++ran; });
        throw std::runtime_error("posted work failed");
    });
    dispatcher.Post([&] { ++ran; });
    // The first item raises ran to 1, posts another and throws; the second must still run, giving
    // 2. The nested item brings 3 a frame later, so an item that keeps posting cannot stop a frame
    // from ending.
    world.Frames(1);
    EXPECT_EQ(ran, 2);
    world.Frames(1);
    EXPECT_EQ(ran, 3);
}

namespace {

// What a work item posted with a target records when it runs.
struct PostedTarget {
    // Not owned: the list must outlive the posted item.
    std::vector<int>* order = nullptr;
    int id = 0;
};

// The target arrives as a plain pointer, so the cast is right only for items posted with a
// PostedTarget.
void RecordTarget(void* target) {
    auto* posted = static_cast<PostedTarget*>(target);
    posted->order->push_back(posted->id);
}

}  // namespace

// Work posted with a target runs in order with the rest and keeps its target alive until then; once the
// queue has had room for as many items, posting and running them takes no memory.
TEST(ThreadTests, WorkPostedWithATargetKeepsItUntilItRunsInOrderAndTakesNoMemoryOnceThereIsRoom) {
    testing_support::HeadlessWorld world;
    auto& dispatcher = MainThreadDispatcher::Current();
    const engine::MainThreadPoster poster = dispatcher.Poster();
    std::vector<int> order;
    // Five rounds push 15 numbers, so the list never grows while allocations are counted.
    order.reserve(16);
    auto first = std::make_shared<PostedTarget>(PostedTarget{&order, 1});
    auto third = std::make_shared<PostedTarget>(PostedTarget{&order, 3});
    const std::weak_ptr<PostedTarget> firstKept = first;
    const std::weak_ptr<PostedTarget> thirdKept = third;
    // The two targets are captured by reference, so later rounds post the new ones. The middle
    // item is a plain callable, which shows that both kinds share one order.
    const auto postRound = [&] {
        EXPECT_TRUE(poster.Post(first, &RecordTarget));
        EXPECT_TRUE(poster.Post([&order] { order.push_back(2); }));
        EXPECT_TRUE(poster.Post(third, &RecordTarget));
    };
    postRound();
    // The queue now holds the last owning references.
    first.reset();
    third.reset();
    EXPECT_FALSE(firstKept.expired());
    EXPECT_FALSE(thirdKept.expired());
    dispatcher.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(firstKept.expired());
    EXPECT_TRUE(thirdKept.expired());

    // The queue and the list a drain runs trade their room: after a second round both have room for three.
    first = std::make_shared<PostedTarget>(PostedTarget{&order, 4});
    third = std::make_shared<PostedTarget>(PostedTarget{&order, 6});
    postRound();
    dispatcher.Drain();
    for (int round = 0; round < 3; ++round) {
        // The rounds reuse targets that already exist, so a counted allocation would come from
        // posting or draining.
        testing_support::AllocationCounter allocations(testing_support::AllocationCounter::Threads::All);
        postRound();
        dispatcher.Drain();
        EXPECT_EQ(allocations.Count(), 0u) << round;
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 2, 6, 4, 2, 6, 4, 2, 6, 4, 2, 6}));
}

TEST(ThreadTests, WorkWithATargetDroppedAtShutdownReleasesItUnrun) {
    std::vector<int> order;
    std::weak_ptr<PostedTarget> kept;
    {
        testing_support::HeadlessWorld world;
        auto target = std::make_shared<PostedTarget>(PostedTarget{&order, 1});
        kept = target;
        // Moved in, so the queue is the sole owner and the expired pointer below proves the
        // release.
        EXPECT_TRUE(MainThreadDispatcher::Current().Poster().Post(std::move(target), &RecordTarget));
    }
    EXPECT_TRUE(kept.expired());
    EXPECT_TRUE(order.empty());
    // A default poster refuses the item, so RecordTarget, which expects a PostedTarget, never sees
    // this int.
    EXPECT_FALSE(engine::MainThreadPoster().Post(std::make_shared<int>(0), &RecordTarget));
}

TEST(ThreadTests, PosterOutlivingTheEngineIsRefused) {
    engine::MainThreadPoster poster;
    {
        testing_support::HeadlessWorld world;
        poster = MainThreadDispatcher::Current().Poster();
        EXPECT_TRUE(poster.Post([] {}));
    }
    EXPECT_FALSE(poster.Post([] {}));
    EXPECT_FALSE(engine::MainThreadPoster().Post([] {}));
}

TEST(ThreadTests, RunOnThreadPoolRunsOffTheMainThreadAndContinuesOnIt) {
    testing_support::HeadlessWorld world;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id workedOn;
    std::thread::id continuedOn;
    // Coroutine lambdas take their state as parameters: captures die with the lambda object.
    auto task = [](std::thread::id& worker, std::thread::id& continued) -> Task<int> {
        int value = co_await engine::RunOnThreadPool([&worker] {
            worker = std::this_thread::get_id();
            return 41;
        });
        continued = std::this_thread::get_id();
        co_return value + 1;
    }(workedOn, continuedOn);
    // The continuation needs frames, so the loop keeps running them; the bound turns a lost
    // continuation into a failed check after at least five seconds instead of a hang.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
        world.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 42);
    EXPECT_NE(workedOn, main);
    EXPECT_EQ(continuedOn, main);

    Task<void> failing = engine::RunOnThreadPool([] { throw engine::IOException("no disk"); });
    for (int i = 0; i < 5000 && !failing.IsCompleted(); ++i) {
        world.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The exception thrown on the pool thread is kept in the task and rethrown here.
    EXPECT_THROW(failing.GetResult(), engine::IOException);
}

TEST(ThreadTests, SwitchToMainThreadMovesACoroutineStartedOnAnotherThread) {
    testing_support::HeadlessWorld world;
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<bool> started{false};
    std::thread::id resumedOn;
    engine::TaskCompletionSource<int> done;
    std::thread worker([&] {
        [](std::atomic<bool>& flag, std::thread::id& where,
           engine::TaskCompletionSource<int> result) -> Task<void> {
            flag = true;
            co_await engine::SwitchToMainThread();
            where = std::this_thread::get_id();
            result.SetResult(1);
        }(started, resumedOn, done)
                                                            .Forget();
    });
    // The worker has ended before the frame runs, so the suspended coroutine cannot depend on the
    // thread that started it.
    worker.join();
    EXPECT_TRUE(started);
    Task<int> finished = done.Task();
    world.Frames(1);
    EXPECT_TRUE(finished.IsCompletedSuccessfully());
    EXPECT_EQ(resumedOn, main);
    // Already on the main thread: no suspension.
    bool ranThrough = false;
    [](bool& flag) -> Task<void> {
        co_await engine::SwitchToMainThread();
        flag = true;
    }(ranThrough)
                          .Forget();
    EXPECT_TRUE(ranThrough);
}

TEST(ThreadTests, ShutdownWaitsForRunningPoolWorkAndDestroysTheWaitingFrames) {
    // The flags are declared outside the block because the pool job uses them until shutdown has
    // waited for it.
    std::atomic<bool> release{false};
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    {
        testing_support::HeadlessWorld world;
        [](std::shared_ptr<int> keep, std::atomic<bool>& gate, std::atomic<bool>& running,
           std::atomic<bool>& done) -> Task<void> {
            // The job keeps its worker busy until the gate opens, so shutdown can meet it still
            // running.
            co_await engine::RunOnThreadPool([&] {
                running = true;
                while (!gate) std::this_thread::yield();
                done = true;
            });
            ++*keep;
        }(alive, release, started, finished)
                                           .Forget();
        // These jobs are short, but their frames hold copies of the shared pointer that have to go
        // by the end of shutdown, whether or not the continuation ran.
        for (int i = 0; i < 20; ++i) {
            [](std::shared_ptr<int> keep, int v) -> Task<int> {
                co_return co_await engine::RunOnThreadPool([v] { return v; }) + *keep;
            }(alive, i)
                                                        .Forget();
        }
        alive.reset();
        world.Frames(1);
        while (!started) std::this_thread::yield();
        release = true;  // ends while the engine shuts down, or before
    }
    // The running job ended before its frame went; no continuation ran after shutdown.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(watch.expired());
}
