/*
 * Times one nearest-target query against a container of 200 regular enemies and 20 chests, with a
 * ring of obstacles around the query point. The container is built by hand, with physics passed
 * in, and the enemies are filed in it directly. Two world frames run before the counter starts.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/LocationObstacle.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace target_search_bench {

// Fills the constructor's publisher argument and drops the events, since nothing here listens for
// bosses.
class NoBosses final : public engine::IPublisher<game::BossSpawnedEvent> {
public:
    void Publish(const game::BossSpawnedEvent&) override {}
};

// The player's nearest-target search among 200 enemies and 20 chests spread around it, with level
// obstacles near, so that rays are cast toward the candidates.
void NearestTargetAmongTwoHundredEnemies(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    units_test::UnitsTestContext context;
    NoBosses bosses;
    game::LazyPlayer player(context.Root());
    game::EnemiesContainer registry(player, bosses, &context.World().Engine().Physics());
    for (int i = 0; i < 220; ++i) {
        const bool chest = i >= 200;
        game::Enemy& enemy = context.SpawnEnemy("u" + std::to_string(i), {}, game::Faction::Enemy,
                                                chest ? game::EnemyTag::Chest : game::EnemyTag::Regular);
        const float angle = static_cast<float>(i) * 0.7f;
        // Radii run from 3 to 22.5 in steps of 0.5, so i = 50 lands at 8. Some enemies lie beyond
        // the searched 15, while the chests, i = 200 to 219, stay within 12.5.
        const float radius = 3.0f + static_cast<float>(i % 40) * 0.5f;
        enemy.GetTransform().SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
        registry.TryAddEnemy(enemy);
    }
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& rock = engine::SceneObject::Create("Rock");
        rock.SetLayer(engine::LayerMask::NameToLayer("ObstacleHit"));
        // Eight steps of 0.785 close a circle of radius 2, inside the nearest candidates at 3.
        // Neighbouring rocks leave gaps of roughly 0.7, so some directions are blocked and others
        // open.
        const float angle = static_cast<float>(i) * 0.785f;
        rock.GetTransform().SetPosition({2.0f * std::cos(angle), 0, 2.0f * std::sin(angle)});
        rock.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
        rock.AddComponent<game::LocationObstacle>();
    }
    context.World().Frames(2);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // DoNotOptimize keeps the unused result alive, so the compiler cannot drop the search.
        benchmark::DoNotOptimize(registry.TryGetNearestAvailableEnemyOrChestInRangeAtPoint({0, 0, 0}, 0, 15));
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(NearestTargetAmongTwoHundredEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace target_search_bench
