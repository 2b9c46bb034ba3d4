/*
 * Times ProcessHeldWeaponBoosters for a single critical hit. Six booster definitions are added to
 * the shooter as effects, and the shooter's effects holder is then handed to the call as its
 * IParamsModifier, with the applier and the target beside it. One untimed call runs before the
 * counter is created, so the first application of the mark is not part of the result.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponMarkerBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace weapon_hit_bench {

// Silences the console for the lifetime of the object. The destructor sets it to true rather than
// to its earlier value, so nesting two of these would bring the output back when the inner one
// ends.
struct Quiet {
    Quiet() { engine::Log::SetConsoleEnabled(false); }
    ~Quiet() { engine::Log::SetConsoleEnabled(true); }
};

}  // namespace weapon_hit_bench

// A critical hit through four weapon boosters (a quarter chance each) and two critical boosters, each
// marking the hit target with a stacking effect.
static void BM_HeldWeaponBoostersFourWeaponTwoCritical(benchmark::State& state) {
    // Declared first, so it is destroyed last and the context is torn down while the console is
    // still off.
    weapon_hit_bench::Quiet quiet;
    units_test::UnitsTestContext context;
    game::Enemy& shooter = context.SpawnEnemy("Shooter");
    game::Enemy& target = context.SpawnEnemy("Target");
    game::LazyPlayer lazy(context.Root());
    game::AttackLayers layers(context.World().Engine().Physics().Layers());
    game::BoosterEffectsApplier applier(nullptr, layers, context.World().Engine().Physics(), lazy);
    // All six boosters keep the address of this one definition, so the reference has to stay valid
    // while more definitions are added below.
    auto& mark = context.Definitions().Add<game::ParamModificatorBoosterData>("Mark");
    mark.parameterType = game::ParamType::MoveSpeed;
    mark.value = -0.01f;
    for (int i = 0; i < 4; ++i) {
        auto& data = context.Definitions().Add<game::WeaponBoosterData>("Weapon" + std::to_string(i));
        // With independent rolls, four boosters at 0.25 trigger once per hit on average, and none
        // of them triggers in about 32% of hits (0.75 to the fourth power).
        data.chance = 0.25f;
        data.booster.emplace_back(&mark);
        data.target = game::BoosterTarget::AttackTarget;
        shooter.AddEffect(&data, 1, game::EquipType::None);
    }
    for (int i = 0; i < 2; ++i) {
        auto& data = context.Definitions().Add<game::CriticalBoosterData>("Critical" + std::to_string(i));
        data.boosters.push_back({{game::DefinitionReference<game::BoosterEffectData>(&mark)},
                                 game::BoosterTarget::AttackTarget,
                                 0});
        shooter.AddEffect(&data, 1, game::EquipType::None);
    }
    auto& pistol = context.Definitions().Add<game::RangeWeaponCharacteristic>("Pistol");
    const game::IParamsModifier& modifier = *shooter.BoosterEffectsHolder();
    // The fixed seed repeats the same sequence of rolls on each run, which keeps results
    // comparable. The untimed call draws from the same generator, so the loop continues the
    // sequence rather than restarting it.
    engine::RandomGenerator random(3);
    const engine::Vector3 at = target.Transform().Position();
    // The mark is held from here on: the loop only adds its stacks.
    game::WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &pistol, applier, at, &target, true, true,
                                                       random);
    // Created after the first call, so allocations made when the mark is first attached are left
    // out.
    testing_support::AllocationCounter allocations;
    for (auto _ : state)
        game::WeaponHitBoosters::ProcessHeldWeaponBoosters(modifier, &pistol, applier, at, &target, true,
                                                           true, random);
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeldWeaponBoostersFourWeaponTwoCritical);
