/*
 * Checks waiting in a coroutine for the first message that passes a filter. The wait listens on a
 * broker and ends in one of two ways: a matching publish resumes the coroutine with that message,
 * or the token cancels the task. Either way later messages no longer reach it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/messaging/FirstMessage.h"
#include "engine/messaging/MessageBroker.h"
#include "tests/support/HeadlessWorld.h"

namespace first_message_tests {

using engine::FirstMessageAsync;
using engine::MessageBroker;
using engine::Task;

struct Experience {
    float total = 0;
};

// The broker and the log are taken by reference and used across the suspension, so both must
// outlive the returned task. The price is copied into the filter.
Task<void> AwaitEnoughExperience(MessageBroker<Experience>& broker, float price,
                                 std::vector<std::string>& log, engine::CancellationToken token = {}) {
    engine::ISubscriber<Experience>::Filter enough = [price](const Experience& e) {
        return e.total >= price;
    };
    Experience reached = co_await FirstMessageAsync<Experience>(broker, std::move(enough), token);
    log.push_back("reached " + std::to_string(static_cast<int>(reached.total)));
}

TEST(FirstMessageTests, WaitEndsWithTheFirstMatchingMessageAndThenUnsubscribes) {
    testing_support::HeadlessWorld world;
    MessageBroker<Experience> broker;
    std::vector<std::string> log;
    Task<void> wait = AwaitEnoughExperience(broker, 10, log);
    // Subscribed after the wait began, so its entries show whether the coroutine resumes inside
    // Publish, in its turn among the handlers.
    auto later = broker.Subscribe(
        [&](const Experience& e) { log.push_back("later " + std::to_string(static_cast<int>(e.total))); });
    broker.Publish(Experience{4});
    EXPECT_FALSE(wait.IsCompleted());
    broker.Publish(Experience{12});
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    broker.Publish(Experience{20});
    // 4 is below the price of 10 and reaches only the later handler. 12 resumes the wait first,
    // then the later handler. 20 finds the wait already gone.
    EXPECT_EQ(log, (std::vector<std::string>{"later 4", "reached 12", "later 12", "later 20"}));
}

TEST(FirstMessageTests, CancelledTokenEndsTheWaitAsACancellation) {
    testing_support::HeadlessWorld world;
    MessageBroker<Experience> broker;
    engine::CancellationTokenSource source;
    std::vector<std::string> log;
    Task<void> wait = AwaitEnoughExperience(broker, 10, log, source.Token());
    source.Cancel();
    world.Frames(1);
    EXPECT_TRUE(wait.IsCanceled());
    // 50 would satisfy the filter, so the empty log proves that the cancelled wait never resumed
    // normally.
    broker.Publish(Experience{50});
    EXPECT_TRUE(log.empty());
}

TEST(FirstMessageTests, AlreadyCancelledTokenEndsTheWaitAtOnce) {
    testing_support::HeadlessWorld world;
    MessageBroker<Experience> broker;
    engine::CancellationTokenSource source;
    source.Cancel();
    // No frame runs between the call and the check, so the task must already be cancelled when it
    // is returned.
    Task<Experience> wait = FirstMessageAsync<Experience>(broker, {}, source.Token());
    EXPECT_TRUE(wait.IsCanceled());
}

}  // namespace first_message_tests
