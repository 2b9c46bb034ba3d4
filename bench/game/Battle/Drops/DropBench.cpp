#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/Battle/Drops/DropTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace drop_bench {

game::DropSource Source(const game::DropData& data) {
    game::DropSource source;
    source.kind = "Enemy_Melee";
    source.drop = &data;
    source.hasDrop = true;
    source.coin = 12;
    source.exp = 5;
    return source;
}

}  // namespace drop_bench

// One kill's drop: four coins and two experience objects taken from the warm pool, each given its share
// and launched on its arc, then handed back.
static void BM_KillDropsSixObjectsInFlight(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    {
        drop_test::DropTestContext drops;
        drops.Template("Coin", drops.coins, false);
        drops.Template("Xp", drops.exp, true);
        game::DropData& data = drops.Data("Melee", 1, {{"Coin", 4}, {"Xp", 2}});
        data.ballisticsSettings.doBallisticDrop = true;
        const game::DropSource source = drop_bench::Source(data);
        drops.resources.record = false;
        // Handed back as the objects do themselves: in the component form the spawner takes them in.
        auto release = [&] {
            for (game::GameResourceObject* object : drops.Live()) drops.pool->Release(object);
        };
        drops.spawner->DropByWave(source, {0, 0, 8}, nullptr);
        release();
        testing_support::AllocationCounter allocations;
        std::uint64_t made = 0;
        for (auto _ : state) {
            allocations.Reset();
            drops.spawner->DropByWave(source, {0, 0, 8}, nullptr);
            made += allocations.Count();
            state.PauseTiming();
            release();
            drops.resources.log.clear();
            state.ResumeTiming();
        }
        state.counters["allocs/op"] =
            benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_KillDropsSixObjectsInFlight);

// The frame step of 300 resting resource objects around the player, half of them inside the pick-up
// radius: one radius read for all of them.
static void BM_ThreeHundredResourceObjectsFrameStep(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    {
        drop_test::DropTestContext drops(10);
        drops.Template("Coin", drops.coins, false).lifeTime = 1e9f;
        std::vector<game::GameResourceObject*> objects;
        auto* prototype = drops.shelf.byName["Coin"]->GetComponent<game::GameResourceObject>();
        for (int i = 0; i < 300; ++i) {
            auto& object = drops.pool->Get<game::GameResourceObject>("Coin", nullptr, prototype);
            const float radius = i % 2 == 0 ? 5.0f : 15.0f;
            object.GetTransform().SetPosition({radius, 0, static_cast<float>(i % 7)});
            objects.push_back(&object);
        }
        testing_support::AllocationCounter allocations;
        for (auto _ : state) {
            for (game::GameResourceObject* object : objects) object->Step(1.0f / 60);
        }
        state.counters["allocs/op"] =
            benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_ThreeHundredResourceObjectsFrameStep);
