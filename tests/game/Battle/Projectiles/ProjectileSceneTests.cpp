/*
 * These tests fire projectiles from definitions in a simulated field and compare the damage each
 * unit has lost with worked numbers. The usual path is Gun or Chain for the definition,
 * field.Target or field.Row for the units, field.Shooter for the weapon, then Fire, which attacks
 * once and runs time until the shot has played out. Pool counts show whether a projectile was
 * given back. A few tests skip the weapon and call the attack, a projectile, the scaler or the
 * target selector directly. Definitions are adjusted before the shot, since a shooter's parameters
 * are cached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Projectiles/AreaProjectile.h"
#include "game/Battle/Projectiles/ChainLightingProjectile.h"
#include "game/Battle/Projectiles/ProjectileScalerOverTime.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/RangeWeaponAttack.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

struct ProjectileSceneTests : testing::Test {
    WeaponsSandbox field;

    // A baseline of one projectile and plain damage; each test changes just the fields it is
    // about, through the returned reference. The id is fixed, so a test calls this once.
    RangeWeaponCharacteristic& Gun(int damage = 10) {
        auto& gun = field.Context().Definitions().Add<RangeWeaponCharacteristic>("Gun");
        gun.damage = damage;
        gun.attackSpeed = 0;
        gun._attackDistance = 12;
        gun._damageDistance = -1;
        gun._projectileCount = 1;
        gun._projectileSpeed = 2;
        gun._projectileTemplate = "Bullet";
        field.ProjectileTemplate("Bullet");
        return gun;
    }
    // The target is set before the attack, which aims at it. Forget detaches the attack's task, so
    // it goes on only while field.Run advances time. The seconds must cover the whole flight,
    // ricochets included.
    void Fire(Weapon& weapon, Unit& target, double seconds = 1.5) {
        weapon.SetTarget(&target);
        weapon.Attack().Forget();
        field.Run(seconds);
    }
    static float Lost(Enemy& enemy) { return WeaponsSandbox::Lost(enemy); }
    static std::vector<float> Losses(const std::vector<Enemy*>& units) {
        return WeaponsSandbox::Losses(units);
    }
};

}  // namespace

TEST_F(ProjectileSceneTests, APlainShotHitsOnlyTheUnitItMeetsAndComesBackToThePool) {
    RangeWeaponCharacteristic& gun = Gun();
    const std::vector<Enemy*> row = field.Row("Grunt", 3, 6);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, *row[1]);
    // The shot is aimed at the middle unit of the row, so a loss on either side would mean that it
    // struck more than the unit it met.
    EXPECT_EQ(Losses(row), (std::vector<float>{0, 10, 0}));
    EXPECT_EQ(weapon.TotalHitCount(), 1u);
    // One pooled component means that the single projectile has been returned, not destroyed or
    // left in flight.
    EXPECT_EQ(field.Pool().PooledComponentCount("Bullet"), 1u);
}

TEST_F(ProjectileSceneTests, SplitProjectilesFanOutAtTheirOffsetsAndEachHitsItsOwnUnit) {
    RangeWeaponCharacteristic& gun = Gun();
    gun._projectileCount = 3;
    gun._accuracyAngle = 30;
    gun.splitProjectilesByAccuracyAngle = true;
    // Units at 0, +15 and -15 degrees from the aim, 6 ahead of the muzzle; one at +30 is left alone.
    std::vector<Enemy*> fan;
    // The accuracy angle of 30 is the whole width of the fan, so three projectiles lie at -15, 0
    // and +15. The unit at +30 would be hit if the angle were taken to each side.
    for (float degrees : {0.0f, 15.0f, -15.0f, 30.0f}) {
        const float radians = degrees * 3.14159265f / 180.0f;
        // Zero degrees points along z, so the sine gives x and the cosine z, and 0.5 is the
        // muzzle's own offset ahead. For 15 degrees this gives about x 1.55 and z 6.30.
        fan.push_back(&field.Target("Fan" + std::to_string(fan.size()), 6 * std::sin(radians),
                                    0.5f + 6 * std::cos(radians)));
    }
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, *fan[0]);
    EXPECT_EQ(Losses(fan), (std::vector<float>{10, 10, 10, 0}));
}

TEST_F(ProjectileSceneTests, APiercingShotHitsEveryUnitInItsLine) {
    RangeWeaponCharacteristic& gun = Gun();
    gun._canPirce = true;
    // Both units stand on the line of fire, so the far one can be reached only through the near
    // one. Each loses the full 10: piercing costs no damage here.
    std::vector<Enemy*> line = {&field.Target("Near", 0, 4), &field.Target("Far", 0, 8)};
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, *line[0]);
    EXPECT_EQ(Losses(line), (std::vector<float>{10, 10}));
}

TEST_F(ProjectileSceneTests, ColliderThatAreNoUnitsNeverStopAPlainShot) {
    RangeWeaponCharacteristic& gun = Gun();
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 1, 3});
    wall.AddComponent<engine::BoxCollider>();
    // The wall stands at z 3, between the shooter and the unit at 7, on the layer for obstacle
    // hits, so the shot really meets it on its way.
    wall.SetLayer(field.Context().World().Engine().Physics().Layers().Layer(AttackLayers::ObstacleHitLayer));
    Enemy& behind = field.Target("Behind", 0, 7);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, behind);
    EXPECT_EQ(Lost(behind), 10);
}

TEST_F(ProjectileSceneTests, UniqueClosestRicochetsVisitThreeDifferentUnitsClosestToTheShooterFirst) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.ricochetCount = 2;
    gun.RicochetType = ProjectileRicochetType::SelectClosestEnemyUnique;
    gun.RicochetSearchTargetRange = 20;
    gun._attackAdditionalDistance = 15;
    // Measured from the origin the units are at 4, about 5.8, about 7.2 and about 12.7. The direct
    // hit and two ricochets use up the three nearest. The fourth is within the search range of 20
    // and is spared because no ricochet is left.
    Enemy& first = field.Target("First", 0, 4);
    Enemy& second = field.Target("Second", 3, 5);
    Enemy& third = field.Target("Third", -4, 6);
    Enemy& spared = field.Target("Spared", 9, 9);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, first, 2.5);
    EXPECT_EQ(Losses({&first, &second, &third, &spared}), (std::vector<float>{10, 10, 10, 0}));
    EXPECT_EQ(weapon.TotalHitCount(), 3u);
}

TEST_F(ProjectileSceneTests, AnExplosionSparesTheDirectHitAndTakesTheCriticalMultiplier) {
    RangeWeaponCharacteristic& gun = Gun();
    gun.aoe = true;
    gun.aoeRadius = 2;
    gun.aoeDamage = 50;
    // A chance of 100 makes the critical hit certain, so the expected numbers are exact.
    gun._critHitChance = 100;
    gun._critHitMultiplyer = 3;
    // The area share is 50 % of 10, which is 5 before the multiplier. If the explosion also struck
    // the unit hit directly, that unit would lose 30 + 15 = 45. The neighbour at 1.2 is inside the
    // radius of 2, the last unit at 4 is outside.
    Enemy& hit = field.Target("Hit", 0, 6);
    Enemy& beside = field.Target("Beside", 1.2f, 6);
    Enemy& away = field.Target("Away", 4, 6);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, hit);
    // The direct hit 10 × 3; the area 5 × 3 to the neighbour only.
    EXPECT_EQ(Losses({&hit, &beside, &away}), (std::vector<float>{30, 15, 0}));
}

TEST_F(ProjectileSceneTests, MultiShotGivesEachUnitInRangeOneProjectile) {
    RangeWeaponCharacteristic& gun = Gun();
    gun._projectileCount = 3;
    gun.AttackType = RangeWeaponAttackType::MultiShot;
    Enemy& main = field.Target("Main", 0, 6);
    Enemy& other = field.Target("Other", 5, 5);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, main);
    // Three projectiles are allowed but two units are there. A loss of 10 each and two hits show
    // that the spare projectile is not sent at a unit already served.
    EXPECT_EQ(Losses({&main, &other}), (std::vector<float>{10, 10}));
    EXPECT_EQ(weapon.TotalHitCount(), 2u);
}

TEST_F(ProjectileSceneTests, BackShotAlsoFiresOneProjectileStraightBack) {
    RangeWeaponCharacteristic& gun = Gun();
    gun._projectileCount = 2;
    gun.AttackType = RangeWeaponAttackType::BackShot;
    Enemy& ahead = field.Target("Ahead", 0, 6);
    Enemy& behind = field.Target("Behind", 0, -5);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, ahead);
    // Two straight projectiles forward (an even count below a full circle), one back.
    EXPECT_EQ(Losses({&ahead, &behind}), (std::vector<float>{20, 10}));
    EXPECT_EQ(weapon.TotalHitCount(), 3u);
}

TEST_F(ProjectileSceneTests, ABurstFiresItsShotsApartAndReloadsOnlyAfterTheLastWait) {
    auto& burst = field.Context().Definitions().Add<BurstRangedWeaponCharacteristic>("Burst");
    burst.damage = 10;
    burst.attackSpeed = 1;
    burst._attackDistance = 12;
    burst._damageDistance = -1;
    burst._projectileCount = 1;
    burst._projectileSpeed = 2;
    burst._canPirce = true;
    burst._projectileTemplate = "Bullet";
    burst.shotsPerBurst = 3;
    burst.inBurstDelay = 0.1f;
    field.ProjectileTemplate("Bullet");
    Enemy& target = field.Target("Target", 0, 6);
    Weapon& weapon = field.Shooter(burst);
    weapon.SetTarget(&target);
    weapon.Attack().Forget();
    // The shots leave at about 0, 0.1 and 0.2 s, and the wait after the last one ends at about 0.3
    // s. At 0.25 s the burst still counts as attacking although its shots are out; at 0.35 s the
    // reload has begun.
    field.Run(0.25);
    EXPECT_TRUE(weapon.IsAttacking());
    EXPECT_FALSE(weapon.IsReloading());
    field.Run(0.1);
    EXPECT_TRUE(weapon.IsReloading());
    field.Run(1);
    EXPECT_EQ(Lost(target), 30);
}

TEST_F(ProjectileSceneTests, DirectHitsCountDamageBonusesAgainstTheTargetsOwnTag) {
    RangeWeaponCharacteristic& gun = Gun();
    auto& bonus = ParamDefinition(field.Context(), "VsSwarm", ParamType::Damage, ModificatorType::Pct, 0.5f);
    // The bonus names its tag as a string while units carry an EnemyTag value, so the match
    // depends on the two agreeing. A Pct value of 0.5 adds half: 10 becomes 15 for the swarmer,
    // and the tank stays at 10.
    bonus.enemyTag = "Swarm";
    PlayerCore& player = field.Context().SpawnPlayer();
    player.AddEffect(&bonus, 1, EquipType::None);
    // The attack is built by hand so that damage can be dealt without a flight. Its owner is the
    // player that holds the bonus, because the bonus comes from the owner's parameters.
    RangeWeaponAttack attack(&player.GetTransform(), player.Parameters(), gun, &player, "Gun", nullptr, true,
                             nullptr, EquipType::MainWeapon);
    Enemy& swarmer = field.Target("Swarmer", 0, 6);
    swarmer.tag = EnemyTag::Swarm;
    Enemy& tank = field.Target("Tank", 2, 6);
    tank.tag = EnemyTag::Tank;
    Unit* hit = nullptr;
    ASSERT_TRUE(attack.TryTakeDamage(&swarmer, 10, 0, false, &gun, hit));
    EXPECT_EQ(hit, &swarmer);
    ASSERT_TRUE(attack.TryTakeDamage(&tank, 10, 0, false, &gun, hit));
    EXPECT_EQ(Losses({&swarmer, &tank}), (std::vector<float>{15, 10}));
}

namespace {

struct ChainAndAreaTests : ProjectileSceneTests {
    // Starts from Gun and replaces its template with a chain projectile. The argument counts the
    // jumps after the first hit, so Chain(2) reaches up to three units and Chain(0) one.
    RangeWeaponCharacteristic& Chain(int ricochets) {
        RangeWeaponCharacteristic& gun = Gun();
        gun._projectileTemplate = "Chain";
        gun.ricochetCount = ricochets;
        gun.RicochetType = ProjectileRicochetType::SelectClosestEnemyUnique;
        gun.RicochetSearchTargetRange = 20;
        gun._attackAdditionalDistance = 20;
        field.ProjectileTemplate<ChainLightingProjectile>("Chain");
        return gun;
    }
};

}  // namespace

TEST_F(ChainAndAreaTests, AChainDamagesThreeDifferentUnitsClosestToTheShooterFirstThenGoesBackToThePool) {
    RangeWeaponCharacteristic& gun = Chain(2);
    // The distances from the origin are 3, about 7.1, about 8.5 and about 12.7, so two jumps end
    // at the third unit and the fourth is spared.
    Enemy& a = field.Target("A", 0, 3);
    Enemy& b = field.Target("B", -5, 5);
    Enemy& c = field.Target("C", 6, 6);
    Enemy& d = field.Target("D", 9, 9);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, a, 3);
    EXPECT_EQ(Losses({&a, &b, &c, &d}), (std::vector<float>{10, 10, 10, 0}));
    EXPECT_EQ(field.Pool().PooledComponentCount("Chain"), 1u);
}

TEST_F(ChainAndAreaTests, AChainWhoseTargetDiesTurnsToTheClosestOtherAndWithNoneLeftGoesBack) {
    // No ricochets are granted, so the hit on the other unit shows that replacing a dead target
    // does not use up a jump.
    RangeWeaponCharacteristic& gun = Chain(0);
    Enemy& first = field.Target("First", 0, 10);
    Enemy& other = field.Target("Other", 4, 10);
    Weapon& weapon = field.Shooter(gun);
    weapon.SetTarget(&first);
    weapon.Attack().Forget();
    // Just long enough for the chain to be launched but not to reach a target 10 away. The death
    // must fall in this gap, or the chain would have hit already.
    field.Run(0.02);
    first.Health()->SetDead();
    field.Run(2);
    EXPECT_EQ(Lost(other), 10);
    EXPECT_EQ(field.Pool().PooledComponentCount("Chain"), 1u);
}

TEST_F(ChainAndAreaTests, AChainWhoseLifetimeEndsGoesBackToThePoolEvenWithJumpsLeft) {
    RangeWeaponCharacteristic& gun = Chain(3);
    // The short lifetime runs out while the slow chain is still on its way to 11. The loss of 0
    // confirms that it never arrived, so its three jumps are unused when it goes back.
    gun.overrideProjectileLifeTime = 0.3f;
    gun._projectileSpeed = 0.5f;
    Enemy& far = field.Target("Far", 0, 11);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, far, 1);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(field.Pool().PooledComponentCount("Chain"), 1u);
}

TEST_F(ChainAndAreaTests, APiercingAreaShotHitsEveryNewColliderOnceAndANonPiercingOneStopsAtTheFirst) {
    RangeWeaponCharacteristic& gun = Gun();
    gun._projectileTemplate = "Wave";
    gun._canPirce = true;
    // The radius is set on the template before the first shot, so projectiles made from it have
    // it. It is wide enough for a shot at the middle of the row to touch both neighbours.
    field.ProjectileTemplate<AreaProjectile>("Wave").SetHitAreaRadius(1.5f);
    std::vector<Enemy*> row = field.Row("Row", 3, 6);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, *row[1]);
    EXPECT_EQ(Losses(row), (std::vector<float>{10, 10, 10}));

    gun._canPirce = false;
    // The shooter's parameters are cached. Without clearing them the second shot could still
    // pierce, although the definition has changed.
    field.ShooterUnit().Parameters().ClearCache();
    Fire(weapon, *row[1]);
    const std::vector<float> after = Losses(row);
    // The first shot took 30 in all and the second adds 10 to a single unit. The sum is compared
    // because which unit of the row is touched first is not what this test fixes.
    EXPECT_EQ(after[0] + after[1] + after[2], 40);
}

TEST_F(ChainAndAreaTests, AScalerGrowsItsAreaProjectileAndTheHitRadiusInProportion) {
    engine::SceneObject& object = engine::SceneObject::Create("Wave");
    // The object is inactive while it is assembled, so both components are enabled only after the
    // radius and the rate are set.
    object.SetActive(false);
    auto& area = object.AddComponent<AreaProjectile>();
    area.SetHitAreaRadius(0.5f);
    auto& scaler = object.AddComponent<ProjectileScalerOverTime>();
    scaler._scaleRate = 1;
    object.SetActive(true);
    field.Run(1);
    // At a rate of 1 the scale goes from 1 to 2 in one second, and the hit radius doubles with it
    // from 0.5 to 1. The tolerances allow for about a frame more or less.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 2, 0.03f);
    EXPECT_NEAR(object.GetTransform().LocalScale().z, 2, 0.03f);
    EXPECT_NEAR(area.HitAreaRadius(), 1, 0.02f);
    // Enabled again, both start over.
    object.SetActive(false);
    object.SetActive(true);
    // The radius is back at the value set at the start, not at the grown one. A projectile reused
    // from the pool would otherwise keep growing from shot to shot.
    EXPECT_FLOAT_EQ(area.HitAreaRadius(), 0.5f);
}

TEST_F(ProjectileSceneTests, ANegativeMaximumSpeedIsAnErrorNamingTheWeapon) {
    RangeWeaponCharacteristic& gun = Gun();
    Projectile& bullet = field.Pool().Get<Projectile>("Bullet", nullptr, nullptr, false);
    Enemy& owner = field.Target("Owner", 0, 0);
    RangeWeaponParameters parameters;
    parameters.MaxSpeed = -1;
    try {
        bullet.Initialize(true, owner.Parameters(), gun, nullptr, 1, false, {}, &owner, {},
                          EquipType::MainWeapon, parameters, 0);
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        // The message is searched for the definition's id, so its wording may change as long as it
        // names the weapon.
        EXPECT_NE(std::string(e.what()).find("Gun"), std::string::npos) << e.what();
    }
    // A refused projectile must not count as initialized, so the error has to come before that
    // state is set.
    EXPECT_FALSE(bullet.Initialized());
}

namespace {

// A slow shot whose hub, a fifth of the shot's damage every half second, rides with it.
constexpr const char* kGooShot = R"({
  "name": "Goo",
  "components": [{"type": "ProjectileWithDamageAreaHub", "fields": {
      "_lifeTime": 8, "damageAreaHub": {"ref": "Puddle"},
      "config": {"Radius": 1.5, "PercentOfProjectileDamage": 0.2, "DamageTimeInterval": 0.5}}}],
  "children": [{"name": "Puddle", "active": false, "components": [
      {"type": "SphereCollider", "fields": {"radius": 1, "isTrigger": true}},
      {"type": "DamageArea"},
      {"type": "OverridableDamageAreaHub", "fields": {"_canDamageEnemy": true}}]}]
})";

}  // namespace

TEST_F(ProjectileSceneTests, ADamageZoneShotsHubDealsItsShareOfTheShotsDamageToWhatItPasses) {
    auto& gun = field.Context().Definitions().Add<RangeWeaponCharacteristic>("GooGun");
    gun.damage = 100;
    gun.attackSpeed = 0;
    gun._attackDistance = 12;
    gun._damageDistance = -1;
    gun._projectileSpeed = 0.2f;
    gun._projectileTemplate = "Goo";
    field.Templates().Add("Goo", kGooShot);
    Enemy& target = field.Target("Target", 0, 10, 1000);
    // Standing 1 beside the line of flight, this unit is within the hub's radius of 1.5.
    Enemy& bystander = field.Target("Bystander", 1, 5, 1000);
    Weapon& weapon = field.Shooter(gun);
    Fire(weapon, target, 8);
    const float lost = Lost(bystander);
    EXPECT_GT(lost, 0) << "the shot passes beside it, its hub does not";
    // How many hub attacks fall on the unit depends on timing, so only the step is checked: 100 ×
    // 0.2 = 20 for each. The check above is needed too, because a loss of 0 is also a multiple of
    // 20.
    EXPECT_FLOAT_EQ(std::fmod(lost, 20.0f), 0) << "20 per attack: the share is a factor, not a percentage";
    // A lower bound and not an equality, since the hub that rides with the shot may add its own
    // damage to the target.
    EXPECT_GE(Lost(target), 100) << "the shot itself lands";
}

TEST_F(ProjectileSceneTests,
       TheUnitsInRangeOfAPointComeInTheRegistrysOrderOnTheGroundPlaneWithoutTheLastHits) {
    // The range is inclusive: a unit at exactly 3 counts, one at 3.01 does not.
    Enemy& edge = field.Target("Edge", 3, 0);  // exactly at the range
    Enemy& near = field.Target("Near", 0, 2);
    field.Target("Beyond", 0, 3.01f);
    Enemy& high = field.Target("High", -2, 0);
    high.GetTransform().SetPosition({-2, 40, 0});  // heights do not count
    using Selector = ProjectileTargetSelector;
    // Collects the units in the order of the callbacks, so the comparison below checks order as
    // well as membership.
    const auto inRange = [this](engine::Transform* currentHit, const Selector::TransformSet* previous) {
        std::vector<const Unit*> units;
        Selector::GetEnemiesInRangeFromPosition(Faction::Player, field.Enemies(), 3, {0, 1, 0}, currentHit,
                                                previous, [&units](Unit& unit) { units.push_back(&unit); });
        return units;
    };
    // The expected order is read from the registry instead of being written down, so the test does
    // not depend on how the registry sorts its units. The unit out of range is left out by hand.
    std::vector<const Unit*> registryOrder;
    for (Unit* unit : field.Enemies().EnumerateTargetsByOwnerFaction(Faction::Player)) {
        if (unit == &edge || unit == &near || unit == &high) registryOrder.push_back(unit);
    }
    ASSERT_EQ(registryOrder.size(), 3u);
    EXPECT_EQ(inRange(nullptr, nullptr), registryOrder);
    // Both exclusions go by a unit's hit point and not by its own transform. The earlier hit
    // removes the near unit and the current one removes the edge unit, which leaves the high one.
    const Selector::TransformSet previous = {&Selector::HitPointOf(near)};
    EXPECT_EQ(inRange(&Selector::HitPointOf(edge), &previous), (std::vector<const Unit*>{&high}));
}
