#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/Battle/WorldBoss/WorldBossModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/AllocationCounter.h"

namespace game {

// The time left of the shipped world boss (every weekday open, so the walk to the run's end takes all
// seven days), as the entry pop-up and the events calendar read it every refresh.
static void BM_WorldBossTimeUntilEndOrStart(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    {
        root_test_support::MetaRootContext context;
        auto& module = context.Root().Resolve<WorldBossModule>();
        benchmark::DoNotOptimize(module.GetTimeUntilEndOrStart());
        testing_support::AllocationCounter allocations;
        for (auto _ : state) benchmark::DoNotOptimize(module.GetTimeUntilEndOrStart());
        state.counters["allocs/op"] =
            benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_WorldBossTimeUntilEndOrStart);

}  // namespace game
