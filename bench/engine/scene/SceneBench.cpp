#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace scene_bench {

class EmptyUpdate : public engine::Component {
public:
    void Update() override {}
};

class Mover : public engine::Component {
public:
    float speed = 1;
    engine::Ref<engine::Transform> target;
    template <class V>
    void Visit(V& v) {
        v("speed", speed);
        v("target", target);
    }
    void Update() override {}
};

// The yardstick for the engine's dispatch: an object with an empty virtual update, called from a
// plain loop. Kept out of line so the compiler cannot fold the call away.
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update();
};

class PlainEmptyUpdate : public PlainUpdatable {
public:
    [[gnu::noinline]] void Update() override;
};

void PlainUpdatable::Update() {}
void PlainEmptyUpdate::Update() {}

}  // namespace scene_bench

// One frame with 10,000 enabled components whose Update is empty; the time per item is the cost of
// scheduling one component's per-frame callback.
static void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    engine::SceneSystem scenes(loop);
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount / 10; ++i) {
        engine::SceneObject& object = scenes.ActiveScene().CreateObject("Object");
        for (int j = 0; j < 10; ++j) object.AddComponent<scene_bench::EmptyUpdate>();
    }
    loop.RunFrame();
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMicrosecond);

// The engine's frame with 10,000 enabled empty-Update components beside a plain loop of 10,000 heap
// objects with an empty virtual Update; "ratio" is engine time over plain time (the target is 2.0 at
// most). Both are timed in the same iteration, so machine load falls on both alike.
static void BM_DispatchRatio10000(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    engine::SceneSystem scenes(loop);
    constexpr int kCount = 10000;
    std::vector<std::unique_ptr<scene_bench::PlainUpdatable>> plain;
    plain.reserve(kCount);
    for (int i = 0; i < kCount / 10; ++i) {
        engine::SceneObject& object = scenes.ActiveScene().CreateObject("Object");
        for (int j = 0; j < 10; ++j) {
            object.AddComponent<scene_bench::EmptyUpdate>();
            plain.push_back(std::make_unique<scene_bench::PlainEmptyUpdate>());
        }
    }
    loop.RunFrame();
    Clock::duration engineTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        loop.RunFrame();
        const Clock::time_point middle = Clock::now();
        for (const auto& object : plain) object->Update();
        benchmark::ClobberMemory();
        const Clock::time_point end = Clock::now();
        engineTime += middle - start;
        plainTime += end - middle;
    }
    const double calls = static_cast<double>(state.iterations()) * kCount;
    const double engineNs = std::chrono::duration<double, std::nano>(engineTime).count();
    const double plainNs = std::chrono::duration<double, std::nano>(plainTime).count();
    state.counters["engine_ns_per_component"] = engineNs / calls;
    state.counters["plain_ns_per_object"] = plainNs / calls;
    state.counters["ratio"] = plainNs > 0 ? engineNs / plainNs : 0;
}
BENCHMARK(BM_DispatchRatio10000)->Unit(benchmark::kMicrosecond);

// Instantiating an active 20-object hierarchy (a root, 19 children in two levels, a component with
// fields and an inner reference on each) and destroying the copy.
static void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    engine::SceneSystem scenes(loop);
    engine::SceneObject& root = scenes.AssetStorage().CreateObject("Template");
    root.AddComponent<scene_bench::Mover>();
    engine::Transform* parent = &root.GetTransform();
    for (int i = 1; i < 20; ++i) {
        engine::SceneObject& child =
            engine::SceneObject::Create("Part", i % 4 == 0 ? &root.GetTransform() : parent);
        child.AddComponent<scene_bench::Mover>().target = engine::Ref<engine::Transform>(root.GetTransform());
        parent = &child.GetTransform();
    }
    int made = 0;
    for (auto _ : state) {
        engine::SceneObject& copy = engine::Instantiate(root);
        engine::DestroyImmediate(copy);
        if (++made % 256 == 0) {
            state.PauseTiming();
            loop.RunFrame();  // frees the destroyed copies
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);
