/*
 * Checks two effects tied to combat control: one returns damage to whoever dealt it, the other
 * stuns an enemy. Reflection is tested by sending hits through the normal damage path and
 * comparing the health of both sides afterwards. The stun is driven by hand through activation,
 * entering, ticking and leaving its state, while the tests watch the enemy's weapon and its
 * navigation agent. The stun fixture extends the reflection one, so both share the same context
 * and way of spawning.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/ReflectDamageBooster.h"
#include "game/Battle/Boosters/BoosterEffects/CrowdControl/StunStateBooster.h"
#include "game/Battle/Boosters/Data/CrowdControl/ReflectDamageBoosterData.h"
#include "game/Battle/Boosters/Data/CrowdControl/StunStateBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

struct CrowdControlBoosterTests : testing::Test {
    Enemy& Spawn(const char* name, int maxHealth = 1000) {
        EnemyCharacteristics config;
        config.maxHealth = maxHealth;
        config.moveSpeed = 2;
        return context.SpawnEnemy(name, config);
    }
    // The attacker may be null, which stands for damage that nobody dealt.
    void Hit(Unit& target, float damage, Unit* attacker) {
        target.GetDamage(damage, 0, false, DamageType::Weapon, "Gun", "Tag", nullptr,
                         engine::Ref<Unit>(attacker), EquipType::MainWeapon);
    }
    // The share is per stack: 0.5 with three stacks returns one and a half times the damage.
    ReflectDamageBoosterData& Reflect(const char* id, float share) {
        auto& data = context.Definitions().Add<ReflectDamageBoosterData>(id);
        data.ReflectedDamage = share;
        return data;
    }

    UnitsTestContext context;
};

}  // namespace

// Half the damage per stack, three stacks: 150 % of what reached the health, though the health had only
// 50 left to lose.
TEST_F(CrowdControlBoosterTests, AReflectReturnsItsShareOfTheDamageAsItReachedTheHealth) {
    Enemy& reflecting = Spawn("Reflecting", 50);
    Enemy& attacker = Spawn("Attacker");
    reflecting.AddEffect(&Reflect("Thorns", 0.5f), 3, EquipType::None);
    Hit(reflecting, 100, &attacker);
    EXPECT_EQ(attacker.Health()->Value(), 850);
    // The hit that triggers the reflection also kills the reflecting unit, so returning the damage
    // must not depend on its survival.
    EXPECT_FALSE(reflecting.IsAlive());
}

TEST_F(CrowdControlBoosterTests, DamageWithoutAnAttackerIsNotReflected) {
    Enemy& reflecting = Spawn("Reflecting");
    reflecting.AddEffect(&Reflect("Thorns", 1), 1, EquipType::None);
    Hit(reflecting, 100, nullptr);
    // Only the hit itself is lost; the reflection finds nobody to go to.
    EXPECT_EQ(reflecting.Health()->Value(), 900);
}

// Each answers the other's reflection, but only to a fixed depth: A's hit, then four reflections.
TEST_F(CrowdControlBoosterTests, TwoReflectingUnitsStopAnsweringEachOtherAtAFixedDepth) {
    Enemy& a = Spawn("A");
    Enemy& b = Spawn("B");
    // A share of 1 returns the full damage each time, so the exchange never fades by itself and
    // only the depth limit ends it.
    ReflectDamageBoosterData& thorns = Reflect("Thorns", 1);
    a.AddEffect(&thorns, 1, EquipType::None);
    b.AddEffect(&thorns, 1, EquipType::None);
    Hit(b, 10, &a);
    // Ties the numbers below to the limit, so changing it fails to compile until they are worked
    // out again. B takes the hit and reflections 2 and 4, A takes reflections 1 and 3.
    static_assert(ReflectDamageBooster::MaxDepth == 4);
    EXPECT_EQ(a.Health()->Value(), 1000 - 2 * 10);
    EXPECT_EQ(b.Health()->Value(), 1000 - 3 * 10);
}

TEST_F(CrowdControlBoosterTests, AddedStacksStopAtTheCeilingOrOnlyAtZeroWithoutOne) {
    // 3 + 2 = 5 is cut to 4 by the ceiling, while a ceiling of -1 means none and leaves 5.
    for (const auto& [ceiling, expected] : {std::pair{4.0f, 4.0f}, std::pair{-1.0f, 5.0f}}) {
        ReflectDamageBoosterData& data = Reflect(ceiling > 0 ? "Capped" : "Open", 1);
        data._maxStackCount = ceiling;
        ReflectDamageBooster booster(data, context.Locks(), 3, EquipType::None);
        booster.ChangeStackCount(2);
        EXPECT_EQ(booster.StackCount(), expected) << ceiling;
        // Zero is the floor even without a ceiling, unlike ParamModificatorBooster, whose uncapped
        // count can go negative.
        booster.ChangeStackCount(-20);
        EXPECT_EQ(booster.StackCount(), 0) << ceiling;
    }
}

namespace {

struct StunTests : CrowdControlBoosterTests {
    StunTests() {
        enemy.moveModifier = 1.5f;
        // A speed that differs from both the stunned 0 and the one expected afterwards, so each
        // change shows.
        agent.SetMaxSpeed(7);
    }

    // The order matters: the weapon and the agent are attached to this enemy's object as the
    // members after it are initialised.
    Enemy& enemy = Spawn("Stunned");
    Weapon& weapon = enemy.GetObject().AddComponent<Weapon>();
    engine::NavigationAgent& agent = enemy.GetObject().AddComponent<engine::NavigationAgent>();
    StunStateBoosterData& data = context.Definitions().Add<StunStateBoosterData>("Stun");
};

}  // namespace

TEST_F(StunTests, AStunnedEnemyNeitherMovesNorAttacksUntilItsStateIsLeft) {
    data.Duration = 2;
    StunStateBooster stun(data, context.Locks(), EquipType::None);
    stun.Activate(&enemy);
    stun.OnEnter(&enemy);
    EXPECT_FALSE(weapon.IsEnable());
    EXPECT_EQ(agent.MaxSpeed(), 0);
    // 1.5 of the 2 seconds have passed. Ticking only reports whether the stun lasts; the weapon
    // comes back in OnExit.
    EXPECT_TRUE(stun.Tick(&enemy, 1.5f));
    EXPECT_FALSE(weapon.IsEnable());
    stun.OnExit(&enemy);
    EXPECT_TRUE(weapon.IsEnable());
    // moveModifier x the enemy's move speed x the battle's factor (1 here).
    EXPECT_GT(enemy.Parameters().MoveSpeed(), 0);
    // OnExit works the speed out anew instead of restoring the earlier 7. The positive check above
    // matters: with a move speed of 0 this would also hold for an agent that is still stopped.
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), 1.5f * enemy.Parameters().MoveSpeed());
    // 1.5 + 1 exceeds the duration of 2. The countdown runs on regardless of the state having been
    // left.
    EXPECT_FALSE(stun.Tick(&enemy, 1));
}

TEST_F(StunTests, AStunDoesNothingToAUnitThatIsNoEnemyAndLastsWithoutADuration) {
    PlayerCore& player = context.SpawnPlayer();
    StunStateBooster stun(data, context.Locks(), EquipType::None);
    stun.Activate(&player);
    stun.OnEnter(&player);
    stun.OnExit(&player);
    // The duration keeps its default here, so even 100 s don't end the stun and its normalized
    // time stays full.
    EXPECT_TRUE(stun.Tick(&player, 100));
    EXPECT_EQ(stun.NormalizedTime(), 1);
}
