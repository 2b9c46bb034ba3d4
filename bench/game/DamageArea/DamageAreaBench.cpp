/*
 * Measures two ways of reaching many enemies at once: applying booster effects within a radius,
 * and ticking a hub of damage areas. Field builds the shared ground for both, a test context with
 * 300 enemies on a grid, each filed in the EnemiesContainer and given a hit collider. Objects are
 * put together while inactive, then injected, and only then activated, so their components start
 * with everything in place. No frame runs inside the timed loops, so the enemies stay where they
 * were put.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/DamageArea/DamageArea.h"
#include "game/DamageArea/DamageAreaHub.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Levels/EnemiesContainer.h"
#include "game/Units/HitCollider.h"
#include "game/Units/ParamsModifiers/BoosterEffectsApplier.h"
#include "game/Units/Players/LazyPlayer.h"
#include "game/Units/Weapons/AttackLayers.h"
#include "tests/game/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace damage_area_bench {

// Silences the console for as long as it lives, then switches it on whatever the setting was
// before.
struct Quiet {
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    ~Quiet() { engine::Log::SetConsoleEnabled(true); }
};

// Reads the counter at the moment of the call, so it belongs straight after the timed loop; later
// allocations would be counted too.
void ReportAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

// A hub that deals nothing (so nobody dies) to enemies, with its tick callable.
class BenchHub final : public game::DamageAreaHub {
public:
    static constexpr std::string_view TypeName = "Bench.DamageAreaHub";
    BenchHub() { _canDamageEnemy = true; }
    void Tick() { DamageEverythingPossible(); }
};

struct Field {
    Field()
        : context([](engine::ContainerBuilder& builder) {
              // A singleton, so that Units() returns the same container on each call and the
              // enemies filed here are the ones the benchmarks find.
              builder.Register<game::EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<game::LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
          }) {
        // 300 enemies on a 20 x 15 grid one unit apart, each with a hit collider.
        for (int i = 0; i < 300; ++i) {
            game::Enemy& enemy = context.SpawnEnemy("Enemy" + std::to_string(i));
            // Enemy 0 stands at (0, 0, 0), enemy 20 begins the second row at (0, 0, 1) and enemy
            // 299 is the last at (19, 0, 14).
            enemy.GetTransform().SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
            engine::SceneObject& box = engine::SceneObject::Create("Hit", &enemy.GetTransform());
            // Kept inactive until the unit is set and the injection done, so that activation does
            // not meet a half-built hit collider.
            box.SetActive(false);
            box.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
            auto& hit = box.AddComponent<game::HitCollider>();
            hit.SetUnit(&enemy);
            context.Root().Inject(hit);
            box.SetActive(true);
            Units().TryAddEnemy(enemy);
        }
    }
    game::EnemiesContainer& Units() { return context.Root().Resolve<game::EnemiesContainer>(); }

    // Declared before the context, so logging is off while the context is built and still off
    // while it is torn down.
    Quiet quiet;
    units_test::UnitsTestContext context;
};

}  // namespace damage_area_bench

// Three effects to the enemies within a radius that holds about 20 of 300.
static void BM_EnemiesInRadiusThreeEffects(benchmark::State& state) {
    damage_area_bench::Field field;
    game::LazyPlayer lazy(field.context.Root());
    game::AttackLayers layers(field.context.World().Engine().Physics().Layers());
    game::BoosterEffectsApplier applier(&field.Units(), layers, field.context.World().Engine().Physics(),
                                        lazy);
    std::vector<const game::BoosterEffectData*> effects;
    for (int i = 0; i < 3; ++i) {
        auto& data =
            field.context.Definitions().Add<game::ParamModificatorBoosterData>("Mark" + std::to_string(i));
        data.parameterType = game::ParamType::MoveSpeed;
        data.value = 0.01f;
        effects.push_back(&data);
    }
    const engine::Vector3 centre{10, 0, 7};
    // Found once before the counter is made. The grid has 21 points within 2.4 of (10, 7), as
    // those two steps away along both axes are already 2.83 off.
    state.counters["hit"] = static_cast<double>(applier.EnemiesInRadius(centre, 2.4f).size());
    testing_support::AllocationCounter allocations;
    for (auto _ : state)
        applier.Process(game::BoosterTarget::EnemiesInRadius, centre, nullptr, 2.4f, effects, 1);
    damage_area_bench::ReportAllocations(state, allocations);
}
BENCHMARK(BM_EnemiesInRadiusThreeEffects);

// One tick of a hub with three sphere areas over 300 filed enemies.
static void BM_HubTickThreeAreasThreeHundredUnits(benchmark::State& state) {
    damage_area_bench::Field field;
    engine::SceneObject& object = engine::SceneObject::Create("Hub");
    // Inactive while the zones are added and injected, so the hub wakes only when its three areas
    // are complete.
    object.SetActive(false);
    auto& hub = object.AddComponent<damage_area_bench::BenchHub>();
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& zone = engine::SceneObject::Create("Zone", &object.GetTransform());
        // The zones stand at x = 0, 4 and 8 with a radius of 2, so neighbouring spheres just
        // touch, at x = 2 and x = 6, and a hit collider centred there reaches into both.
        zone.GetTransform().SetLocalPosition({4.0f * static_cast<float>(i), 0, 5});
        zone.AddComponent<engine::SphereCollider>().SetRadius(2);
        field.context.Root().Inject(zone.AddComponent<game::DamageArea>());
    }
    field.context.Root().Inject(hub);
    object.SetActive(true);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) hub.Tick();
    damage_area_bench::ReportAllocations(state, allocations);
}
BENCHMARK(BM_HubTickThreeAreasThreeHundredUnits);
