#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

// One frame with 1,000 running tweens: endless back-and-forth moves of transforms, each eased and
// linked to its object (the usual shape of UI motion). Target: under 0.2 ms a frame.
static void BM_FrameWith1000TransformTweens(benchmark::State& state) {
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    engine::SceneSystem scenes(loop);
    engine::TweenSystem tweens(loop);
    constexpr int kCount = 1000;
    for (int i = 0; i < kCount; ++i) {
        engine::SceneObject& object = scenes.ActiveScene().CreateObject("Object");
        engine::TweenLocalMove(object.GetTransform(), {1.0f + static_cast<float>(i % 7), 2, 0},
                               0.5f + 0.001f * i)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(object);
    }
    loop.RunFrame();
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameWith1000TransformTweens)->Unit(benchmark::kMicrosecond);

// The same count of getter/setter float tweens split into 100 sequences of ten steps (five appended,
// five joined), looping: the cost of the sequence timeline on top of the tweens.
static void BM_FrameWith1000TweensIn100Sequences(benchmark::State& state) {
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    engine::TweenSystem tweens(loop);
    std::vector<float> values(1000);
    for (int s = 0; s < 100; ++s) {
        engine::Sequence sequence = engine::Sequence::Create();
        for (int i = 0; i < 10; ++i) {
            float* value = &values[static_cast<std::size_t>(s * 10 + i)];
            engine::Tween step =
                engine::TweenTo([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.3f);
            if (i % 2 == 0) {
                sequence.Append(step);
            } else {
                sequence.Join(step);
            }
        }
        sequence.SetLoops(-1);
    }
    loop.RunFrame();
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * 1000);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameWith1000TweensIn100Sequences)->Unit(benchmark::kMicrosecond);
