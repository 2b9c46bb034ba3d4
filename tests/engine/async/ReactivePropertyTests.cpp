/*
 * Drives a value holder whose writes call subscribers and resume waiting tasks before the write
 * returns. Subscriptions are handles that the tests keep in locals, and disposing one ends its
 * callback. Waits come back as tasks: a satisfying write completes them on the spot, while a
 * cancelled token or a destroyed property ends them at the next frame. Frames are therefore run
 * only where a cancellation has to arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "tests/support/HeadlessWorld.h"

using engine::CancellationTokenSource;
using engine::ReactiveNotify;
using engine::ReactiveProperty;
using engine::ReactiveSubscription;
using engine::Task;

TEST(ReactivePropertyTests, SubscribersHearChangesOnlyUnlessEveryWriteIsAsked) {
    ReactiveProperty<int> changes(1);
    ReactiveProperty<int> writes(1, ReactiveNotify::EveryWrite);
    std::vector<int> heardChanges;
    std::vector<int> heardWrites;
    ReactiveSubscription a = changes.Subscribe([&](const int& v) { heardChanges.push_back(v); });
    ReactiveSubscription b = writes.SubscribeWithCurrent([&](const int& v) { heardWrites.push_back(v); });
    // The value starts at 1, so writing 1, 2, 2, 3 gives the first list 2 and 3, with the repeats
    // dropped, while the second hears the starting 1 and then the four writes.
    for (int v : {1, 2, 2, 3}) {
        changes.SetValue(v);
        writes.SetValue(v);
    }
    EXPECT_EQ(heardChanges, (std::vector<int>{2, 3}));
    EXPECT_EQ(heardWrites, (std::vector<int>{1, 1, 2, 2, 3}));  // the current value first
    changes.SetValueAndForceNotify(3);
    EXPECT_EQ(heardChanges, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(changes.Value(), 3);
}

TEST(ReactivePropertyTests, DisposedSubscriptionHearsNothingAndMayOutliveTheProperty) {
    std::vector<int> heard;
    // Declared outside the block so that this handle is disposed after its property is gone.
    ReactiveSubscription outliving;
    {
        ReactiveProperty<int> value(0);
        ReactiveSubscription subscription = value.Subscribe([&](const int& v) { heard.push_back(v); });
        outliving = value.Subscribe([&](const int& v) { heard.push_back(v * 10); });
        value.SetValue(1);
        subscription.Dispose();
        subscription.Dispose();
        value.SetValue(2);
    }
    outliving.Dispose();
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
}

TEST(ReactivePropertyTests, SubscribersAddedOrRemovedDuringANotificationTakeEffectAfterIt) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> heard;
    // Both handles come before the first subscriber because its callback captures them by
    // reference and uses them later.
    ReactiveSubscription second;
    ReactiveSubscription added;
    ReactiveSubscription first = value.Subscribe([&](const int& v) {
        heard.push_back("first " + std::to_string(v));
        if (v == 1) {
            // The second subscriber's turn in this notification has not come yet, and now it must
            // not: the expected list has no "second 1". It has no "added 1" either, so a
            // subscriber added during a write first hears the next one.
            second.Dispose();
            added = value.Subscribe([&](const int& w) { heard.push_back("added " + std::to_string(w)); });
        }
    });
    second = value.Subscribe([&](const int& v) { heard.push_back("second " + std::to_string(v)); });
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
}

TEST(ReactivePropertyTests, WaitUntilCompletesAtOnceOrInsideTheWriteThatSatisfiesIt) {
    testing_support::HeadlessWorld world;
    ReactiveProperty<bool> shown(true);
    Task<bool> already = shown.AsReadOnly().WaitUntil([](const bool& v) { return v; });
    EXPECT_TRUE(already.IsCompletedSuccessfully());
    Task<bool> closed = shown.WaitUntil([](const bool& v) { return !v; });
    shown.SetValue(true);
    EXPECT_FALSE(closed.IsCompleted());
    // No frame runs before the check, so the write itself must complete the task. Its result is
    // the value that met the condition, here false, and not a success flag.
    shown.SetValue(false);
    ASSERT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_FALSE(closed.GetResult());
}

TEST(ReactivePropertyTests, WaitForNextCompletesWithTheNextWriteEvenAnUnchangedOne) {
    testing_support::HeadlessWorld world;
    ReactiveProperty<bool> agreed(false);
    Task<bool> answer = agreed.WaitForNext();
    agreed.SetValue(false);  // "later": the same value, still an answer
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_FALSE(answer.GetResult());
    // An awaiter that waits again from inside the resumption waits for the write after.
    std::vector<int> got;
    ReactiveProperty<int> value(0);
    auto loop = [](ReactiveProperty<int>& v, std::vector<int>& out) -> Task<void> {
        for (int i = 0; i < 2; ++i) out.push_back(co_await v.WaitForNext());
    };
    Task<void> task = loop(value, got);
    // The write resumes the loop, which stores 5 and waits again before SetValue returns. If the
    // write also served that new wait, the list would hold 5 twice.
    value.SetValue(5);
    EXPECT_EQ(got, (std::vector<int>{5}));
    value.SetValue(6);
    EXPECT_EQ(got, (std::vector<int>{5, 6}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(ReactivePropertyTests, CancelledOrAbandonedWaitEndsWithCancellationAtTheNextAwaiterPoint) {
    testing_support::HeadlessWorld world;
    CancellationTokenSource cancel;
    Task<int> canceled;
    Task<int> abandoned;
    {
        ReactiveProperty<int> value(0);
        canceled = value.WaitUntil([](const int& v) { return v > 10; }, cancel.Token());
        abandoned = value.WaitForNext();
        cancel.Cancel();
        EXPECT_FALSE(canceled.IsCompleted());
        world.Frames(1);
        EXPECT_TRUE(canceled.IsCanceled());
        value.SetValue(20);  // no longer awaited by the cancelled task
        EXPECT_TRUE(abandoned.IsCompletedSuccessfully());
        // This wait gets no write: the property dies at the end of the block with it pending.
        abandoned = value.WaitForNext();
    }
    EXPECT_FALSE(abandoned.IsCompleted());
    world.Frames(1);
    EXPECT_TRUE(abandoned.IsCanceled());
    // A token that is already cancelled makes the call itself throw instead of returning a
    // cancelled task.
    EXPECT_THROW((void)ReactiveProperty<int>(0).WaitForNext(cancel.Token()),
                 engine::OperationCanceledException);
}
