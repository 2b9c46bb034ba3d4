#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Weapons/Weapon.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

struct ReturningShotTests : testing::Test {
    ReturningShotTests() { engine::Random::InitState(3); }

    RangeWeaponCharacteristic& Boomerang() {
        auto& gun = field.Context().Definitions().Add<RangeWeaponCharacteristic>("Boomerang");
        gun.damage = 10;
        gun.attackSpeed = 0;
        gun._attackDistance = 12;
        gun._damageDistance = -1;
        gun._projectileCount = 1;
        gun._projectileSpeed = 4;
        gun.ReturnToOwner = true;
        gun._projectileTemplate = "Bullet";
        field.ProjectileTemplate("Bullet");
        return gun;
    }

    WeaponsSandbox field;
};

}  // namespace

// A column of three: the shot stops at the first, flies the way back to the shooter instead of going to
// the pool, and only then is released; the units behind the first are never reached.
TEST_F(ReturningShotTests, AReturningShotTurnsAtItsFirstHitAndGoesToThePoolOnlyOnceItIsBack) {
    Weapon& weapon = field.Shooter(Boomerang());
    std::vector<Enemy*> column;
    for (float z : {4.0f, 7.0f, 10.0f}) column.push_back(&field.Target("Column", 0, z));
    weapon.SetTarget(column[0]);
    weapon.Attack().Forget();
    double flown = 0;
    while (WeaponsSandbox::Lost(*column[0]) == 0 && flown < 3) {
        field.Run(0.05);
        flown += 0.05;
    }
    ASSERT_GT(WeaponsSandbox::Lost(*column[0]), 0) << "the shot never arrived";
    EXPECT_EQ(field.Pool().PooledComponentCount("Bullet"), 0u) << "released at the hit instead of returning";
    field.Run(3);
    EXPECT_EQ(field.Pool().PooledComponentCount("Bullet"), 1u);
    EXPECT_EQ(WeaponsSandbox::Losses({column[1], column[2]}), (std::vector<float>{0, 0}));
    EXPECT_GE(weapon.TotalHitCount(), 1u);
}
