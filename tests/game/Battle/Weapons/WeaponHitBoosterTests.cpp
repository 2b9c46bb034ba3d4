/*
 * Fires weapons on a small battlefield and checks which booster effects reach the struck unit.
 * WeaponHitField supplies the sandbox, the weapon definitions and a countable effect, burn, and
 * the later fixtures build on it. The first test runs real attacks of five kinds, the chance table
 * tests call UnitParameters::ProcessWeaponChanceTable directly with seeded generators, and the
 * puddle tests follow a shell's critical multiplier into the area its burst leaves. An attack
 * needs its steps in order: define the weapon, arm the shooter, add effects, set the target,
 * attack, run time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBoosterData.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Battle/DamageAreas/DamageArea.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponMarkerBoosterData.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

// One armed shooter on a field of its own, with an on-hit effect kind that counts its applications.
struct WeaponHitField {
    WeaponHitField() {
        RegisterFakeTypes();
        // HeldEffectRule::New keeps each application as an effect of its own, so Burns counts
        // applications: six of them give six effects of one stack, not one effect of six.
        AddFakeKind(context, HeldEffectRule::New, log);
    }
    // Sets the values the weapons here share and returns the context's own definition, so callers
    // go on to fill in the fields of their weapon kind.
    template <class T>
    T& Define(const std::string& id, int damage) {
        auto& weapon = context.Definitions().Add<T>(id);
        weapon.damage = damage;
        weapon.attackSpeed = 0;
        weapon._attackDistance = 12;
        weapon._damageDistance = -1;
        return weapon;
    }
    // A held weapon booster on the shooter that always lands `burn` on the struck unit.
    void GiveShooterASureBooster() {
        // With a chance of 1 luck plays no part, so a missing burn means the hit did not pass the
        // booster on. Called after Shooter, because the effect goes on the shooter's unit.
        auto& sure = context.Definitions().Add<WeaponBoosterData>("Sure");
        sure.chance = 1;
        sure.target = BoosterTarget::AttackTarget;
        sure.booster = {&burn};
        field.ShooterUnit().AddEffect(&sure, 1, EquipType::None);
    }
    int Burns(Enemy& enemy) {
        int count = 0;
        for (FakeEffect* e : enemy.BoosterEffectsHolder()->GetBoosters<FakeEffect>()) count += e != nullptr;
        return count;
    }

    // The order of these members matters: context refers into field, and burn needs context. log
    // comes first and so is destroyed last, because the fake effect kind was handed it.
    EffectLog log;
    WeaponsSandbox field;
    UnitsTestContext& context = field.Context();
    FakeBoosterData& burn = context.Definitions().Add<FakeBoosterData>("Burn");
};

struct WeaponHitKind {
    const char* name;
    // Defines the weapon on the field and returns it.
    std::function<const BaseWeaponCharacteristics&(WeaponHitField&)> define;
};

// Each lambda spells out its return type. Without it the lambda would return a copy, and the
// reference std::function hands back would point at a destroyed temporary.
const std::vector<WeaponHitKind>& WeaponHitKinds() {
    static const std::vector<WeaponHitKind> kinds = {
        {"projectile",
         [](WeaponHitField& f) -> const BaseWeaponCharacteristics& {
             auto& gun = f.Define<RangeWeaponCharacteristic>("Gun", 10);
             gun._projectileCount = 1;
             gun._projectileSpeed = 10;
             gun._projectileTemplate = "Bullet";
             f.field.ProjectileTemplate("Bullet");
             return gun;
         }},
        {"shell",
         [](WeaponHitField& f) -> const BaseWeaponCharacteristics& {
             auto& lobber = f.Define<BallisticWeaponCharacteristic>("Lobber", 10);
             // A burst of radius 2 around the target at (0, 4) cannot touch the bystander at (9,
             // 0), about 9.8 away.
             lobber.aoeRadius = 2;
             lobber.aoeDamage = 100;
             lobber.bullet = "Shell";
             f.field.ProjectileTemplate<BallisticBullet>("Shell");
             return lobber;
         }},
        {"laser",
         [](WeaponHitField& f) -> const BaseWeaponCharacteristics& {
             auto& laser = f.Define<LaserWeaponCharacteristic>("Laser", 10);
             laser.laserLength = 20;
             laser.laserWidth = 1;
             // The beam lasts 0.1 s and the tick is 0.5 s, so one shot has no time for a second
             // tick and a second burn.
             laser.laserTime = 0.1f;
             laser.attackTickTime = 0.5f;
             return laser;
         }},
        {"spray",
         [](WeaponHitField& f) -> const BaseWeaponCharacteristics& {
             auto& spray = f.Define<SprayWeaponCharacteristic>("Spray", 10);
             spray.sprayAngle = 60;
             spray.sprayLength = 8;
             // At one tick a second, 0.5 s of spray cannot reach a second tick either.
             spray.ticksPerSecond = 1;
             spray.sprayTime = 0.5f;
             return spray;
         }},
        {"swing",
         [](WeaponHitField& f) -> const BaseWeaponCharacteristics& {
             return f.Define<MeleeWeaponCharacteristic>("Bat", 10);
         }},
    };
    return kinds;
}

}  // namespace

// Every kind of landed hit runs the shooter's held weapon boosters once, on the unit it struck; a unit
// the attack misses gets nothing.
TEST(WeaponHitBoosterTests, EveryAttackKindsLandedHitAppliesTheShootersWeaponBoostersToTheStruckUnit) {
    for (const WeaponHitKind& kind : WeaponHitKinds()) {
        SCOPED_TRACE(kind.name);
        // A fresh field for each kind: burns left by one kind would otherwise add to the next
        // kind's count.
        WeaponHitField f;
        Enemy& target = f.field.Target("Target", 0, 4, 1000);
        Enemy& aside = f.field.Target("Aside", 9, 0, 1000);
        Weapon& weapon = f.field.Shooter(kind.define(f));
        f.GiveShooterASureBooster();
        weapon.SetTarget(&target);
        weapon.Attack().Forget();
        f.field.Run(1.5);
        EXPECT_GT(WeaponsSandbox::Lost(target), 0);
        EXPECT_EQ(f.Burns(target), 1);
        EXPECT_EQ(f.Burns(aside), 0);
    }
}

namespace {

// A weapon whose chance table has one element listing burn twice. Each pick must choose that
// element, so only the chance and the number of picks decide the result.
struct WeaponChanceTableTests : testing::Test {
    WeaponChanceTableTests() {
        f.field.Shooter(weapon);
        BoosterElement entry;
        entry.booster = {&f.burn};
        entry.target = BoosterTarget::AttackTarget;
        BoosterWeighElement element;
        element.weight = 1;
        element.boosters = {entry, entry};
        weapon.boosters.boosters = {element};
    }
    void Roll(engine::RandomGenerator& random) {
        UnitParameters::ProcessWeaponChanceTable(weapon, f.field.Applier(), target.GetTransform().Position(),
                                                 &target, random);
    }

    WeaponHitField f;
    RangeWeaponCharacteristic& weapon = f.Define<RangeWeaponCharacteristic>("Gun", 10);
    Enemy& target = f.field.Target("Target", 0, 4, 1000);
};

}  // namespace

TEST_F(WeaponChanceTableTests, ATableWithoutChanceOrPicksFiresNothingAndDrawsNothing) {
    struct Case {
        float chance;
        std::int32_t count;
    };
    // In each case one of the two values is zero or below while the other is positive, so either
    // alone must stop the table.
    for (const Case c : {Case{0, 3}, Case{1, 0}, Case{-1, 2}}) {
        weapon.boosters.boosterChance = c.chance;
        weapon.boosters.boostersCount = c.count;
        engine::RandomGenerator random{5};
        // Both generators start from one seed. Had Roll drawn even one number, random would be a
        // step ahead and the next values would differ.
        engine::RandomGenerator twin{5};
        Roll(random);
        EXPECT_EQ(random.NextDouble(), twin.NextDouble()) << c.chance << " " << c.count;
        EXPECT_EQ(f.Burns(target), 0);
    }
}

// One roll against the weapon's factor times the chance; on success, three picks, each applying both
// entries of the picked element with one stack.
TEST_F(WeaponChanceTableTests, OneRollAgainstTheFactorTimesTheChanceThenThatManyPicksOfEveryEntry) {
    weapon.boosters.boostersCount = 3;
    weapon.effectChanceModifier = 0.5f;
    engine::RandomGenerator probe{9};
    // This is the number Roll will meet first, so the chance can be put one float step to either
    // side of it. Doubling cancels the factor of 0.5 exactly: for a roll of 0.6, a chance just
    // under 1.2 becomes a threshold just under 0.6 and fails, one just over passes.
    const auto first = static_cast<float>(probe.NextDouble());
    // Half the chance just below the roll: nothing.
    weapon.boosters.boosterChance = std::nextafter(first, 0.0f) * 2;
    engine::RandomGenerator below{9};
    Roll(below);
    EXPECT_EQ(f.Burns(target), 0);
    weapon.boosters.boosterChance = std::nextafter(first, 1.0f) * 2;
    engine::RandomGenerator above{9};
    Roll(above);
    // Three picks of two entries make 6; the failed roll before left nothing to add.
    EXPECT_EQ(f.Burns(target), 6);
    for (FakeEffect* e : target.BoosterEffectsHolder()->GetBoosters<FakeEffect>())
        EXPECT_EQ(e->StackCount(), 1);
}

namespace {

// A shooter holding an effect that leaves a damaging puddle where its shells burst; the puddle's damage
// is a fixed 5, times the critical multiplier of a critical shell.
struct ShellPuddleTests : testing::Test {
    ShellPuddleTests() {
        f.field.AcidPuddle(area, dot);
        dot.ModificatorType = ModificatorType::Abs;
        dot.Modificator = 5;
        lobber.aoeRadius = 2;
        lobber.aoeDamage = 100;
        lobber.bullet = "Shell";
        lobber._critHitMultiplyer = 3;
        f.field.ProjectileTemplate<BallisticBullet>("Shell");
    }
    // Returns the damage carried by the effect the puddle put on the target. It adds the target
    // and arms the shooter itself, so each test calls it once.
    float PuddleDamageAfterOneShell(float criticalChance) {
        lobber._critHitChance = criticalChance;
        Enemy& target = f.field.Target("Target", 0, 1.5f, 1000);
        Weapon& weapon = f.field.Shooter(lobber);
        f.field.ShooterUnit().AddEffect(&area, 1, EquipType::MainWeapon);
        weapon.SetTarget(&target);
        weapon.Attack().Forget();
        f.field.Run(3);
        EXPECT_GT(WeaponsSandbox::Lost(target), 0);
        for (DotConfigurableBooster* e : target.BoosterEffectsHolder()->GetBoosters<DotConfigurableBooster>())
            return e->Damage();
        // No puddle effect reached the target. -1 is neither 5 nor 15, so the caller's comparison
        // fails.
        return -1;
    }

    WeaponHitField f;
    DotConfigurableBoosterData& dot = f.context.Definitions().Add<DotConfigurableBoosterData>("Acid");
    SpawnBoosterApplyingAreaOnHitBoosterData& area =
        f.context.Definitions().Add<SpawnBoosterApplyingAreaOnHitBoosterData>("AcidPool");
    BallisticWeaponCharacteristic& lobber = f.Define<BallisticWeaponCharacteristic>("Lobber", 10);
};

}  // namespace

TEST_F(ShellPuddleTests, ACriticalShellHandsItsCriticalMultiplierToWhatItsBurstSpawns) {
    // A chance of 100 makes the very first shell critical, so the fixed 5 is multiplied by 3.
    EXPECT_FLOAT_EQ(PuddleDamageAfterOneShell(100), 15);
}

TEST_F(ShellPuddleTests, AnOrdinaryShellSpawnsWithoutTheMultiplier) {
    // The multiplier of 3 is still in the definition, but without a critical hit it must not reach
    // the puddle.
    EXPECT_FLOAT_EQ(PuddleDamageAfterOneShell(0), 5);
}
