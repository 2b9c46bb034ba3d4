/*
 * Checks the broker's delivery rules with small handlers that write to a string, vector or
 * counter. Publish calls the handlers synchronously, in subscription order, on the list as it
 * stood when that delivery began; changes made by a handler count from the next delivery on. Each
 * Subscribe returns a handle that owns the handler's place in the list, so most tests keep handles
 * in locals and end them by disposal, assignment or scope. Disposal of the broker, filters,
 * nesting, exceptions and allocations are covered on top of these rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/MessageBroker.h"
#include "tests/support/AllocationCounter.h"

namespace message_broker_tests {

using engine::DisposedSubscribePolicy;
using engine::MessageBroker;
using engine::MessageBrokerOptions;
using engine::Subscription;

struct Hit {
    int damage = 0;
};

struct Killed {
    std::string name;
};

TEST(MessageBrokerTests, HandlersAreCalledInSubscriptionOrder) {
    MessageBroker<Hit> broker;
    std::string calls;
    auto a = broker.Subscribe([&](const Hit&) { calls += "A"; });
    auto b = broker.Subscribe([&](const Hit&) { calls += "B"; });
    auto c = broker.Subscribe([&](const Hit&) { calls += "C"; });
    broker.Publish(Hit{1});
    EXPECT_EQ(calls, "ABC");
    // Between deliveries the list changes in place; the order of the handlers left must not.
    b.Dispose();
    auto d = broker.Subscribe([&](const Hit&) { calls += "D"; });
    a.Dispose();
    auto e = broker.Subscribe([&](const Hit&) { calls += "E"; });
    broker.Publish(Hit{2});
    // The first publish wrote ABC. Removing B and adding D gives A C D, then removing A and adding
    // E gives C D E, so a new handler goes to the end and never into a freed place.
    EXPECT_EQ(calls,
              "ABC"
              "CDE");
}

// A handler's captures may own something whose end changes the same broker: dropping that handler must
// leave the broker whole for the change (the sanitizer pass shows a list changed half-way).
TEST(MessageBrokerTests, AHandlerWhoseEndChangesTheBrokerIsDroppedSafely) {
    // Runs a callback from its destructor, which lets the end of a handler's captures call back
    // into the broker.
    struct Owner {
        std::function<void()> atEnd;
        ~Owner() { atEnd(); }
    };
    for (bool subscribesAtEnd : {false, true}) {
        MessageBroker<Hit> broker;
        std::string calls;
        Subscription f;
        Subscription g;
        auto a = broker.Subscribe([&](const Hit&) { calls += "A"; });
        auto owner = std::make_shared<Owner>();
        // The flag is copied, the rest is captured by reference. `f` and `g` are declared before
        // the handlers so that they are still alive when the callback runs.
        owner->atEnd = [&, subscribesAtEnd] {
            if (subscribesAtEnd) {
                g = broker.Subscribe([&](const Hit&) { calls += "G"; });
            } else {
                f.Dispose();
            }
        };
        auto b = broker.Subscribe([owner, &calls](const Hit&) { calls += "B"; });
        // Leaves the reference captured by B's handler as the last one, so ~Owner runs when that
        // handler is dropped and not at the end of the loop body.
        owner.reset();
        auto c = broker.Subscribe([&](const Hit&) { calls += "C"; });
        auto d = broker.Subscribe([&](const Hit&) { calls += "D"; });
        f = broker.Subscribe([&](const Hit&) { calls += "F"; });
        // Disposing B destroys its captures, which changes the same list again: either F goes too,
        // leaving ACD, or G is appended, giving ACDFG.
        b.Dispose();
        broker.Publish(Hit{1});
        EXPECT_EQ(calls, subscribesAtEnd ? "ACDFG" : "ACD");
    }
}

TEST(MessageBrokerTests, HandlerSubscribedDuringADeliveryIsFirstCalledByTheNext) {
    MessageBroker<Hit> broker;
    std::vector<std::string> calls;
    // Declared outside the handler so that the new subscription survives the call. Its emptiness
    // also makes A subscribe D only once.
    Subscription d;
    auto a = broker.Subscribe([&](const Hit& hit) {
        calls.push_back("A" + std::to_string(hit.damage));
        if (d.IsEmpty())
            d = broker.Subscribe([&](const Hit& h) { calls.push_back("D" + std::to_string(h.damage)); });
    });
    auto b = broker.Subscribe([&](const Hit& hit) { calls.push_back("B" + std::to_string(hit.damage)); });
    broker.Publish(Hit{1});
    broker.Publish(Hit{2});
    // D is added while message 1 is being delivered, so there is no D1. Message 2 finds it at the
    // end of the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A2", "B2", "D2"}));
}

TEST(MessageBrokerTests, HandlerDisposedDuringADeliveryIsStillCalledByItButNotByTheNext) {
    MessageBroker<Hit> broker;
    std::vector<std::string> calls;
    Subscription c;
    auto a = broker.Subscribe([&](const Hit& hit) { calls.push_back("A" + std::to_string(hit.damage)); });
    auto b = broker.Subscribe([&](const Hit& hit) {
        calls.push_back("B" + std::to_string(hit.damage));
        c.Dispose();
    });
    // Assigned only now because B's handler needs `c` to exist when it captures it, while C has to
    // come after B in the order.
    c = broker.Subscribe([&](const Hit& hit) { calls.push_back("C" + std::to_string(hit.damage)); });
    broker.Publish(Hit{1});
    broker.Publish(Hit{2});
    // B ends C before C's turn, yet C1 is there because the running delivery keeps its list. C2 is
    // missing.
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1", "A2", "B2"}));
}

TEST(MessageBrokerTests, HandlerMayDisposeItsOwnSubscriptionDuringDelivery) {
    MessageBroker<Hit> broker;
    int calls = 0;
    Subscription self;
    self = broker.Subscribe([&](const Hit&) {
        ++calls;
        // The handler is still executing when its subscription ends, so the broker must keep the
        // handler object alive until the call returns.
        self.Dispose();
    });
    broker.Publish(Hit{});
    broker.Publish(Hit{});
    EXPECT_EQ(calls, 1);
}

TEST(MessageBrokerTests, SameHandlerSubscribedTwiceIsCalledTwiceAndDisposingOneLeavesOneCall) {
    MessageBroker<Hit> broker;
    int calls = 0;
    auto handler = [&](const Hit&) { ++calls; };
    auto first = broker.Subscribe(handler);
    auto second = broker.Subscribe(handler);
    broker.Publish(Hit{});
    EXPECT_EQ(calls, 2);
    first.Dispose();
    first.Dispose();  // idempotent: must not remove the other subscription
    broker.Publish(Hit{});
    EXPECT_EQ(calls, 3);
}

TEST(MessageBrokerTests, StatefulHandlerStaysOneObjectWhenTheHandlerListIsReplaced) {
    MessageBroker<Hit> broker;
    std::vector<int> seen;
    // The counter lives inside the handler object. If replacing the list copied the handlers
    // themselves, a count could start again from an older copy and 1, 2, 3 would not come out.
    auto counting = broker.Subscribe([&seen, n = 0](const Hit&) mutable { seen.push_back(++n); });
    broker.Publish(Hit{});
    auto other = broker.Subscribe([](const Hit&) {});  // replaces the list
    broker.Publish(Hit{});
    other.Dispose();  // and again
    broker.Publish(Hit{});
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(MessageBrokerTests, ExceptionFromAHandlerReachesThePublisherAndSkipsLaterHandlers) {
    MessageBroker<Hit> broker;
    std::string calls;
    auto a = broker.Subscribe([&](const Hit&) { calls += "A"; });
    auto b = broker.Subscribe([&](const Hit& hit) {
        calls += "B";
        if (hit.damage < 0) throw std::runtime_error("negative damage");
    });
    auto c = broker.Subscribe([&](const Hit&) { calls += "C"; });
    // Publish does not catch: the exception leaves through it, and C, which comes after B, misses
    // this message.
    EXPECT_THROW(broker.Publish(Hit{-1}), std::runtime_error);
    EXPECT_EQ(calls, "AB");
    broker.Publish(Hit{1});  // the broker is unharmed
    // The earlier "AB" is followed by a full "ABC", so an aborted delivery leaves no handler
    // removed and no state behind.
    EXPECT_EQ(calls, "ABABC");
}

TEST(MessageBrokerTests, NestedPublishingDeliversTheInnerMessageBeforeTheOuterDeliveryGoesOn) {
    MessageBroker<Hit> hits;
    MessageBroker<Killed> kills;
    std::vector<std::string> calls;
    auto first = hits.Subscribe([&](const Hit& hit) {
        calls.push_back("first " + std::to_string(hit.damage));
        if (hit.damage == 1) hits.Publish(Hit{2});
        if (hit.damage == 2) kills.Publish(Killed{"boss"});
    });
    auto second =
        hits.Subscribe([&](const Hit& hit) { calls.push_back("second " + std::to_string(hit.damage)); });
    auto killed = kills.Subscribe([&](const Killed& k) { calls.push_back("killed " + k.name); });
    hits.Publish(Hit{1});
    // Hit 1 reaches `first`, which publishes hit 2 before returning. That inner delivery runs to
    // its end, including the kill it causes, so "second 2" comes before "second 1".
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "killed boss", "second 2", "second 1"}));
}

TEST(MessageBrokerTests, FilteredSubscriptionReceivesOnlyTheMessagesItsFilterAccepts) {
    MessageBroker<Hit> broker;
    std::vector<int> filtered;
    std::vector<int> all;
    auto big = broker.Subscribe([&](const Hit& hit) { filtered.push_back(hit.damage); },
                                [](const Hit& hit) { return hit.damage >= 10; });
    auto every = broker.Subscribe([&](const Hit& hit) { all.push_back(hit.damage); });
    // 10 lies on the filter's limit and passes, 9 falls just short. The unfiltered handler gets
    // all five, so one subscription's filter does not affect another's.
    for (int damage : {3, 10, 9, 25, 0}) broker.Publish(Hit{damage});
    EXPECT_EQ(filtered, (std::vector<int>{10, 25}));
    EXPECT_EQ(all, (std::vector<int>{3, 10, 9, 25, 0}));
}

TEST(MessageBrokerTests, EmptyHandlerOrFilterIsRejected) {
    MessageBroker<Hit> broker;
    EXPECT_THROW((void)broker.Subscribe(nullptr), engine::ArgumentNullException);
    // Passing an empty filter is an error, not a way to ask for all messages; for that the filter
    // argument is left out.
    EXPECT_THROW((void)broker.Subscribe([](const Hit&) {}, nullptr), engine::ArgumentNullException);
    EXPECT_THROW((void)broker.Subscribe(nullptr, [](const Hit&) { return true; }),
                 engine::ArgumentNullException);
}

TEST(MessageBrokerTests, DestroyingOrMovingASubscriptionHandleManagesTheHandler) {
    MessageBroker<Hit> broker;
    int calls = 0;
    Subscription kept;
    {
        auto scoped = broker.Subscribe([&](const Hit&) { calls += 1; });
        kept = broker.Subscribe([&](const Hit&) { calls += 10; });
        Subscription moved = std::move(kept);
        broker.Publish(Hit{});
        // One call each from the 1 and the 10 handler. Moving the handle neither ended its
        // subscription nor doubled it.
        EXPECT_EQ(calls, 11);
        kept = std::move(moved);
    }  // `scoped` ends here; `kept` lives on
    broker.Publish(Hit{});
    // Only the 10 handler is left: 11 + 10 = 21.
    EXPECT_EQ(calls, 21);
    kept = broker.Subscribe([&](const Hit&) { calls += 100; });  // assignment ends the previous one
    broker.Publish(Hit{});
    // 21 + 100 = 121. Had the replaced handle kept its handler, the sum would be 131.
    EXPECT_EQ(calls, 121);
}

TEST(MessageBrokerTests, DisposedBrokerDropsItsSubscriptionsAndPublishingReachesNobody) {
    MessageBroker<Hit> broker;
    int calls = 0;
    auto subscription = broker.Subscribe([&](const Hit&) { ++calls; });
    broker.Dispose();
    // Disposing twice is allowed and changes nothing.
    broker.Dispose();
    EXPECT_TRUE(broker.IsDisposed());
    EXPECT_NO_THROW(broker.Publish(Hit{}));
    EXPECT_EQ(calls, 0);
    // The handle's entry went with the broker's list, so its own disposal must cope with finding
    // nothing to remove.
    EXPECT_NO_THROW(subscription.Dispose());
}

TEST(MessageBrokerTests, SubscribingOnADisposedBrokerFollowsThePolicy) {
    MessageBrokerOptions throwing;
    // Built from untouched options, so this also pins the default policy: throw.
    MessageBroker<Hit> strict(throwing);
    strict.Dispose();
    EXPECT_THROW((void)strict.Subscribe([](const Hit&) {}), engine::ObjectDisposedException);

    MessageBrokerOptions ignoring;
    ignoring.subscribeOnDisposed = DisposedSubscribePolicy::Ignore;
    MessageBroker<Hit> lenient(ignoring);
    lenient.Dispose();
    int calls = 0;
    Subscription subscription = lenient.Subscribe([&](const Hit&) { ++calls; });
    EXPECT_TRUE(subscription.IsEmpty());
    lenient.Publish(Hit{});
    EXPECT_EQ(calls, 0);
}

TEST(MessageBrokerTests, SubscriptionOutlivingItsBrokerIsHarmless) {
    Subscription subscription;
    {
        MessageBroker<Hit> broker;
        subscription = broker.Subscribe([](const Hit&) {});
    }
    EXPECT_NO_THROW(subscription.Dispose());
}

TEST(MessageBrokerTests, HandlerMayDestroyTheBrokerDuringADelivery) {
    auto broker = std::make_unique<MessageBroker<Hit>>();
    std::string calls;
    auto a = broker->Subscribe([&](const Hit&) {
        calls += "A";
        // Destroys the broker while its Publish is still on the stack. B is called all the same,
        // so the delivery must hold its handlers independently of the broker object. Both handles
        // then outlive the broker too.
        broker.reset();
    });
    auto b = broker->Subscribe([&](const Hit&) { calls += "B"; });
    broker->Publish(Hit{});
    EXPECT_EQ(calls, "AB");
    EXPECT_EQ(broker, nullptr);
}

struct ITab {
    virtual ~ITab() = default;
    virtual int Index() const = 0;
};
struct ShopTab final : ITab {
    int Index() const override { return 2; }
};
struct HeroTab final : ITab {
    int Index() const override { return 0; }
};

TEST(MessageBrokerTests, MessagesPublishedUnderAnInterfaceKeepTheirConcreteType) {
    // The message type is abstract, so messages can only travel by reference. The handler sees the
    // object that was published, and dynamic_cast can tell the tabs apart.
    MessageBroker<ITab> broker;
    std::vector<int> shopTabs;
    auto subscription = broker.Subscribe([&](const ITab& tab) {
        if (auto* shop = dynamic_cast<const ShopTab*>(&tab)) shopTabs.push_back(shop->Index());
    });
    // The cast gives null for this one, so nothing is recorded.
    broker.Publish(HeroTab{});
    broker.Publish(ShopTab{});
    EXPECT_EQ(shopTabs, (std::vector<int>{2}));
}

TEST(MessageBrokerTests, PublishingAllocatesNothing) {
    MessageBroker<Hit> broker;
    int total = 0;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 9; ++i)
        subscriptions.push_back(broker.Subscribe([&total](const Hit& hit) { total += hit.damage; }));
    // The filter rejects damage 1 and accepts damage 2, which puts both outcomes of a filtered
    // call into the test.
    subscriptions.push_back(broker.Subscribe([&total](const Hit& hit) { total -= hit.damage; },
                                             [](const Hit& hit) { return hit.damage > 1; }));
    // Goes before the counter, so anything allocated by a first delivery is not counted. Nine
    // handlers add 1 and the filtered one stays out: total is 9.
    broker.Publish(Hit{1});

    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) broker.Publish(Hit{2});
    EXPECT_EQ(allocations.Count(), 0u);
    // Each of the 100 publishes adds 9 * 2 and takes off 2, which is 16, so the total is 9 + 1600
    // = 1609. This shows that the handlers really ran while nothing was allocated.
    EXPECT_EQ(total, 9 + 100 * (9 * 2 - 2));

    // The counter does see allocations: subscribing copies the handler list.
    auto one = broker.Subscribe([](const Hit&) {});
    EXPECT_GT(allocations.Count(), 0u);
}

}  // namespace message_broker_tests
