/*
 * Checks that a bag owns the disposables put into it and ends them when it is disposed, cleared or
 * destroyed. Two probes show this: broker subscriptions, whose end is seen as a publish that no
 * longer raises a counter, and disposables that write their name to a log, which also shows the
 * order. A builder collects in the same way and hands its contents over to a bag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/MessageBroker.h"

namespace disposable_bag_tests {

using engine::DisposableBag;
using engine::MessageBroker;

struct Ping {};

// Records its disposal into a shared log; throws from Dispose when asked to.
class RecordingDisposable final : public engine::IDisposable {
public:
    // The log is held by reference, so it has to be declared before the bag that owns this object
    // and outlive it.
    RecordingDisposable(std::vector<std::string>& log, std::string name, bool throws = false)
        : _log(log), _name(std::move(name)), _throws(throws) {}
    void Dispose() override {
        // The name is logged before the throw, so a failing disposal still leaves its mark in the
        // log.
        _log.push_back(_name);
        if (_throws) throw std::runtime_error(_name + " failed");
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
    bool _throws;
};

TEST(DisposableBagTests, DisposingTheBagEndsEverySubscriptionItHolds) {
    MessageBroker<Ping> broker;
    int calls = 0;
    DisposableBag bag;
    // AddTo hands the temporary handle to the bag. Left alone, the handle would end its
    // subscription at the close of this statement.
    broker.Subscribe([&](const Ping&) { ++calls; }).AddTo(bag);
    bag.Add(broker.Subscribe([&](const Ping&) { ++calls; }));
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 2);
    bag.Dispose();
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 2);
}

TEST(DisposableBagTests, DestroyingTheBagDisposesItsContentsInTheOrderAdded) {
    std::vector<std::string> log;
    {
        DisposableBag bag;
        bag.Add(std::make_unique<RecordingDisposable>(log, "first"));
        bag.Add(std::make_unique<RecordingDisposable>(log, "second"));
        // The move passes ownership on without disposing anything, hence the empty log. At the end
        // of the block only `moved` has contents left, so each name is logged once.
        DisposableBag moved = std::move(bag);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(DisposableBagTests, ClearedBagStaysUsableWhileADisposedOneDisposesLateAdditionsAtOnce) {
    MessageBroker<Ping> broker;
    int calls = 0;
    DisposableBag bag;
    broker.Subscribe([&](const Ping&) { ++calls; }).AddTo(bag);
    bag.Clear();
    broker.Subscribe([&](const Ping&) { ++calls; }).AddTo(bag);
    // Clear ended the first subscription, so the bag counts the second alone and the next publish
    // adds 1, not 2.
    EXPECT_EQ(bag.Count(), 1u);
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 1);

    bag.Dispose();
    broker.Subscribe([&](const Ping&) { ++calls; }).AddTo(bag);
    EXPECT_EQ(bag.Count(), 0u);
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 1);
}

TEST(DisposableBagTests, BuilderGathersSubscriptionsIntoOneBag) {
    MessageBroker<Ping> broker;
    int calls = 0;
    DisposableBag subscriptions;
    {
        auto builder = DisposableBag::CreateBuilder();
        broker.Subscribe([&](const Ping&) { ++calls; }).AddTo(builder);
        builder.Add(broker.Subscribe([&](const Ping&) { ++calls; }));
        subscriptions = builder.Build();
    }  // the built subscriptions outlive the builder
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 2);
    subscriptions.Dispose();
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 2);
}

TEST(DisposableBagTests, BuilderDestroyedUnbuiltDisposesWhatItHeld) {
    MessageBroker<Ping> broker;
    int calls = 0;
    {
        auto builder = DisposableBag::CreateBuilder();
        broker.Subscribe([&](const Ping&) { ++calls; }).AddTo(builder);
    }
    broker.Publish(Ping{});
    EXPECT_EQ(calls, 0);
}

TEST(DisposableBagTests, FailingDisposableDoesNotKeepTheOthersFromBeingDisposed) {
    std::vector<std::string> log;
    DisposableBag bag;
    bag.Add(std::make_unique<RecordingDisposable>(log, "a"));
    bag.Add(std::make_unique<RecordingDisposable>(log, "b", true));
    bag.Add(std::make_unique<RecordingDisposable>(log, "c"));
    // The exception reaches the caller only after the whole bag has been walked: "c" is logged
    // although "b" threw before it, and the bag ends up empty.
    EXPECT_THROW(bag.Dispose(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(bag.Count(), 0u);
}

}  // namespace disposable_bag_tests
