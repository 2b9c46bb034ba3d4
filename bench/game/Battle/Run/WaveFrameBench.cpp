#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/LevelSpace/Targeting/EnemyTargetFinder.h"
#include "game/Battle/LevelSpace/UnitSpawner.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace wave_frame_bench {

class NoBosses final : public engine::IPublisher<game::BossSpawnedEvent> {
public:
    void Publish(const game::BossSpawnedEvent&) override {}
};

// 200 enemies each asking its own finder for the player once; the range alternates so no answer of an
// earlier question is reused.
void TwoHundredEnemyTargetFinderQueries(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    units_test::UnitsTestContext context;
    game::PlayerCore& core = context.SpawnPlayer();
    engine::ContainerBuilder builder;
    builder.RegisterInstance(static_cast<game::IPlayer&>(core)).As<game::IPlayer>();
    std::unique_ptr<engine::Container> scope = builder.Build();
    NoBosses bosses;
    game::LazyPlayer player(*scope);
    game::EnemiesContainer registry(player, bosses);
    std::vector<std::unique_ptr<game::EnemyTargetFinder>> finders;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 200; ++i) {
        finders.push_back(
            std::make_unique<game::EnemyTargetFinder>(registry, player, context.World().Loop()));
        const float angle = static_cast<float>(i) * 0.7f;
        const float radius = 1.0f + static_cast<float>(i % 40) * 0.5f;
        points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
    }
    context.World().Frames(1);
    testing_support::AllocationCounter allocations;
    float range = 2;
    for (auto _ : state) {
        range = range == 2 ? 2.5f : 2;
        for (int i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(finders[static_cast<std::size_t>(i)]->TryGetUnitInRangeAtPoint(
                game::Faction::Enemy, points[static_cast<std::size_t>(i)], range));
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TwoHundredEnemyTargetFinderQueries)->Unit(benchmark::kMicrosecond);

// One frame of a running wave with 200 enemies on the field: the spawner's pass, the tracker's step and
// the enemies' own frame work, as the whole frame of the seeded battle scene.
void OneFrameOfAWaveWithTwoHundredEnemies(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    levels_test::SeededBattle battle;
    battle.Templates().Make("Grunt", game::EnemyTag::Regular);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.785f;
        battle.WavePoint({game::EnemyTag::Regular}, {12 * std::cos(angle), 0, 12 * std::sin(angle)});
    }
    // A long wave: 200 come at once, one more every 1000 s; its kill-all timer holds the progress.
    battle.AddChapter({levels_test::Wave(1'000'000, 1000, {}, 1'000'000)}, {"Grunt"});
    battle.Start(game::LevelMode::Main, 0, 0);
    battle.Spawner().SpawnExtraEnemy(game::EnemyTag::Regular, 200, 0);
    battle.Frames(3, 1.0 / 60);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) battle.Frames(1, 1.0 / 60);
    state.counters["enemies"] = static_cast<double>(battle.Registry().EnemiesCount());
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OneFrameOfAWaveWithTwoHundredEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace wave_frame_bench
