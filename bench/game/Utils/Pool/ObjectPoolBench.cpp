#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace object_pool_bench {

class HitEffect : public engine::Component {};

}  // namespace object_pool_bench

// A hit effect taken from the pool under a parent and given back, as every shot that lands does: a
// reparent and two switches of its active state; the pool itself allocates nothing once warm.
static void BM_ObjectPoolGetAndRelease(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    testing_support::TempFolder data;
    engine::EngineOptions options;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    engine::SceneObject& prototype = engine.Scenes().AssetStorage().CreateObject("Hit");
    prototype.AddComponent<object_pool_bench::HitEffect>();
    engine::SceneObject& parent = engine::SceneObject::Create("Enemy");
    game::ObjectPool& pool = engine::SceneObject::Create("Pool").AddComponent<game::ObjectPool>();
    // Warm the stack so that the loop only reuses.
    pool.Release(&pool.Get(&prototype, &parent.GetTransform()));
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        engine::SceneObject& effect = pool.Get(&prototype, &parent.GetTransform());
        pool.Release(&effect);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_ObjectPoolGetAndRelease);
