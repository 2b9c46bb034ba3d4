/*
 * These tests throw ballistic shells in a small simulated field and check what they damage and
 * where they are aimed. The scene tests go the full way: Lobber registers a definition and its
 * shell template, a shooter attacks once, field.Run lets the shells land, and Lost reads the
 * damage. The other tests build a BallisticWeaponAttack directly and question its target selection
 * without firing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/BallisticWeaponAttack.h"
#include "game/Battle/Weapons/TargetingPoint.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

struct BallisticSceneTests : testing::Test {
    WeaponsSandbox field;

    // The id and the template name are fixed, so a test calls this once. The reference is mutable:
    // tests adjust the definition before they create the shooter or the attack from it.
    BallisticWeaponCharacteristic& Lobber() {
        auto& lobber = field.Context().Definitions().Add<BallisticWeaponCharacteristic>("Lobber");
        lobber.damage = 40;
        lobber.attackSpeed = 1;
        lobber._attackDistance = 15;
        lobber.aoeRadius = 2;
        lobber.aoeDamage = 50;
        lobber.bullet = "Shell";
        field.ProjectileTemplate<BallisticBullet>("Shell");
        return lobber;
    }
    static float Lost(Enemy& enemy) { return WeaponsSandbox::Lost(enemy); }
};

}  // namespace

TEST_F(BallisticSceneTests, AShellDealsTheAreaDamageToUnitsWithinTheRadiusOnTheGroundPlane) {
    BallisticWeaponCharacteristic& lobber = Lobber();
    Enemy& target = field.Target("Target", 0, 8);
    // With a radius of 2 around the target, 1.8 to the side is inside and 2.1 is outside. The high
    // unit is 1.5 away on the ground but more than 6 away in space, so it tells the two ways of
    // measuring apart.
    Enemy& inside = field.Target("Inside", 1.8f, 8);
    Enemy& outside = field.Target("Outside", 2.1f, 8);
    Enemy& high = field.Target("High", 0, 9.5f);
    high.GetTransform().SetPosition({0, 6, 9.5f});
    Weapon& weapon = field.Shooter(lobber);
    weapon.SetTarget(&target);
    weapon.Attack().Forget();
    // The weapon reloads at once: the shells fly on their own.
    EXPECT_TRUE(weapon.IsReloading());
    field.Run(3);
    // 40 × 50 %: the area damage, not the hit damage; height does not matter, distance on the ground does.
    EXPECT_EQ(Lost(target), 20);
    EXPECT_EQ(Lost(inside), 20);
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_EQ(Lost(high), 20);
}

TEST_F(BallisticSceneTests, AVolleyThrowsItsShellsApartWhileTheWeaponReloads) {
    BallisticWeaponCharacteristic& lobber = Lobber();
    lobber.shootsCount = 3;
    lobber.perShootDelay = 0.2f;
    Enemy& target = field.Target("Target", 0, 8, 1000);
    Weapon& weapon = field.Shooter(lobber);
    weapon.SetTarget(&target);
    // One attack throws the three shells 0.2 s apart, the last about 0.4 s after the first. Each
    // deals the area damage of 20, which makes 60.
    weapon.Attack().Forget();
    field.Run(3);
    EXPECT_EQ(Lost(target), 60);
}

TEST_F(BallisticSceneTests, AnUnknownAttackTypeIsRefusedByName) {
    BallisticWeaponCharacteristic& lobber = Lobber();
    Enemy& owner = field.Target("Owner", 0, 0);
    BallisticWeaponAttack attack(owner.Parameters(), &owner.GetTransform(), lobber, &owner, "Lobber", nullptr,
                                 true, nullptr, EquipType::MainWeapon);
    try {
        // The value 5 matches no known attack type. FAIL catches a call that returns normally, and
        // an exception of another type leaves the handler and fails the test as well.
        attack.GetTarget(static_cast<BallisticWeaponAttackType>(5), nullptr);
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "attackType");
    }
}

TEST_F(BallisticSceneTests, TargetingPointShellsLandOnAPointInReachWhichTheScatterBlocksForItsDelay) {
    BallisticWeaponCharacteristic& lobber = Lobber();
    lobber.targetType = BallisticWeaponTarget::TargetingPoint;
    lobber.accuracyVar = 10;
    Enemy& owner = field.Target("Owner", 0, 0);
    engine::SceneObject& near = engine::SceneObject::Create("Near");
    // This point is 5 from the owner (a 3-4-5 triangle), within the distance of 15; the other is
    // 40 away.
    near.GetTransform().SetPosition({3, 0, 4});
    near.AddComponent<TargetingPoint>();
    engine::SceneObject& far = engine::SceneObject::Create("Far");
    far.GetTransform().SetPosition({0, 0, 40});
    far.AddComponent<TargetingPoint>();
    field.Run(0.05);
    BallisticWeaponAttack attack(owner.Parameters(), &owner.GetTransform(), lobber, &owner, "Lobber", nullptr,
                                 true, nullptr, EquipType::MainWeapon);
    const BallisticWeaponParameters wp =
        lobber.GetBallisticParameters(owner.Parameters(), EquipType::MainWeapon);
    engine::Vector3 point;
    // A successful call has a side effect: it blocks the point it returns. That is why the same
    // call right after it finds nothing.
    ASSERT_TRUE(attack.TryGetTargetPoint(nullptr, point, wp));
    EXPECT_EQ(point, engine::Vector3(3, 0, 4)) << "the only point within the attack distance";
    EXPECT_FALSE(attack.TryGetTargetPoint(nullptr, point, wp)) << "blocked for the scatter's 10 s";
    // Slightly more than the 10 s block, so the same point can be chosen again.
    field.Run(10.1);
    EXPECT_TRUE(attack.TryGetTargetPoint(nullptr, point, wp));
}
