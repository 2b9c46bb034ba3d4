/*
 * Times one push of a message through a bus to ten subscribers that each add its value to a
 * running sum, and reports heap allocations per push beside the time.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "game/Core/App/Events/MessageBus.h"
#include "tests/support/AllocationCounter.h"

namespace message_bus_bench {

struct LanguageMessage final : game::IMessage {
    int language = 0;
};

struct Label {
    void OnLanguageChanged(const LanguageMessage& message) { seen += message.language; }
    long seen = 0;
};

}  // namespace message_bus_bench

// One push on the own bus to ten subscribed labels, as a language change reaches the screen's labels.
static void BM_OwnBusPushToTenSubscribers(benchmark::State& state) {
    using message_bus_bench::Label;
    using message_bus_bench::LanguageMessage;
    game::MessageBus bus;
    // The vector gets its full size before any handler is bound and does not grow afterwards, so
    // the labels keep their addresses.
    std::vector<Label> labels(10);
    for (Label& label : labels) {
        bus.Subscribe(game::MessageHandler<LanguageMessage>::Bind<&Label::OnLanguageChanged>(label));
    }
    LanguageMessage message;
    message.language = 1;
    // Created after the subscriptions, so their setup stays out of the per-push average.
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        bus.PushMessage(message);
        benchmark::DoNotOptimize(labels.data());
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OwnBusPushToTenSubscribers);
