/*
 * Times three pieces of battle work over the same crowd of 300 enemies: effects applied within a
 * radius, one tick of a damage hub, and a whole frame of holders, hubs and auras. A fixture builds
 * the dependency container and the scene, then files the enemies in the shared container that the
 * benchmarks read. Setup comes first, the allocation counter is created last, and the loop then
 * calls the work directly instead of running world frames. The timings and counts therefore leave
 * out construction.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/DebuffApplyingBooster.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/DebuffApplyingBoosterData.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/DamageAreas/DamageAreaHub.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace damage_area_bench {

// Silences the console for its lifetime. The destructor switches output on instead of restoring an
// earlier setting, so two overlapping lifetimes would bring the log back when the first one ends.
struct Quiet {
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    ~Quiet() { engine::Log::SetConsoleEnabled(true); }
};

// Takes the count at the moment of the call, so it belongs right after the loop: whatever was
// allocated since the counter was created is included. kAvgIterations makes the library divide by
// the iteration count, so 600 allocations over 200 iterations show as 3.
void ReportAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

// A hub that deals nothing (so nobody dies) to enemies, with its tick callable.
class BenchHub final : public game::DamageAreaHub {
public:
    static constexpr std::string_view TypeName = "Bench.DamageAreaHub";
    // Set in the constructor so that the flag already holds when the hub is injected and its
    // object activated.
    BenchHub() { _canDamageEnemy = true; }
    void Tick() { DamageEverythingPossible(); }
};

// Shared scene of the benchmarks below. The context owns the container and the world, so pointers
// taken from a Field must not outlive it.
struct Field {
    Field()
        : context([](engine::ContainerBuilder& builder) {
              // Singleton lifespan makes every Units() call return the same container, so enemies
              // filed in the constructor are the ones a benchmark later sees.
              builder.Register<game::EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<game::LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
          }) {
        // 300 enemies on a 20 x 15 grid one unit apart, each with a hit collider.
        for (int i = 0; i < 300; ++i) {
            game::Enemy& enemy = context.SpawnEnemy("Enemy" + std::to_string(i));
            // Column is i % 20 and row is i / 20: enemy 47 stands at x = 7, z = 2, and the last
            // one, 299, at x = 19, z = 14.
            enemy.GetTransform().SetPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
            engine::SceneObject& box = engine::SceneObject::Create("Hit", &enemy.GetTransform());
            // The hit object stays inactive until its collider has a radius and its HitCollider
            // has both a unit and its injected dependencies, so nothing becomes active half
            // configured.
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

    // Declared before the context on purpose: members are built in declaration order and destroyed
    // in reverse, so the console is quiet during both the setup and the teardown of the scene.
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
    // Holds plain pointers to definitions added to the context, which has to stay alive as long as
    // the list is used.
    std::vector<const game::BoosterEffectData*> effects;
    for (int i = 0; i < 3; ++i) {
        auto& data =
            field.context.Definitions().Add<game::ParamModificatorBoosterData>("Mark" + std::to_string(i));
        data.parameterType = game::ParamType::MoveSpeed;
        data.value = 0.01f;
        effects.push_back(&data);
    }
    // The centre is a grid point well inside the field, so the circle is not cut by an edge. Grid
    // points within 2.4 number 21: the farthest lie at about 2.24, the next ring at about 2.83.
    const engine::Vector3 centre{10, 0, 7};
    // Queried before the counter exists, so this call's allocations are not reported. The figure
    // shows beside the timing whether the radius still holds the intended crowd.
    state.counters["hit"] = static_cast<double>(applier.EnemiesInRadius(centre, 2.4f).size());
    testing_support::AllocationCounter allocations;
    // The same three definitions go to the same spot each time and the loop removes nothing in
    // between, so later iterations meet enemies that were already given these effects.
    for (auto _ : state)
        applier.Process(game::BoosterTarget::EnemiesInRadius, centre, nullptr, 2.4f, effects, 1);
    damage_area_bench::ReportAllocations(state, allocations);
}
BENCHMARK(BM_EnemiesInRadiusThreeEffects);

// One tick of a hub with three sphere areas over 300 filed enemies.
static void BM_HubTickThreeAreasThreeHundredUnits(benchmark::State& state) {
    damage_area_bench::Field field;
    engine::SceneObject& object = engine::SceneObject::Create("Hub");
    // Kept inactive while the zones are attached and injected; the hub itself is injected after
    // them, and activation comes last.
    object.SetActive(false);
    auto& hub = object.AddComponent<damage_area_bench::BenchHub>();
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& zone = engine::SceneObject::Create("Zone", &object.GetTransform());
        // Centres fall at x = 0, 4 and 8 with radius 2, so neighbouring spheres touch at x = 2 and
        // x = 6 without overlapping.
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

// One frame of the battle's booster work over a wave: 300 filed enemies each ticking 5 timed effects,
// 20 hubs of one area each across the field and two debuff auras of the player.
static void BM_BoosterFrameThreeHundredEnemiesTwentyHubsTwoAuras(benchmark::State& state) {
    damage_area_bench::Field field;
    units_test::UnitsTestContext& context = field.context;
    game::PlayerCore& player = context.SpawnPlayer();
    std::vector<game::ParamModificatorBoosterData*> timed;
    for (int i = 0; i < 5; ++i) {
        auto& data =
            context.Definitions().Add<game::ParamModificatorBoosterData>("Timed" + std::to_string(i));
        // Uses the enum values 0 to 4 directly, giving five different parameters. Reordering
        // ParamType changes which ones are modified.
        data.parameterType = static_cast<game::ParamType>(i);
        data.modificationType = game::ModificatorType::Pct;
        data.value = 0.1f;
        // Long enough that no effect runs out during the measurement: at 1/60 a tick it would take
        // about 6e10 ticks, so the load stays constant.
        data.time = 1e9f;
        timed.push_back(&data);
    }
    std::vector<game::EnemyBoosterEffectsHolder*> holders;
    for (game::IEnemy* unit : field.Units().GetAvailableEnemies()) {
        // The cast is unchecked; it holds because the fixture files nothing but game::Enemy
        // objects.
        auto* enemy = static_cast<game::Enemy*>(unit);
        for (game::ParamModificatorBoosterData* data : timed)
            enemy->AddEffect(data, 1, game::EquipType::None);
        holders.push_back(enemy->BoosterEffectsHolder());
    }
    std::vector<damage_area_bench::BenchHub*> hubs;
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Hub" + std::to_string(i));
        object.SetActive(false);
        auto& hub = object.AddComponent<damage_area_bench::BenchHub>();
        engine::SceneObject& zone = engine::SceneObject::Create("Zone", &object.GetTransform());
        // Five columns and four rows, 4 apart: hub 7 has its zone at x = 8, z = 4. With radius 1.5
        // the zones leave a gap of 1 between neighbours.
        zone.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 5) * 4.0f, 0, static_cast<float>(i / 5) * 4.0f});
        zone.AddComponent<engine::SphereCollider>().SetRadius(1.5f);
        context.Root().Inject(zone.AddComponent<game::DamageArea>());
        context.Root().Inject(hub);
        object.SetActive(true);
        hubs.push_back(&hub);
    }
    auto& slow = context.Definitions().Add<game::ParamModificatorBoosterData>("Slow");
    slow.parameterType = game::ParamType::MoveSpeed;
    slow.modificationType = game::ModificatorType::Pct;
    slow.value = -0.1f;
    std::vector<std::unique_ptr<game::DebuffApplyingBooster>> auras;
    for (const char* id : {"Frost", "Fear"}) {
        auto& aura = context.Definitions().Add<game::DebuffApplyingBoosterData>(id);
        aura.RangeBasedOnPlayerRange = 10;
        // Both auras refer to the same slow definition, so an edit to it changes the load of both.
        aura.Effects.push_back({game::DefinitionReference<game::BoosterEffectData>(&slow), 1});
        auras.push_back(std::make_unique<game::DebuffApplyingBooster>(aura, context.Locks(), player,
                                                                      field.Units(), game::EquipType::None));
        auras.back()->Activate(&player);
        // One tick ahead of the counter keeps the first application of the auras out of the
        // measured allocations.
        auras.back()->Tick(&player, 1.0f / 60);
    }
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // The holders were collected beforehand, so the loop pays for their ticks and not for
        // finding them again.
        for (game::EnemyBoosterEffectsHolder* holder : holders) holder->Tick(1.0f / 60);
        for (damage_area_bench::BenchHub* hub : hubs) hub->Tick();
        for (auto& aura : auras) aura->Tick(&player, 1.0f / 60);
    }
    damage_area_bench::ReportAllocations(state, allocations);
    // Stopped after the report so that this work is not counted, and while the player and the
    // enemies still exist.
    for (auto& aura : auras) aura->Stop(&player);
}
BENCHMARK(BM_BoosterFrameThreeHundredEnemiesTwentyHubsTwoAuras)->Unit(benchmark::kMicrosecond);
