#include <benchmark/benchmark.h>

#include "bench/engine/BenchLoop.h"
#include "engine/core/FrameLoop.h"

// The fixed cost of one empty frame: every stage visited, no hooks.
static void BM_EmptyFrame(benchmark::State& state) {
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    for (auto _ : state) loop.RunFrame();
}
BENCHMARK(BM_EmptyFrame);
