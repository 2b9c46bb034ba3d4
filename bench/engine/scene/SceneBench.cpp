#include <benchmark/benchmark.h>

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

}  // namespace scene_bench

// One frame with 10,000 enabled components whose Update is empty; the time per item is the cost of
// scheduling one component's per-frame callback.
static void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
    engine::FrameLoopOptions options;
    options.fixedFrameTime = true;
    engine::FrameLoop loop(options);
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

// Instantiating an active 20-object hierarchy (a root, 19 children in two levels, a component with
// fields and an inner reference on each) and destroying the copy.
static void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    engine::FrameLoopOptions options;
    options.fixedFrameTime = true;
    engine::FrameLoop loop(options);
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
