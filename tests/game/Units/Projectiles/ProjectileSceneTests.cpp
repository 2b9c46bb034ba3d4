/*
 * Fires real projectiles through a sandbox scene and judges each weapon option by the health its
 * targets have lost. A test takes the basic gun from Gun, changes the options it is about, places
 * targets, creates the shooter and calls Fire, which also runs the scene until the shots have
 * landed. Options are set before the shooter is created. The last test leaves flight out and asks
 * the attack for its damage directly. Targets are placed by a sideways and a forward coordinate,
 * with the aim along forward.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/Units/Health.h"
#include "game/Units/Weapons/AttackLayers.h"
#include "game/Units/Weapons/RangeWeaponAttack.h"
#include "tests/game/Units/Support/TestBoosters.h"
#include "tests/game/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

struct ProjectileSceneTests : testing::Test {
    WeaponsSandbox field;

    // Adds a plain single-shot gun and the template its projectile name refers to. It returns the
    // stored definition by reference, so changes made by a test reach the weapon. The id is fixed,
    // so a test calls it once.
    RangeWeaponCharacteristic& Gun(int damage = 10) {
        auto& gun = field.Context().Definitions().Add<RangeWeaponCharacteristic>("Gun");
        gun.damage = damage;
        gun.attackSpeed = 0;
        gun._attackDistance = 12;
        gun.damageDistance = -1;
        gun.projectileCount = 1;
        gun.projectileSpeed = 2;
        gun._projectileTemplate = "Bullet";
        field.ProjectileTemplate("Bullet");
        return gun;
    }
    // Attack returns a task that nobody awaits; Forget lets it go, and Run then plays the frames
    // in which the projectile flies. Without Run the targets would still be at full health.
    void Fire(Weapon& weapon, Unit& target, double seconds = 1.5) {
        weapon.SetTarget(&target);
        weapon.Attack().Forget();
        field.Run(seconds);
    }
    // Damage taken so far, given as maximum minus current health: 0 means the unit was not
    // touched.
    static float Lost(Enemy& enemy) { return enemy.Health()->MaxValue() - enemy.Health()->Value(); }
    // Keeps the order of `row`, so one comparison checks both who was hit and who was spared.
    static std::vector<float> Losses(const std::vector<Enemy*>& row) {
        std::vector<float> losses;
        for (Enemy* enemy : row) losses.push_back(Lost(*enemy));
        return losses;
    }
};

}  // namespace

TEST_F(ProjectileSceneTests, APlainShotHitsOnlyTheUnitItMeetsAndComesBackToThePool) {
    RangeWeaponCharacteristic& gun = Gun();
    const std::vector<Enemy*> row = field.Row("Grunt", 3, 6);
    Weapon& weapon = field.Shooter(gun);
    // Aims at the middle of three units, so a shot that strayed or spread to a neighbour would
    // show in the losses.
    Fire(weapon, *row[1]);
    EXPECT_EQ(Losses(row), (std::vector<float>{0, 10, 0}));
    EXPECT_EQ(weapon.TotalHitCount(), 1u);
    EXPECT_EQ(field.Pool().PooledComponentCount("Bullet"), 1u);
}

TEST_F(ProjectileSceneTests, SplitProjectilesFanOutAtTheirOffsetsAndEachHitsItsOwnUnit) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.projectileCount = 3;
    // Three projectiles over 30 degrees leave 15 between neighbours: -15, 0 and +15.
    gun.accuracyAngle = 30;
    gun.splitProjectilesByAccuracyAngle = true;
    // Units at 0, +15 and -15 degrees from the aim, 6 ahead of the muzzle; one at +30 is left alone.
    std::vector<Enemy*> fan;
    for (float degrees : {0.0f, 15.0f, -15.0f, 30.0f}) {
        const float radians = degrees * 3.14159265f / 180.0f;
        // The 0.5 is the muzzle's distance ahead of the origin. At 15 degrees the unit stands at 6
        // x sin = 1.55 sideways and 0.5 + 6 x cos = 6.30 forward.
        fan.push_back(&field.Target("Fan" + std::to_string(fan.size()), 6 * std::sin(radians),
                                    0.5f + 6 * std::cos(radians)));
    }
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, *fan[0]);
    EXPECT_EQ(Losses(fan), (std::vector<float>{10, 10, 10, 0}));
}

TEST_F(ProjectileSceneTests, APiercingShotHitsEveryUnitInItsLine) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.pierce = true;
    // Both stand on the aim line within the gun's 12 units, so a shot that ended at the first
    // would leave the second at 0.
    std::vector<Enemy*> line = {&field.Target("Near", 0, 4), &field.Target("Far", 0, 8)};
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, *line[0]);
    EXPECT_EQ(Losses(line), (std::vector<float>{10, 10}));
}

TEST_F(ProjectileSceneTests, ColliderThatAreNoUnitsNeverStopAPlainShot) {
    RangeWeaponCharacteristic& gun = Gun();
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    // The wall stands at 3, between the shooter and the unit at 7, so the shot has to pass through
    // it.
    wall.GetTransform().SetPosition({0, 1, 3});
    wall.AddComponent<engine::BoxCollider>();
    // Puts the wall on the layer named for obstacle hits; the layer's number is looked up by name
    // in the physics settings.
    wall.SetLayer(field.Context().World().Engine().Physics().Layers().Layer(AttackLayers::ObstacleHitLayer));
    Enemy& behind = field.Target("Behind", 0, 7);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, behind);
    EXPECT_EQ(Lost(behind), 10);
}

TEST_F(ProjectileSceneTests, UniqueClosestRicochetsVisitThreeDifferentUnitsClosestToTheShooterFirst) {
    RangeWeaponCharacteristic& gun = Gun();
    // Two ricochets after the first hit make three hits in all, which is the total checked at the
    // end.
    gun.ricochetCount = 2;
    gun.RicochetType = ProjectileRicochetType::SelectClosestEnemyUnique;
    gun.RicochetSearchTargetRange = 20;
    gun.additionalAttackDistance = 15;
    // Measured from the origin, the units stand at 4, 5.8, 7.2 and 12.7. The three nearest use up
    // all the hits, so the fourth stays whole.
    Enemy& first = field.Target("First", 0, 4);
    Enemy& second = field.Target("Second", 3, 5);
    Enemy& third = field.Target("Third", -4, 6);
    Enemy& spared = field.Target("Spared", 9, 9);
    Weapon& weapon = field.Shooter(gun);
    // The way over the three units is about 14 long, more than the 12 of a straight shot, so it
    // gets 2.5 s instead of 1.5.
    Fire(weapon, first, 2.5);
    EXPECT_EQ(Losses({&first, &second, &third, &spared}), (std::vector<float>{10, 10, 10, 0}));
    EXPECT_EQ(weapon.TotalHitCount(), 3u);
}

TEST_F(ProjectileSceneTests, AnExplosionSparesTheDirectHitAndTakesTheCriticalMultiplier) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.aoe = true;
    gun.aoeRadius = 2;
    // Read as a percentage of the gun's damage: 50 % of 10 is 5 before the critical multiplier.
    gun.aoeDamage = 50;
    // A chance of 100 makes the hit critical without luck, so the expected losses are exact.
    gun.criticalChance = 100;
    gun.criticalMultiplier = 3;
    Enemy& hit = field.Target("Hit", 0, 6);
    // 1.2 from the direct hit lies inside the radius of 2; the next unit, at 4, lies outside.
    Enemy& beside = field.Target("Beside", 1.2f, 6);
    Enemy& away = field.Target("Away", 4, 6);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, hit);
    // The direct hit 10 × 3; the area 5 × 3 to the neighbour only.
    EXPECT_EQ(Losses({&hit, &beside, &away}), (std::vector<float>{30, 15, 0}));
}

TEST_F(ProjectileSceneTests, MultiShotGivesEachUnitInRangeOneProjectile) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.projectileCount = 3;
    gun.AttackType = RangeWeaponAttackType::MultiShot;
    Enemy& main = field.Target("Main", 0, 6);
    Enemy& other = field.Target("Other", 5, 5);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, main);
    // With three projectiles and two units, the spare one is not sent at a unit already chosen:
    // each loses 10, not 20.
    EXPECT_EQ(Losses({&main, &other}), (std::vector<float>{10, 10}));
    EXPECT_EQ(weapon.TotalHitCount(), 2u);
}

TEST_F(ProjectileSceneTests, BackShotAlsoFiresOneProjectileStraightBack) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.projectileCount = 2;
    gun.AttackType = RangeWeaponAttackType::BackShot;
    Enemy& ahead = field.Target("Ahead", 0, 6);
    Enemy& behind = field.Target("Behind", 0, -5);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, ahead);
    // Two straight projectiles forward (an even count below a full circle), one back.
    EXPECT_EQ(Losses({&ahead, &behind}), (std::vector<float>{20, 10}));
    // One more than projectileCount, because the backward projectile is added to the two forward
    // ones.
    EXPECT_EQ(weapon.TotalHitCount(), 3u);
}

TEST_F(ProjectileSceneTests, ABurstFiresItsShotsApartAndReloadsOnlyAfterTheLastWait) {
    auto& burst = field.Context().Definitions().Add<BurstRangedWeaponCharacteristic>("Burst");
    burst.damage = 10;
    burst.attackSpeed = 1;
    burst._attackDistance = 12;
    burst.damageDistance = -1;
    burst.projectileCount = 1;
    burst.projectileSpeed = 2;
    burst.pierce = true;
    burst._projectileTemplate = "Bullet";
    // Shots leave at 0, 0.1 and 0.2 s, and a last wait of 0.1 s follows the third, so the burst
    // ends at 0.3 s.
    burst.shotsPerBurst = 3;
    burst.inBurstDelay = 0.1f;
    field.ProjectileTemplate("Bullet");
    Enemy& target = field.Target("Target", 0, 6);
    Weapon& weapon = field.Shooter(burst);
    weapon.SetTarget(&target);
    weapon.Attack().Forget();
    // At 0.25 s all three shots are out, but the last wait still runs: the weapon counts as
    // attacking and not yet as reloading.
    field.Run(0.25);
    EXPECT_TRUE(weapon.IsAttacking());
    EXPECT_FALSE(weapon.IsReloading());
    // 0.35 s is past the end of the burst, so reloading has begun.
    field.Run(0.1);
    EXPECT_TRUE(weapon.IsReloading());
    // Gives the projectiles time to arrive; a single Attack call must cost the target 3 x 10.
    field.Run(1);
    EXPECT_EQ(Lost(target), 30);
}

TEST_F(ProjectileSceneTests, DirectHitsCountDamageBonusesAgainstTheTargetsOwnTag) {
    RangeWeaponCharacteristic& gun = Gun();
    auto& bonus = ParamDefinition(field.Context(), "VsSwarm", ParamType::Damage, ModificatorType::Pct, 0.5f);
    // Limits the +50 % to targets tagged Swarm, and is set before the player receives the effect.
    bonus.enemyTag = "Swarm";
    PlayerCore& player = field.Context().SpawnPlayer();
    player.AddEffect(&bonus, 1, EquipType::None);
    RangeWeaponAttack attack(&player.GetTransform(), player.Parameters(), gun, &player, "Gun", nullptr, true,
                             nullptr, EquipType::MainWeapon);
    Enemy& swarmer = field.Target("Swarmer", 0, 6);
    swarmer.tag = EnemyTag::Swarm;
    Enemy& tank = field.Target("Tank", 2, 6);
    tank.tag = EnemyTag::Tank;
    Unit* hit = nullptr;
    // The same base damage of 10 goes to both units: the swarmer takes 10 x 1.5 = 15 and the tank
    // the plain 10. `hit` reports the unit that was struck.
    ASSERT_TRUE(attack.TryTakeDamage(&swarmer, 10, 0, false, &gun, hit));
    EXPECT_EQ(hit, &swarmer);
    ASSERT_TRUE(attack.TryTakeDamage(&tank, 10, 0, false, &gun, hit));
    EXPECT_EQ(Losses({&swarmer, &tank}), (std::vector<float>{15, 10}));
}
