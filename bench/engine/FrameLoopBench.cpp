#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"

// The fixed cost of one empty frame: every stage visited, no hooks.
static void BM_EmptyFrame(benchmark::State& state) {
    engine::FrameLoopOptions options;
    options.fixedFrameTime = true;
    engine::FrameLoop loop(options);
    for (auto _ : state) loop.RunFrame();
}
BENCHMARK(BM_EmptyFrame);
