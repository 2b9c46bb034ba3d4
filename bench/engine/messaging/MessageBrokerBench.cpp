/*
 * Times a typed message broker with ten standing subscribers: one benchmark publishes to them and
 * counts allocations, the other adds and removes an eleventh. The handlers change a local total by
 * reference, so a delivery has an effect that the loop can observe.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/messaging/MessageBroker.h"
#include "tests/support/AllocationCounter.h"

namespace message_broker_bench {

struct Damage {
    float amount = 0;
    int target = 0;
};

}  // namespace message_broker_bench

// One message to ten subscribers (one of them filtered), as a battle publishes a hit.
static void BM_PublishToTenSubscribers(benchmark::State& state) {
    using message_broker_bench::Damage;
    engine::MessageBroker<Damage> broker;
    float total = 0;
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < 9; ++i)
        subscriptions.push_back(broker.Subscribe([&total](const Damage& d) { total += d.amount; }));
    subscriptions.push_back(broker.Subscribe([&total](const Damage& d) { total -= d.amount; },
                                             [](const Damage& d) { return d.target == 1; }));
    // Target 1 passes the last subscriber's filter, so all ten handlers run: nine add 1.5 and one
    // takes 1.5 away, 12 net per publish. Another target would leave the tenth out.
    Damage message{1.5f, 1};
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        broker.Publish(message);
        benchmark::DoNotOptimize(total);
    }
    // Averaged over the iterations: 2,000 allocations in 1,000 publishes would show as 2.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PublishToTenSubscribers);

// A listener that comes and goes while ten others stay subscribed, as a window opens and closes.
static void BM_SubscribeAndDisposeBesideTenSubscribers(benchmark::State& state) {
    using message_broker_bench::Damage;
    engine::MessageBroker<Damage> broker;
    float total = 0;
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < 10; ++i)
        subscriptions.push_back(broker.Subscribe([&total](const Damage& d) { total += d.amount; }));
    for (auto _ : state) {
        // Nothing is published here, so total stays 0; disposing within the iteration brings the
        // broker back to ten subscribers for the next one.
        engine::Subscription listener = broker.Subscribe([&total](const Damage& d) { total -= d.amount; });
        listener.Dispose();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SubscribeAndDisposeBesideTenSubscribers);
