/*
 * Steps single weapons through their attack cycle with a fake animator and sound player, and
 * checks the attack objects beneath them directly. The cycle tests spawn an owner and a target,
 * Arm a weapon, give it the target and run frames; unless the player controls it, the weapon then
 * attacks by itself, and AttackCount, IsReloading and delayTime show what happened. The tests of
 * errors, critical hits, range and the skill variant leave out the cycle and call Weapon or the
 * attack classes themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"
#include "game/Battle/Weapons/RangeWeaponAttack.h"
#include "game/Battle/Weapons/RangeWeaponAttackWithOverrideParams.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;
using namespace units_test;

namespace {

class FakeAnimator final : public IAnimatorForAttack {
public:
    // Finishes without waiting, so the attack goes on in the frame that asked for it. goOn is the
    // answer the weapon gets, and false refuses the attack.
    engine::Task<bool> PlayAttackAnimation() override {
        ++played;
        co_return goOn;
    }
    engine::Task<void> AttackFinished() override { co_return; }
    bool goOn = true;
    int played = 0;
};

class FakeSounds final : public ISoundPlayerForAttack {
public:
    void PlayStartAttackSound() override { log.push_back("start"); }
    void PlayAttackSound(const BaseWeaponCharacteristics* weapon) override {
        log.push_back("attack " + weapon->Id());
    }
    std::vector<std::string> log;
};

struct WeaponTests : testing::Test {
    UnitsTestContext context;
    FakeAnimator animator;
    FakeSounds sounds;

    // A ranged definition without projectiles: the cycle runs, nothing is fired.
    RangeWeaponCharacteristic& Definition(float attackSpeed, float critChance = 0) {
        auto& weapon = context.Definitions().Add<RangeWeaponCharacteristic>("Gun");
        weapon.attackSpeed = attackSpeed;
        weapon._projectileCount = 0;
        weapon._critHitChance = critChance;
        weapon._critHitMultiplyer = 2;
        weapon._attackDistance = 10;
        weapon._damageDistance = -1;
        return weapon;
    }
    // The body hangs under the owner, so the weapon moves with it. A weapon that is not enabled
    // refuses to attack, so it is enabled here once Initialize has run; the target is left to the
    // test.
    Weapon& Arm(Enemy& owner, const BaseWeaponCharacteristics& definition) {
        engine::SceneObject& object = engine::SceneObject::Create("GunBody");
        object.GetTransform().SetParent(&owner.GetTransform(), false);
        Weapon& weapon = object.AddComponent<Weapon>();
        weapon.Initialize(owner.Parameters(), &definition, &owner, &animator, &sounds, "Gun", nullptr,
                          nullptr, EquipType::MainWeapon);
        weapon.SetIsEnable(true);
        return weapon;
    }
};

}  // namespace

TEST_F(WeaponTests, AnAttackSpeedOfTwoReloadsForHalfASecondAfterTheAttack) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    Weapon& weapon = Arm(owner, Definition(2));
    weapon.SetTarget(&target);
    ASSERT_TRUE(weapon.CanAttack());
    context.World().Frames(1);
    EXPECT_EQ(weapon.AttackCount(), 1);
    EXPECT_TRUE(weapon.IsReloading());
    EXPECT_FALSE(weapon.CanAttack());
    EXPECT_EQ(sounds.log, (std::vector<std::string>{"start", "attack Gun"}));
    // 0.5 s at 60 frames a second: the reload reads back delayTime each frame until it is used up.
    int frames = 0;
    // The cap of 100 frames ends the loop if the reload never does, and the bounds below then
    // fail.
    while (weapon.IsReloading() && frames < 100) {
        context.World().Frames(1);
        ++frames;
    }
    // An attack speed of 2 gives 1 / 2 = 0.5 s, or 30 frames; the bounds allow one frame either
    // way.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_LE(weapon.delayTime, 0);
    // The frame that ends the reload does not attack yet.
    EXPECT_EQ(weapon.AttackCount(), 1);
}

TEST_F(WeaponTests, WritingTheDelayTimeLengthensTheReload) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    Weapon& weapon = Arm(owner, Definition(2));
    weapon.SetTarget(&target);
    context.World().Frames(2);
    // Replaces what is left of the 0.5 s reload. Left alone, that reload would be over well before
    // the 0.9 s are up and a second attack made.
    weapon.delayTime = 1;
    context.World().Seconds(0.9);
    EXPECT_TRUE(weapon.IsReloading());
    EXPECT_EQ(weapon.AttackCount(), 1);
    // Reloaded, the weapon attacks its living target again at once.
    context.World().Seconds(0.2);
    EXPECT_EQ(weapon.AttackCount(), 2);
}

TEST_F(WeaponTests, AnAttackSpeedOfZeroNeverReloadsAndAttacksAgainInTheNextFrame) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    // A speed of 0 has no 1 / speed to wait for and means no reload at all, so two frames give two
    // attacks.
    Weapon& weapon = Arm(owner, Definition(0));
    weapon.SetTarget(&target);
    context.World().Frames(1);
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_TRUE(weapon.CanAttack());
    context.World().Frames(1);
    EXPECT_EQ(weapon.AttackCount(), 2);
}

TEST_F(WeaponTests, ARefusedAnimationCountsTheAttackButNeitherFiresNorReloads) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    Weapon& weapon = Arm(owner, Definition(2));
    animator.goOn = false;
    weapon.SetTarget(&target);
    context.World().Frames(1);
    EXPECT_EQ(animator.played, 1);
    // The attack is counted whatever the animator answers. With no reload and IsAttacking false,
    // the refusal leaves the weapon free again.
    EXPECT_EQ(weapon.AttackCount(), 1);
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_FALSE(weapon.IsAttacking());
}

TEST_F(WeaponTests, AWeaponControlledByTheFireGroupsNeverAttacksByItself) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    Weapon& weapon = Arm(owner, Definition(2));
    weapon.SetControlledByPlayer(true);
    weapon.SetTarget(&target);
    context.World().Frames(3);
    EXPECT_EQ(weapon.AttackCount(), 0);
    // Called from outside, the attack still works. The count is read with no frame in between, so
    // it must rise before Attack first waits for anything.
    weapon.Attack().Forget();
    EXPECT_EQ(weapon.AttackCount(), 1);
}

TEST_F(WeaponTests, ADisabledWeaponOrADeadTargetCannotAttack) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    Weapon& weapon = Arm(owner, Definition(2));
    weapon.SetTarget(&target);
    weapon.SetIsEnable(false);
    EXPECT_FALSE(weapon.CanAttack());
    // Enabled again first, so that the target's death is the only reason left to refuse.
    weapon.SetIsEnable(true);
    target.Health()->SetDead();
    EXPECT_FALSE(weapon.CanAttack());
}

TEST_F(WeaponTests, DisposeResetsTheReloadAndTheAttackCount) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    Enemy& target = context.SpawnEnemy("Target", {}, Faction::Player);
    // A speed of 1 reloads for 1 s, so after two frames the reload is still running and Dispose
    // has something to reset.
    Weapon& weapon = Arm(owner, Definition(1));
    weapon.SetTarget(&target);
    context.World().Frames(2);
    ASSERT_TRUE(weapon.IsReloading());
    weapon.Dispose();
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_EQ(weapon.delayTime, 0);
    EXPECT_EQ(weapon.AttackCount(), 0);
}

TEST_F(WeaponTests, AWeaponWithoutADefinitionIsAnErrorNamingTheWeapon) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    engine::SceneObject& object = engine::SceneObject::Create("Bare");
    Weapon& weapon = object.AddComponent<Weapon>();
    try {
        weapon.Initialize(owner.Parameters(), nullptr, &owner, nullptr, nullptr, "Bare", nullptr, nullptr,
                          EquipType::MainWeapon);
        // FAIL records the failure and returns from the test; it is not an ArgumentException, so
        // the catch below cannot take it for the expected error.
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Bare"), std::string::npos) << e.what();
    }
}

TEST_F(WeaponTests, AnUnknownKindOfDefinitionIsRefused) {
    // Derives straight from the base, so it is none of the weapon kinds the factory knows. The
    // exact message also pins that the class name appears without the scope of this test function.
    class OddWeapon final : public BaseWeaponCharacteristics {};
    Enemy& owner = context.SpawnEnemy("Gunner");
    OddWeapon odd;
    try {
        Weapon::CreateWeaponAttackBehaviour(owner.Parameters(), odd, nullptr, nullptr, &owner, "Odd", nullptr,
                                            true, nullptr, EquipType::MainWeapon, false);
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Try use unknown weapon OddWeapon");
    }
}

TEST_F(WeaponTests, TheCriticalAccumulatorMakesHitsAtTheChanceRateAndIsPinnedForASeed) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    RangeWeaponAttack attack(&owner.GetTransform(), owner.Parameters(), Definition(1, 25), &owner, "Gun",
                             nullptr, true, nullptr, EquipType::MainWeapon);
    // Seeded and set before the first check, because the pattern at the end depends on every draw
    // from the start.
    engine::RandomGenerator random(7);
    attack.SetRandom(random);
    std::string pattern;
    int crits = 0;
    for (int i = 0; i < 400; ++i) {
        const float before = attack.CriticalHitChanceAccumulator();
        // CheckCritical changes the damage in place, so each round starts from 10 again.
        float damage = 10;
        const bool critical = attack.CheckCritical(damage);
        // From 100 or more a critical hit is certain; a hit removes 100 and doubles the damage.
        if (before + 25 >= 100) {
            EXPECT_TRUE(critical) << i;
        }
        EXPECT_FLOAT_EQ(damage, critical ? 20.0f : 10.0f);
        // Over the whole loop 400 * 25 = 10000 is added and each hit takes 100 away, so 100 hits
        // bring the accumulator back to 0. It may go below zero: a hit at 50 leaves -50.
        EXPECT_FLOAT_EQ(attack.CriticalHitChanceAccumulator(), before + 25 - (critical ? 100.0f : 0.0f));
        if (i < 16) pattern += critical ? 'C' : '.';
        crits += critical ? 1 : 0;
    }
    // The accumulator keeps the share at the chance: 400 decisions at 25 % make 100 hits.
    EXPECT_NEAR(crits, 100, 1);
    // The first rounds by hand: 25 misses, 50 hits and leaves -50, then -25, 0, 25 and 50 miss,
    // and 75 hits and leaves -25.
    EXPECT_EQ(pattern, ".C....C..C....C.");
}

TEST_F(WeaponTests, ACriticalChanceOfZeroOrBelowLeavesTheAccumulatorAlone) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    RangeWeaponAttack attack(&owner.GetTransform(), owner.Parameters(), Definition(1, -5), &owner, "Gun",
                             nullptr, true, nullptr, EquipType::MainWeapon);
    float damage = 10;
    EXPECT_FALSE(attack.CheckCritical(damage));
    // Were the chance added as usual, the accumulator would now stand at -5 and hold back later
    // critical hits.
    EXPECT_EQ(attack.CriticalHitChanceAccumulator(), 0);
    EXPECT_EQ(damage, 10);
}

TEST_F(WeaponTests, TheImpactRangeCountsTheTargetsSizeButNotItsHeight) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    RangeWeaponCharacteristic& definition = Definition(1);
    definition._damageDistance = 2;
    RangeWeaponAttack attack(&owner.GetTransform(), owner.Parameters(), definition, &owner, "Gun", nullptr,
                             true, nullptr, EquipType::MainWeapon);
    Enemy& near = context.SpawnEnemy("Near", {}, Faction::Player);
    Enemy& far = context.SpawnEnemy("Far", {}, Faction::Player);
    // The limit is the damage distance plus the target's size, 2 + size. near lies 0.1 inside it
    // and far 0.1 outside; near's height of 30 would put it well out of range if height counted.
    const float size = near.Size();
    near.GetTransform().SetPosition({2 + size - 0.1f, 30, 0});
    far.GetTransform().SetPosition({2 + size + 0.1f, 0, 0});
    EXPECT_TRUE(attack.CheckAttackDistance(&near));
    EXPECT_FALSE(attack.CheckAttackDistance(&far));
}

TEST_F(WeaponTests, TheSkillsVariantFiresWithoutALivingTargetAndNeedsThePlayersParameters) {
    Enemy& owner = context.SpawnEnemy("Gunner");
    auto behaviour =
        Weapon::CreateWeaponAttackBehaviour(owner.Parameters(), Definition(1), &owner.GetTransform(), nullptr,
                                            &owner, "Skill", nullptr, false, nullptr, EquipType::None, true);
    auto* skill = dynamic_cast<RangeWeaponAttackWithOverrideParams*>(behaviour.get());
    // The cast gives null for a missing behaviour as well as for one of another type, so this
    // guards each use of skill below.
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->CheckCanAttackConditions(nullptr));
    EXPECT_FALSE(skill->IsMain());
    // The owner is an enemy, so its parameters are not the player's kind that the skill's damage
    // needs.
    EXPECT_THROW(skill->GetDamage(), InvalidCastException);
}
