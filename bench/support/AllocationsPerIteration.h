#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/AllocationCounter.h"

namespace bench_support {

// Reports the heap allocations `allocations` counted as "allocs/op", averaged over the iterations.
inline void SetAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

}  // namespace bench_support
