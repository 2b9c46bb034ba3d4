/*
 * Checks tying a subscription's life to a cancellation token instead of a handle. AddTo takes the
 * handle over, and cancelling the token's source ends the subscription.
 */
#include <gtest/gtest.h>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/messaging/MessageBroker.h"

namespace subscription_token_tests {

using engine::CancellationTokenSource;
using engine::MessageBroker;

struct Tick {};

TEST(SubscriptionTokenTests, SubscriptionBoundToATokenEndsWhenItIsCancelled) {
    MessageBroker<Tick> broker;
    CancellationTokenSource source;
    int calls = 0;
    broker.Subscribe([&](const Tick&) { ++calls; }).AddTo(source.Token());
    broker.Publish(Tick{});
    // The first publish counted once. After this the handler is gone, so the second leaves the
    // count at 1.
    source.Cancel();
    broker.Publish(Tick{});
    EXPECT_EQ(calls, 1);
}

TEST(SubscriptionTokenTests, SubscriptionBoundToACancelledTokenEndsAtOnce) {
    MessageBroker<Tick> broker;
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    broker.Subscribe([&](const Tick&) { ++calls; }).AddTo(source.Token());
    broker.Publish(Tick{});
    EXPECT_EQ(calls, 0);
}

TEST(SubscriptionTokenTests, TokenThatCanNeverBeCancelledIsRejected) {
    MessageBroker<Tick> broker;
    // Such a token could never end the subscription, so binding to it throws instead of leaving
    // the handler in place for good.
    EXPECT_THROW(broker.Subscribe([](const Tick&) {}).AddTo(engine::CancellationToken::None()),
                 engine::ArgumentException);
}

TEST(SubscriptionTokenTests, BrokerGoneBeforeTheTokenIsCancelledIsHarmless) {
    CancellationTokenSource source;
    {
        MessageBroker<Tick> broker;
        // The source outlives the broker and still holds the subscription, so Cancel later ends a
        // handle whose broker no longer exists.
        broker.Subscribe([](const Tick&) {}).AddTo(source.Token());
    }
    EXPECT_NO_THROW(source.Cancel());
}

}  // namespace subscription_token_tests
