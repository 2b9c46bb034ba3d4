/*
 * Checks channels, each of which pairs a publisher and a subscriber over a private stream of one
 * message type. A factory creates them and passes on its broker options, which decide what
 * subscribing to a disposed channel does. Publishing goes in through Publisher() and comes out at
 * the handlers added through Subscriber(), until the channel is disposed.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/messaging/EventFactory.h"
#include "engine/messaging/MessageBroker.h"

namespace event_factory_tests {

using engine::DisposedSubscribePolicy;
using engine::EventChannel;
using engine::EventFactory;
using engine::MessageBrokerOptions;

struct EffectAdded {
    int owner = 0;
};

TEST(EventFactoryTests, PrivateChannelsAreIsolatedFromEachOtherAndFromTheSharedBroker) {
    EventFactory factory;
    // Carries the same message type as both channels, so a delivery routed by type alone would
    // show up in sharedCalls.
    engine::MessageBroker<EffectAdded> shared;
    EventChannel<EffectAdded> first = factory.CreateEvent<EffectAdded>();
    EventChannel<EffectAdded> second = factory.CreateEvent<EffectAdded>();
    int firstCalls = 0, secondCalls = 0, sharedCalls = 0;
    auto a = first.Subscriber().Subscribe([&](const EffectAdded&) { ++firstCalls; });
    auto b = second.Subscriber().Subscribe([&](const EffectAdded&) { ++secondCalls; });
    auto c = shared.Subscribe([&](const EffectAdded&) { ++sharedCalls; });

    first.Publisher().Publish(EffectAdded{1});
    first.Publisher().Publish(EffectAdded{1});
    second.Publisher().Publish(EffectAdded{2});
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(sharedCalls, 0);
}

TEST(EventFactoryTests, DisposedChannelDropsItsListenersAndStillAcceptsPublishing) {
    // The factory is a temporary that is gone after this statement, so a channel may not depend on
    // its factory staying alive.
    EventChannel<EffectAdded> channel = EventFactory().CreateEvent<EffectAdded>();
    int calls = 0;
    auto listener = channel.Subscriber().Subscribe([&](const EffectAdded&) { ++calls; });
    channel.Dispose();
    EXPECT_TRUE(channel.IsDisposed());
    // An owner that reports its last removals after disposing its channel must not fail.
    EXPECT_NO_THROW(channel.Publisher().Publish(EffectAdded{}));
    EXPECT_EQ(calls, 0);
}

TEST(EventFactoryTests, ChannelsTakeTheFactorysSubscribePolicy) {
    MessageBrokerOptions ignoring;
    ignoring.subscribeOnDisposed = DisposedSubscribePolicy::Ignore;
    auto lenient = EventFactory(ignoring).CreateEvent<EffectAdded>();
    lenient.Dispose();
    // Under Ignore the caller gets an empty handle instead of an exception. Default options, as in
    // `strict` below, throw.
    EXPECT_TRUE(lenient.Subscriber().Subscribe([](const EffectAdded&) {}).IsEmpty());

    auto strict = EventFactory().CreateEvent<EffectAdded>();
    strict.Dispose();
    EXPECT_THROW((void)strict.Subscriber().Subscribe([](const EffectAdded&) {}),
                 engine::ObjectDisposedException);
}

TEST(EventFactoryTests, HandedOutSubscriberStaysValidWhenTheChannelMoves) {
    auto channel = EventFactory().CreateEvent<EffectAdded>();
    // The reference is taken before the move and used after it. It stays valid only if the
    // subscriber object keeps its address while the channel handle changes hands.
    engine::ISubscriber<EffectAdded>& subscriber = channel.Subscriber();
    EventChannel<EffectAdded> owner = std::move(channel);
    int seen = 0;
    auto listener = subscriber.Subscribe([&](const EffectAdded& e) { seen = e.owner; });
    owner.Publisher().Publish(EffectAdded{7});
    EXPECT_EQ(seen, 7);
}

}  // namespace event_factory_tests
