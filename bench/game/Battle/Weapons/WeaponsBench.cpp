/*
 * Times four hot paths of weapons: the projectile fixed step, the idle weapon frame step, the
 * spray cone test and the laser touch test. The benchmarks build a WeaponsSandbox, share the Gun
 * definition or the 200-enemy Crowd where they need it, and call the measured method directly
 * instead of running whole world frames. Objects and target lists are prepared before the
 * AllocationCounter is created, so the loops contain only the measured calls.
 * ReportWeaponAllocations has to follow the loop at once, because it reads the counter when it is
 * called.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Weapons/LaserWeaponAttack.h"
#include "game/Battle/Weapons/SprayWeaponAttack.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"
#include "tests/support/AllocationCounter.h"

namespace weapons_bench {

// Keeps the console quiet for its lifetime and switches it on again at the end, whatever its state
// was before. The benchmarks declare it ahead of the sandbox so that it outlives the sandbox's
// tear-down.
struct QuietLog {
    QuietLog() { engine::Log::SetConsoleEnabled(false); }
    ~QuietLog() { engine::Log::SetConsoleEnabled(true); }
};

// Reads the running total at the moment of the call, so anything allocated between the loop and
// this call would be counted as well. The average is per iteration, that is per pass over the
// whole set of objects.
void ReportWeaponAllocations(benchmark::State& state, const testing_support::AllocationCounter& allocations) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

// 200 enemies on rings around the origin, their bodies at four heights.
void Crowd(units_test::WeaponsSandbox& field) {
    for (int i = 0; i < 200; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        // The radius cycles through 40 rings from 3.0 to 22.5 (3.0 + 39 * 0.5), with five enemies
        // on each. Enemies 1 and 41 share radius 3.5 but stand at different angles, 0.7 and 28.7
        // radians.
        const float radius = 3.0f + static_cast<float>(i % 40) * 0.5f;
        game::Enemy& enemy =
            field.Target("u" + std::to_string(i), radius * std::cos(angle), radius * std::sin(angle));
        engine::Vector3 position = enemy.GetTransform().Position();
        // Target is given only the two ground coordinates, so the height is set afterwards: 0,
        // 0.5, 1.0 or 1.5, with 50 enemies at each.
        position.y = 0.5f * static_cast<float>(i % 4);
        enemy.GetTransform().SetPosition(position);
    }
}

game::RangeWeaponCharacteristic& Gun(units_test::WeaponsSandbox& field) {
    auto& gun = field.Context().Definitions().Add<game::RangeWeaponCharacteristic>("Gun");
    gun.damage = 1;
    gun._attackDistance = 12;
    gun._damageDistance = -1;
    gun.minDistanceToCheck = 1;
    // The name must match the template that the projectile benchmark creates and asks the pool
    // for.
    gun._projectileTemplate = "Bullet";
    return gun;
}

}  // namespace weapons_bench

using namespace weapons_bench;

// One fixed step of 300 flying projectiles among 200 enemies at four heights: the ray per distinct
// height, the hit hand-over (the callback refuses, so every projectile keeps flying) and the move.
static void ProjectileFixedStepThreeHundredAmongTwoHundred(benchmark::State& state) {
    QuietLog quiet;
    units_test::WeaponsSandbox field;
    Crowd(field);
    game::RangeWeaponCharacteristic& gun = Gun(field);
    // The huge lifetime here and the huge ProjectileDistance below keep the projectiles from
    // expiring, so the count stays at 300 for the whole run.
    field.ProjectileTemplate("Bullet")._lifeTime = 1e9f;
    // The weapon itself is not used. Shooter is called before ShooterUnit, which supplies the unit
    // that owns the projectiles.
    game::Weapon& weapon = field.Shooter(gun);
    (void)weapon;
    game::Enemy& shooter = field.ShooterUnit();
    game::RangeWeaponParameters parameters;
    parameters.ProjectileDistance = 1e9f;
    parameters.IgnoreRaycastOnProjectileSpawn = true;
    std::vector<game::Projectile*> projectiles;
    for (int i = 0; i < 300; ++i) {
        auto& projectile = field.Pool().Get<game::Projectile>("Bullet", nullptr, nullptr, false);
        // 300 steps of 0.021 radians fan the shots over almost exactly one full turn: the last is
        // at 6.279, just short of 6.283, so it does not repeat the first direction.
        const float angle = static_cast<float>(i) * 0.021f;
        projectile.GetTransform().SetPositionAndRotation(
            {0, 1, 0}, engine::LookRotation({std::cos(angle), 0, std::sin(angle)}));
        projectile.Initialize(
            true, shooter.Parameters(), gun, nullptr, 1, false,
            [](engine::Transform&, float, std::int32_t, bool, game::Unit*&, const engine::Vector3&,
               const game::BaseWeaponCharacteristics*) { return false; },
            &shooter, [] { return 0.0f; }, game::EquipType::MainWeapon, parameters, 0);
        projectiles.push_back(&projectile);
    }
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // Positions carry over, so an iteration continues the flight from where the previous one
        // left it.
        for (game::Projectile* projectile : projectiles) projectile->FixedUpdate();
    }
    ReportWeaponAllocations(state, allocations);
}
BENCHMARK(ProjectileFixedStepThreeHundredAmongTwoHundred)->Unit(benchmark::kMicrosecond);

// The frame step of 200 idle weapons (no target): the attack check each frame.
static void FrameStepOfTwoHundredWeapons(benchmark::State& state) {
    QuietLog quiet;
    units_test::WeaponsSandbox field;
    game::RangeWeaponCharacteristic& gun = Gun(field);
    game::Weapon& first = field.Shooter(gun);
    game::Enemy& shooter = field.ShooterUnit();
    std::vector<game::Weapon*> weapons = {&first};
    // Starts at 1 because the weapon made by Shooter is already in the list, which gives 200 in
    // total. They share one owner, definition, applier and pool.
    for (int i = 1; i < 200; ++i) {
        engine::SceneObject& object =
            engine::SceneObject::Create("Gun" + std::to_string(i), &shooter.GetTransform());
        game::Weapon& weapon = object.AddComponent<game::Weapon>();
        weapon.Initialize(shooter.Parameters(), &gun, &shooter, nullptr, nullptr, "Gun", &field.Applier(),
                          &field.Pool(), game::EquipType::MainWeapon);
        weapon.SetIsEnable(true);
        weapons.push_back(&weapon);
    }
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        for (game::Weapon* weapon : weapons) weapon->Update();
    }
    ReportWeaponAllocations(state, allocations);
}
BENCHMARK(FrameStepOfTwoHundredWeapons)->Unit(benchmark::kMicrosecond);

// One spray tick's cone test and hits over 200 enemies (the units have health to spare).
static void SprayTickOverTwoHundredEnemies(benchmark::State& state) {
    QuietLog quiet;
    units_test::WeaponsSandbox field;
    Crowd(field);
    auto& spray = field.Context().Definitions().Add<game::SprayWeaponCharacteristic>("Spray");
    // Zero base damage keeps the repeated ticks from thinning out the crowd.
    spray.damage = 0;
    spray.sprayAngle = 60;
    // The 55 enemies on the first 11 rings stand no more than 8 out on the ground plane (3.0 + 10
    // * 0.5 = 8.0), so the loop covers both near units and units beyond the spray's length.
    spray.sprayLength = 8;
    game::Enemy& shooter = field.Target("Owner", 0, 0, 1e9f);
    game::SprayWeaponAttack attack(shooter.Parameters(), &shooter.GetTransform(), spray, &shooter, "Spray",
                                   &field.Applier(), true, nullptr, game::EquipType::MainWeapon);
    // Gathered once beforehand, so the timing covers the cone test and hits but not the
    // enumeration.
    std::vector<game::Unit*> units;
    for (game::Unit* unit : field.Enemies().EnumerateTargetsByOwnerFaction(game::Faction::Allies))
        units.push_back(unit);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        for (game::Unit* unit : units) attack.TryGetDamage({0, 1, 0}, {0, 0, 1}, *unit, 0, 8);
    }
    ReportWeaponAllocations(state, allocations);
}
BENCHMARK(SprayTickOverTwoHundredEnemies)->Unit(benchmark::kMicrosecond);

// One laser tick's touch test over 200 enemies.
static void LaserTouchTestOverTwoHundredEnemies(benchmark::State& state) {
    QuietLog quiet;
    units_test::WeaponsSandbox field;
    Crowd(field);
    auto& laser = field.Context().Definitions().Add<game::LaserWeaponCharacteristic>("Laser");
    laser.laserWidth = 1.5f;
    game::Enemy& shooter = field.Target("Owner", 0, 0, 1e9f);
    game::LaserWeaponAttack attack(shooter.Parameters(), &shooter.GetTransform(), laser, &shooter, "Laser",
                                   &field.Applier(), true, nullptr, game::EquipType::MainWeapon);
    // The beam is state held by the attack and must be set before IsInLaser, which receives only a
    // point and a size. The direction already has length 1 (0.36 + 0.64).
    attack.SetBeam({0, 0}, {0.6f, 0.8f}, 15);
    std::vector<engine::Vector2> points;
    for (game::Unit* unit : field.Enemies().EnumerateTargetsByOwnerFaction(game::Faction::Allies)) {
        const engine::Vector3 p = unit->GetTransform().Position();
        // The touch test works on the ground plane, so z becomes the second coordinate and the
        // height is dropped.
        points.push_back({p.x, p.z});
    }
    testing_support::AllocationCounter allocations;
    int hits = 0;
    for (auto _ : state) {
        for (const engine::Vector2& p : points) hits += attack.IsInLaser(p, 0.4f) ? 1 : 0;
    }
    // Using the total keeps the compiler from discarding the touch tests as work without a result.
    benchmark::DoNotOptimize(hits);
    ReportWeaponAllocations(state, allocations);
}
BENCHMARK(LaserTouchTestOverTwoHundredEnemies)->Unit(benchmark::kMicrosecond);
