/*
 * Pins down the delivery rules of the message bus: order, changes to the subscriber list during a
 * push, equality of handlers, nested pushes, failures and the lifetime of channels. Most tests
 * subscribe named listeners that write to one shared log, push a numbered message and compare the
 * log, where "A1" means that listener A saw value 1. Later tests look at the channel objects
 * themselves, at lookups from several threads and at the container registrations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Contexts/Installers/MessageBusInstaller.h"
#include "game/Core/App/Events/MessageBus.h"

namespace game::test {

struct BusTestMessage final : IMessage {
    int value = 0;
    std::string text;
};

// A second message type, used to show that a push reaches the channel of its own type and no
// other.
struct OtherBusTestMessage final : IMessage {
    int value = 0;
};

// Records which callbacks were called, by name, with the value they saw.
struct BusCallLog {
    std::vector<std::string> calls;
};

// Keeps a reference to the log, so the log must outlive every listener.
class BusListener {
public:
    BusListener(BusCallLog& log, std::string name) : _log(log), _name(std::move(name)) {}
    virtual ~BusListener() = default;
    virtual void OnMessage(const BusTestMessage& message) {
        _log.calls.push_back(_name + std::to_string(message.value));
    }

protected:
    BusCallLog& _log;
    std::string _name;
};

class LoudBusListener final : public BusListener {
public:
    using BusListener::BusListener;
    // The added "!" tells a call to this override apart from a call to the base method.
    void OnMessage(const BusTestMessage& message) override {
        _log.calls.push_back(_name + "!" + std::to_string(message.value));
    }
};

using BusSubscription = MessageBusChannel<BusTestMessage>::Subscription;

// Each call builds a new handler, yet two handlers for the same listener compare equal; the tests
// on duplicates and disposal depend on that.
MessageHandler<BusTestMessage> HandlerOf(BusListener& listener) {
    return MessageHandler<BusTestMessage>::Bind<&BusListener::OnMessage>(listener);
}

class MessageBusTests : public ::testing::Test {
protected:
    void Push(int value) {
        BusTestMessage message;
        message.value = value;
        bus.PushMessage(message);
    }

    MessageBus bus;
    // Declared before the listeners that refer to it, so it is built before them and destroyed
    // after them.
    BusCallLog log;
    BusListener a{log, "A"};
    BusListener b{log, "B"};
    BusListener c{log, "C"};
    BusListener d{log, "D"};
};

TEST_F(MessageBusTests, CallbacksAreCalledInSubscriptionOrder) {
    // The returned subscription is dropped, and the callback stays: a subscription ends by
    // Dispose, not by its destructor.
    bus.Subscribe(HandlerOf(a));
    bus.Subscribe(HandlerOf(b));
    bus.Subscribe(HandlerOf(c));
    Push(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1", "B1", "C1"}));
}

TEST_F(MessageBusTests, PushingWithoutSubscribersDoesNothing) {
    Push(1);
    bus.PushMessage<OtherBusTestMessage>();
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(MessageBusTests, ACallbackSubscribedDuringADeliveryIsFirstCalledByTheNextPush) {
    std::optional<BusSubscription> late;
    auto subscriber = MessageHandler<BusTestMessage>::From([&](const BusTestMessage&) {
        // The guard is needed because this callback runs again on the second push and would
        // otherwise subscribe D once more.
        if (!late) late = bus.Subscribe(HandlerOf(d));
    });
    bus.Subscribe(HandlerOf(a));
    bus.Subscribe(subscriber);
    Push(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1"}));
    Push(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1", "A2", "D2"}));
}

TEST_F(MessageBusTests, ACallbackDisposedDuringADeliveryIsStillCalledByIt) {
    bus.Subscribe(HandlerOf(a));
    // The list order is A, C, B, D. The first push therefore logs C1 before B disposes of C, and D
    // is still reached although the list has shrunk meanwhile.
    BusSubscription cSubscription = bus.Subscribe(HandlerOf(c));
    // B disposes C's subscription; C comes after B in the list.
    bus.Subscribe(MessageHandler<BusTestMessage>::From([&](const BusTestMessage& m) {
        log.calls.push_back("B" + std::to_string(m.value));
        cSubscription.Dispose();
    }));
    bus.Subscribe(HandlerOf(d));
    Push(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1", "C1", "B1", "D1"}));
    log.calls.clear();
    // B disposes of the same subscription a second time here, which removes nothing further, so B
    // and D are called as before.
    Push(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A2", "B2", "D2"}));
}

TEST_F(MessageBusTests, TheSameCallbackSubscribedTwiceIsCalledTwiceAndDisposingOneLeavesOne) {
    BusSubscription first = bus.Subscribe(HandlerOf(a));
    bus.Subscribe(HandlerOf(a));
    Push(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1", "A1"}));
    first.Dispose();
    log.calls.clear();
    Push(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A2"}));
}

TEST_F(MessageBusTests, DisposingRemovesTheOccurrenceAddedLast) {
    BusSubscription firstA = bus.Subscribe(HandlerOf(a));
    bus.Subscribe(HandlerOf(b));
    bus.Subscribe(HandlerOf(a));
    // The list is A, B, A. Disposal looks for an equal handler from the end, so it leaves A, B;
    // removing the entry this subscription had created would leave B, A.
    firstA.Dispose();
    Push(1);
    // The A before B stays: the later one went.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1", "B1"}));
}

TEST_F(MessageBusTests, DisposingTwiceIsHarmlessButACopyMadeBeforeRemovesOnceMore) {
    BusSubscription first = bus.Subscribe(HandlerOf(a));
    bus.Subscribe(HandlerOf(a));
    bus.Subscribe(HandlerOf(a));
    // The copy has to be taken before the first Dispose, as each subscription object carries its
    // own disposed state.
    BusSubscription copy = first;
    first.Dispose();
    first.Dispose();
    Push(1);
    // Three entries less one makes two: the repeated Dispose on the same object had no effect. The
    // copy then removes another, leaving one.
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_TRUE(first.IsDisposed());
    EXPECT_FALSE(copy.IsDisposed());
    copy.Dispose();
    log.calls.clear();
    Push(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A2"}));
}

TEST_F(MessageBusTests, HandlersAreEqualForTheSameFunctionOnTheSameObject) {
    LoudBusListener loud(log, "L");
    EXPECT_EQ(HandlerOf(a), HandlerOf(a));
    EXPECT_FALSE(HandlerOf(a) == HandlerOf(b));
    // A handler made from a lambda is equal to its copies but not to one made separately, even
    // when both lambdas do the same.
    auto lambda = MessageHandler<BusTestMessage>::From([](const BusTestMessage&) {});
    auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == MessageHandler<BusTestMessage>::From([](const BusTestMessage&) {}));

    // A virtual method bound through the base reaches the override.
    bus.Subscribe(HandlerOf(loud));
    Push(3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"L!3"}));
}

TEST_F(MessageBusTests, AFailingCallbackEndsTheDeliveryAndReachesThePusher) {
    bus.Subscribe(HandlerOf(a));
    bus.Subscribe(MessageHandler<BusTestMessage>::From(
        [](const BusTestMessage&) { throw std::runtime_error("boom"); }));
    bus.Subscribe(HandlerOf(c));
    // The exception passes through the push to the caller. A has already run by then, and C is not
    // reached.
    EXPECT_THROW(Push(1), std::runtime_error);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1"}));
}

TEST_F(MessageBusTests, ACallbackMayPushAgainAndTheNestedDeliveryRunsWhole) {
    bus.Subscribe(MessageHandler<BusTestMessage>::From([&](const BusTestMessage& m) {
        log.calls.push_back("R" + std::to_string(m.value));
        // Pushes again for value 1 only, which ends the recursion. The inner push delivers R2 and
        // B2 in full before the outer one goes on to B1.
        if (m.value == 1) Push(2);
    }));
    bus.Subscribe(HandlerOf(b));
    Push(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"R1", "R2", "B2", "B1"}));
}

TEST_F(MessageBusTests, PushMessageWithoutDataDeliversDefaultFields) {
    std::optional<BusTestMessage> seen;
    // Copies the message so that its fields can be checked after the push has returned.
    bus.Subscribe(MessageHandler<BusTestMessage>::From([&](const BusTestMessage& m) { seen = m; }));
    bus.PushMessage<BusTestMessage>();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->value, 0);
    EXPECT_EQ(seen->text, "");
}

TEST_F(MessageBusTests, ChannelsAreKeptPerTypeUntilTheBusIsCleared) {
    auto channel = bus.GetOrCreateChannel<BusTestMessage>();
    EXPECT_EQ(channel, bus.GetOrCreateChannel<BusTestMessage>());
    bool otherCalled = false;
    bus.Subscribe(
        MessageHandler<OtherBusTestMessage>::From([&](const OtherBusTestMessage&) { otherCalled = true; }));
    bus.Subscribe(HandlerOf(a));
    Push(1);
    EXPECT_FALSE(otherCalled);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A1"}));
}

TEST_F(MessageBusTests, AfterClearOldSubscriptionsHearTheOldChannelOnly) {
    // Holding this pointer keeps the channel alive after Clear, and also makes the later
    // inequality check meaningful, since a live object's address cannot be reused.
    auto oldChannel = bus.GetOrCreateChannel<BusTestMessage>();
    BusSubscription subscription = bus.Subscribe(HandlerOf(a));
    bus.Clear();
    // Goes to a newly created channel with no subscribers, so A hears nothing.
    Push(1);
    EXPECT_TRUE(log.calls.empty());
    BusTestMessage message;
    message.value = 2;
    oldChannel->Push(message);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"A2"}));
    EXPECT_NE(oldChannel, bus.GetOrCreateChannel<BusTestMessage>());
    // Acts on the channel where the subscription was made, so it still works after the bus has let
    // that channel go.
    subscription.Dispose();
    EXPECT_EQ(oldChannel->SubscriberCount(), 0u);

    // Disposing the bus clears it the same way.
    auto current = bus.GetOrCreateChannel<BusTestMessage>();
    bus.Dispose();
    EXPECT_NE(current, bus.GetOrCreateChannel<BusTestMessage>());
}

TEST_F(MessageBusTests, DisposingASubscriptionAfterItsBusIsGoneIsHarmless) {
    // The bus is destroyed when the lambda returns, so the subscription outlives it.
    BusSubscription subscription = [&] {
        MessageBus shortLived;
        return shortLived.Subscribe(HandlerOf(a));
    }();
    subscription.Dispose();
    EXPECT_TRUE(subscription.IsDisposed());
}

TEST(MessageBusThreadTests, ThreadsLookingUpAChannelTogetherGetTheSameOne) {
    for (int round = 0; round < 20; ++round) {
        // A fresh bus per round makes the threads compete to create the channel, not just to find
        // an existing one.
        MessageBus bus;
        // Sized in advance so that each thread writes its own element and the vector never
        // reallocates under them.
        std::vector<std::shared_ptr<MessageBusChannel<BusTestMessage>>> seen(8);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            threads.emplace_back([&bus, &seen, i] { seen[i] = bus.GetOrCreateChannel<BusTestMessage>(); });
        }
        // All threads are joined before the results are read, so the comparison needs no lock.
        for (auto& thread : threads) thread.join();
        for (const auto& channel : seen) EXPECT_EQ(channel, bus.GetOrCreateChannel<BusTestMessage>());
    }
}

TEST(MessageBusInstallerTests, EachLifetimeHasItsOwnBus) {
    engine::ContainerBuilder builder;
    MessageBusInstaller::InstallMessageBus(builder);
    auto root = builder.Build();
    auto child = root->CreateChild([](engine::ContainerBuilder&) {});

    // The global bus is shared between parent and child, the scoped one is one per container, and
    // the transient one is new on each request. Plain MessageBus is not registered, so TryResolve
    // gives null.
    EXPECT_EQ(&root->Resolve<GlobalMessageBus>(), &child->Resolve<GlobalMessageBus>());
    EXPECT_EQ(&child->Resolve<ScopedMessageBus>(), &child->Resolve<ScopedMessageBus>());
    EXPECT_NE(&root->Resolve<ScopedMessageBus>(), &child->Resolve<ScopedMessageBus>());
    EXPECT_NE(&root->Resolve<TransientMessageBus>(), &root->Resolve<TransientMessageBus>());
    EXPECT_EQ(root->TryResolve<MessageBus>(), nullptr);
}

}  // namespace game::test
