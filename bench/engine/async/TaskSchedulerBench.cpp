#include <benchmark/benchmark.h>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/runtime/Engine.h"

namespace {

engine::Task<void> NextFrameForever() {
    for (;;) co_await engine::NextFrame();
}

engine::Task<void> NextFrameWithTokenForever(engine::CancellationToken token) {
    for (;;) co_await engine::NextFrame(token);
}

engine::Task<void> ShortDelaysForever(engine::CancellationToken token) {
    for (;;) co_await engine::Delay(0, token);
}

template <class Start>
void RunFrames(benchmark::State& state, Start start) {
    engine::EngineOptions options;
    options.headless = true;
    engine::Engine engine(options);
    engine::CancellationTokenSource source;
    const auto tasks = static_cast<int>(state.range(0));
    for (int i = 0; i < tasks; ++i) start(source.Token()).Forget();
    engine.RunFrame();  // warm: every queue at its steady size
    for (auto _ : state) engine.RunFrame();
    // One item = one task resumed (the frame's own fixed cost is included, and negligible).
    state.SetItemsProcessed(state.iterations() * tasks);
    // The engine destroys the suspended frames on shutdown.
}

}  // namespace

// Resuming tasks that wait for the next frame: one coroutine resume and one re-queue each, no allocation.
static void BM_ResumeNextFrame(benchmark::State& state) {
    RunFrames(state, [](engine::CancellationToken) { return NextFrameForever(); });
}
BENCHMARK(BM_ResumeNextFrame)->Arg(10000);

// The same with a cancellation token: a scheduler slot and a token registration per await.
static void BM_ResumeNextFrameWithToken(benchmark::State& state) {
    RunFrames(state, [](engine::CancellationToken token) { return NextFrameWithTokenForever(token); });
}
BENCHMARK(BM_ResumeNextFrameWithToken)->Arg(10000);

// Delays polled at UpdateAwaiters with a token.
static void BM_ResumeDelayWithToken(benchmark::State& state) {
    RunFrames(state, [](engine::CancellationToken token) { return ShortDelaysForever(token); });
}
BENCHMARK(BM_ResumeDelayWithToken)->Arg(10000);
