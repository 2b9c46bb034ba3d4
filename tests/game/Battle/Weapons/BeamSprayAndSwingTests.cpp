/*
 * Fires beam, spray and melee weapons at units placed on a plane and compares the health each unit
 * lost with the shape and timing of the attack. Define registers a weapon with shared basic values
 * and each test adds its own shape. The usual order is to place targets, build the shooter, set
 * the target, start the attack and run the clock. Other tests skip the firing and query an attack
 * object directly, or initialise a turning weapon and read its angles over time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Weapons/LaserWeaponAttack.h"
#include "game/Battle/Weapons/MeleeWeaponAttack.h"
#include "game/Battle/Weapons/RotatingWeapon.h"
#include "game/Battle/Weapons/SpinningWeapon.h"
#include "game/Battle/Weapons/SprayWeaponAttack.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

struct BeamSprayAndSwingTests : testing::Test {
    WeaponsSandbox field;

    static float Lost(Enemy& enemy) { return WeaponsSandbox::Lost(enemy); }
    static std::vector<float> Losses(const std::vector<Enemy*>& units) {
        return WeaponsSandbox::Losses(units);
    }
    // T has to be a weapon characteristic with these shared fields. The result refers to the
    // registered definition, so a test can fill in the rest before building the weapon.
    template <class T>
    T& Define(const std::string& id, int damage) {
        auto& weapon = field.Context().Definitions().Add<T>(id);
        weapon.damage = damage;
        weapon.attackSpeed = 0;
        weapon._attackDistance = 10;
        weapon._damageDistance = -1;
        return weapon;
    }
};

}  // namespace

TEST_F(BeamSprayAndSwingTests, ABeamAtFortyFiveDegreesTouchesACircleJustOutsideItsSideInsideTheBox) {
    auto& laser = Define<LaserWeaponCharacteristic>("Laser", 10);
    laser.laserWidth = 2;
    Enemy& owner = field.Target("Owner", 0, 0);
    LaserWeaponAttack beam(owner.Parameters(), &owner.GetTransform(), laser, &owner, "Laser", nullptr, true,
                           nullptr, EquipType::MainWeapon);
    // With both components at about 0.707 the direction has length 1, so distances along and
    // across the beam can be given in plain units.
    const float r = 1 / std::sqrt(2.0f);
    // The beam runs from the origin to about (7.07, 7.07). Its axis-aligned box is much wider than
    // the beam itself, so a point can lie in the box and still be beside the beam.
    beam.SetBeam({0, 0}, {r, r}, 10);
    // 0.3 outside the long side (half width 1), seen across the beam at its middle.
    const engine::Vector2 side(-r, r);
    const engine::Vector2 middle(5 * r, 5 * r);
    EXPECT_TRUE(beam.IsInLaser(middle + side * 1.3f, 0.5f));
    // At 1.6 from the axis the gap to the side is 0.6, more than the radius of 0.5.
    EXPECT_FALSE(beam.IsInLaser(middle + side * 1.6f, 0.5f));
    EXPECT_TRUE(beam.IsInLaser(middle, 0));

    // Along the x axis the same circle lies outside the box and is not hit.
    beam.SetBeam({0, 0}, {1, 0}, 10);
    // The circle reaches down to 0.8, inside the half width of 1, but its centre at 1.3 is outside
    // the box, and that alone rules it out.
    EXPECT_FALSE(beam.IsInLaser({5, 1.3f}, 0.5f));
    EXPECT_TRUE(beam.IsInLaser({5, 0.9f}, 0.5f));
    EXPECT_FALSE(beam.IsInLaser({10.4f, 0}, 0.5f)) << "beyond the box at the end";
}

TEST_F(BeamSprayAndSwingTests, ABeamIsCutByTheFirstUnitAndTicksUntilItsTimeIsUsedUp) {
    auto& laser = Define<LaserWeaponCharacteristic>("Laser", 10);
    laser.laserLength = 20;
    laser.laserWidth = 1;
    laser.laserTime = 2;
    laser.attackTickTime = 0.5f;
    Enemy& first = field.Target("First", 0, 4);
    Enemy& second = field.Target("Second", 0, 8);
    // Four units to the side, far outside the beam's half width of 0.5.
    Enemy& aside = field.Target("Aside", 4, 4);
    Weapon& weapon = field.Shooter(laser);
    // The beam's ray runs at the muzzle's height; bring it down to the colliders.
    weapon.ProjectileStartTR()->SetLocalPosition({0, 0, 0.5f});
    weapon.SetTarget(&first);
    // Starts the attack without waiting for it; the attack then advances as the field runs.
    weapon.Attack().Forget();
    field.Run(3);
    // Ticks at 0, 0.5, 1 and 1.5 s; the beam ends 0.5 past where it meets the first collider.
    EXPECT_EQ(Losses({&first, &second, &aside}), (std::vector<float>{40, 0, 0}));
    auto* beam = dynamic_cast<LaserWeaponAttack*>(weapon.AttackBehaviour());
    ASSERT_NE(beam, nullptr);
    // The collider's near edge is 4 - 0.4 = 3.6 ahead and the muzzle 0.5, which leaves 3.1 to the
    // first contact. The beam therefore ends well short of the second unit.
    EXPECT_NEAR(beam->CurrentLength(), 3.1f + 0.5f, 0.01f);
    EXPECT_FALSE(weapon.IsAttacking());
}

// Units side by side across a wide beam: each tick hits every one in it, and one killed by a tick
// leaves the registry and the walk whole for the others. (That the walk yields no dead unit is pinned
// by the registry's own tests: a dead unit's health takes no damage, so losses cannot show it.)
TEST_F(BeamSprayAndSwingTests, ABeamHitsEveryUnitAcrossItAndOneItKillsLeavesTheWalkWhole) {
    auto& laser = Define<LaserWeaponCharacteristic>("Laser", 10);
    laser.laserLength = 20;
    // Half of the width is 2, so units at -1, 0 and 1 are inside and the one at 6 is not.
    laser.laserWidth = 4;
    laser.laserTime = 2;
    laser.attackTickTime = 0.5f;
    Enemy& left = field.Target("Left", -1, 4);
    // Ten health is used up by the first tick, so the remaining three ticks have to walk a
    // registry that has just lost a unit.
    Enemy& frail = field.Target("Frail", 0, 4, 10);
    Enemy& right = field.Target("Right", 1, 4);
    Enemy& outside = field.Target("Outside", 6, 4);
    Weapon& weapon = field.Shooter(laser);
    weapon.ProjectileStartTR()->SetLocalPosition({0, 0, 0.5f});
    weapon.SetTarget(&left);
    weapon.Attack().Forget();
    field.Run(3);
    EXPECT_EQ(Losses({&left, &frail, &right, &outside}), (std::vector<float>{40, 10, 40, 0}));
    EXPECT_EQ(field.Enemies().GetAvailableEnemies().size(), 3u) << "the frail unit left the registry";
}

TEST_F(BeamSprayAndSwingTests, ABeamWithoutATimeFiresUntilItsTargetIsTakenAway) {
    // No laserTime is set here, unlike in the tests above, so only losing the target ends the
    // beam.
    auto& laser = Define<LaserWeaponCharacteristic>("Laser", 1);
    laser.laserLength = 20;
    laser.laserWidth = 1;
    laser.attackTickTime = 0.25f;
    // With 1000 health the target outlives the test, so the beam cannot stop because of its death.
    Enemy& target = field.Target("Target", 0, 6, 1000);
    Weapon& weapon = field.Shooter(laser);
    weapon.SetTarget(&target);
    weapon.Attack().Forget();
    field.Run(2);
    EXPECT_TRUE(weapon.IsAttacking());
    weapon.SetTarget(nullptr);
    field.Run(0.5);
    EXPECT_FALSE(weapon.IsAttacking());
    const float dealt = Lost(target);
    field.Run(1);
    EXPECT_EQ(Lost(target), dealt);
    // Two seconds at a tick every 0.25 s give at least 8 ticks of 1 damage. The bound is open
    // because more ticks may fall before the beam stops.
    EXPECT_GE(dealt, 8);
}

TEST_F(BeamSprayAndSwingTests, ASprayHitsWhatIsInItsConeAndRangeFiveTicksASecond) {
    auto& spray = Define<SprayWeaponCharacteristic>("Spray", 2);
    // The full angle is 90, so the cone reaches 45 degrees to either side: the unit at 40 is hit
    // and the one at 50 is not.
    spray.sprayAngle = 90;
    spray.sprayLength = 4;
    spray.ticksPerSecond = 5;
    spray.sprayTime = 1;
    // The muzzle is at z = 0.5: 3 ahead, at 40 and 50 degrees off the axis, and 4.1 ahead.
    auto at = [](float distance, float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        return engine::Vector2(distance * std::sin(radians), 0.5f + distance * std::cos(radians));
    };
    std::vector<Enemy*> units;
    int n = 0;
    for (engine::Vector2 p : {at(3, 40), at(3, 50), at(4.1f, 0), at(2, 0)})
        units.push_back(&field.Target("U" + std::to_string(n++), p.x, p.y));
    Weapon& weapon = field.Shooter(spray);
    // The target stands 40 degrees off the axis, yet the unit at 50 loses nothing: the cone stays
    // on the muzzle's axis and does not turn to the target.
    weapon.SetTarget(units[0]);
    weapon.Attack().Forget();
    field.Run(2);
    // Five ticks of 2 damage make 10 for each unit in the cone.
    EXPECT_EQ(Losses(units), (std::vector<float>{10, 0, 0, 10}));
}

TEST_F(BeamSprayAndSwingTests, AnAreaSwingMakesOneCriticalDecisionAndHitsEveryUnitInItsRadius) {
    auto& bat = Define<MeleeWeaponCharacteristic>("Bat", 10);
    bat.aoe = true;
    bat.aoeRadius = 2;
    // At this value the units around the target lose as much as the target does, so the losses can
    // be compared directly.
    bat.aoeDamage = 100;
    // The outcome is random, so both results are accepted below. With an even chance, separate
    // decisions for three units would agree only one time in four.
    bat._critHitChance = 50;
    bat._critHitMultiplyer = 2;
    // The swing's centre is the muzzle at (0, 1, 0.5); colliders of radius 0.4 at the ground.
    std::vector<Enemy*> near = {&field.Target("A", 0, 1.5f), &field.Target("B", 1, 1),
                                &field.Target("C", -1, 1)};
    // It stands 3.5 ahead of the muzzle, beyond the radius of 2 even with the collider's 0.4
    // added.
    Enemy& far = field.Target("Far", 0, 4);
    Weapon& weapon = field.Shooter(bat);
    weapon.SetTarget(near[0]);
    weapon.Attack().Forget();
    field.Run(0.1);
    const std::vector<float> losses = Losses(near);
    // Without this check three units that were all missed would pass as equal.
    ASSERT_GT(losses[0], 0);
    // One decision: every unit took the same damage, 10 or 20.
    EXPECT_EQ(losses, (std::vector<float>(3, losses[0])));
    EXPECT_TRUE(losses[0] == 10 || losses[0] == 20);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(BeamSprayAndSwingTests, TheAreaOfASwingYieldsTheUnitsInItsRadiusSkippingTheExcludedColliders) {
    auto& bat = Define<MeleeWeaponCharacteristic>("Bat", 10);
    bat.aoe = true;
    bat.aoeRadius = 2;
    Enemy& a = field.Target("A", 0, 1.5f);
    Enemy& b = field.Target("B", 1, 1);
    field.Target("Far", 0, 4);
    Weapon& weapon = field.Shooter(bat);
    auto* swing = dynamic_cast<MeleeWeaponAttack*>(weapon.AttackBehaviour());
    ASSERT_NE(swing, nullptr);
    // Gathers what GetPossibleTargets passes to its callback; a null list excludes nothing.
    const auto found = [swing](const std::vector<const engine::Transform*>* excluded) {
        std::vector<const Unit*> units;
        swing->GetPossibleTargets(excluded, [&units](Unit& unit) { units.push_back(&unit); });
        return units;
    };
    std::vector<const Unit*> all = found(nullptr);
    ASSERT_EQ(all.size(), 2u);
    // The order of the units found is not promised, so both orders are accepted.
    EXPECT_TRUE((all == std::vector<const Unit*>{&a, &b}) || (all == std::vector<const Unit*>{&b, &a}));
    // The colliders sit on the units' own objects.
    const std::vector<const engine::Transform*> withoutA = {&a.GetTransform()};
    EXPECT_EQ(found(&withoutA), (std::vector<const Unit*>{&b}));
}

// The aoe flag is left unset, so a unit only 0.8 from the target is spared.
TEST_F(BeamSprayAndSwingTests, ASwingWithoutAreaDamageHitsOnlyTheTarget) {
    auto& bat = Define<MeleeWeaponCharacteristic>("Bat", 10);
    Enemy& target = field.Target("Target", 0, 1.5f);
    Enemy& beside = field.Target("Beside", 0.8f, 1.5f);
    Weapon& weapon = field.Shooter(bat);
    weapon.SetTarget(&target);
    weapon.Attack().Forget();
    field.Run(0.1);
    EXPECT_EQ(Losses({&target, &beside}), (std::vector<float>{10, 0}));
}

TEST_F(BeamSprayAndSwingTests, ASweepingWeaponSwingsBetweenHalfItsAngleEitherSide) {
    auto& gun = Define<RangeWeaponCharacteristic>("Sweeper", 0);
    gun._projectileCount = 0;
    Enemy& owner = field.Target("Owner", 0, 0);
    engine::SceneObject& body = engine::SceneObject::Create("Sweep", &owner.GetTransform());
    auto& sweeper = body.AddComponent<RotatingWeapon>();
    sweeper._angle = 90;
    sweeper._rotationTime = 1;
    sweeper.Initialize(owner.Parameters(), &gun, &owner, nullptr, nullptr, "Sweep", nullptr, nullptr,
                       EquipType::MainWeapon);
    // The sweep starts in the middle and takes 1 s for the full 90 degrees, so after 0.5 s it
    // reaches +45 and turns round.
    field.Run(0.5);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().y, 45, 2);
    EXPECT_EQ(sweeper.Direction(), -1);
    // A full second carries it across to -45, which reads as 315 because Euler angles are given
    // from 0 to 360.
    field.Run(1);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().y, 315, 2);
    EXPECT_EQ(sweeper.Direction(), 1);
}

TEST_F(BeamSprayAndSwingTests, ASpinningBladeTurnsOncePerSecondAtSpeedOneWhateverItsOwnerDoes) {
    auto& blade = Define<MeleeWeaponCharacteristic>("Blade", 0);
    blade.attackSpeed = 1;
    Enemy& owner = field.Target("Owner", 0, 0);
    engine::SceneObject& body = engine::SceneObject::Create("Spin", &owner.GetTransform());
    auto& spinner = body.AddComponent<SpinningWeapon>();
    spinner.Initialize(owner.Parameters(), &blade, &owner, nullptr, nullptr, "Spin", nullptr, nullptr,
                       EquipType::MainWeapon);
    // One turn a second is 360 degrees, so a quarter of a second gives 90.
    field.Run(0.25);
    EXPECT_NEAR(body.GetTransform().EulerAngles().y, 90, 2);
    // The owner turns by 30 degrees and says so; the blade's world heading does not follow.
    owner.GetTransform().Rotate(engine::Axis::Up, 30);
    // The parent's turn alone would carry the blade from 90 to 120. This call lets the blade undo
    // it at once, as no time passes before the check.
    owner.OnRotateInvoke({0, 30, 0});
    EXPECT_NEAR(body.GetTransform().EulerAngles().y, 90, 2);
}
