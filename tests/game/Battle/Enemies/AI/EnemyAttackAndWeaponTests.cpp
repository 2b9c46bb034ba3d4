/*
 * Drives enemies through small state graphs and checks how attacking, fleeing, swapping weapons
 * and dodging answer to distance, reload and damage. The fixture registers a short-reach and a
 * long-reach weapon by name. The graph tests add nodes to a named graph, spawn an enemy that
 * refers to that graph and a weapon, advance simulated time and read the current state back. The
 * player's place is the point distances are measured from, so the positions given to the enemies
 * decide who is in reach.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Battle/Enemies/AI/States/AttackAiState.h"
#include "game/Battle/Enemies/AI/States/IdleAIState.h"
#include "game/Battle/Enemies/AI/States/MoveToPlayerAIState.h"
#include "game/Battle/Enemies/AI/States/RunAwayAIState.h"
#include "game/Battle/Enemies/AI/StatesData/AttackAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/ChangeMainWeaponStateData.h"
#include "game/Battle/Enemies/AI/StatesData/IdleAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToPlayerAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/PeriodicTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/RunAwayAIStateData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using ai_test::AddNode;

// The weapons are declared ahead of the context, so they are built before it and destroyed after
// it, while its definitions still refer to them.
class EnemyAttackAndWeaponTests : public ::testing::Test {
protected:
    EnemyAttackAndWeaponTests() {
        claws.SetAssetName("Claws");
        claws._attackDistance = 2;
        spit.SetAssetName("Spit");
        spit._attackDistance = 6;
        // The deleter does nothing because the fixture owns both weapons as plain members; a
        // normal one would try to free them.
        context.Units().Definitions().Add("Claws", std::shared_ptr<game::IDefinition>(&claws, [](auto*) {}));
        context.Units().Definitions().Add("Spit", std::shared_ptr<game::IDefinition>(&spit, [](auto*) {}));
    }

    // Null means either that the enemy has no machine or that its current state is of another
    // type.
    template <class T>
    static T* Current(const game::Enemy& enemy) {
        return enemy.AI() ? dynamic_cast<T*>(enemy.AI()->CurrentState()) : nullptr;
    }
    static void Hit(game::Enemy& enemy, float damage) {
        enemy.GetDamage(damage, 0, false, game::DamageType::Weapon, "test", "Regular", nullptr, {},
                        game::EquipType::None);
    }

    game::MeleeWeaponCharacteristic claws;
    game::RangeWeaponCharacteristic spit;
    ai_test::AiTestContext context;
};

TEST_F(EnemyAttackAndWeaponTests, AnEnemyAttacksThePlayerInReachAndWalksOnWhenItLeaves) {
    game::FSMDataObject& graph = context.Graph("Melee");
    AddNode<game::MoveToPlayerAIStateData>(graph, 1, {2}, true);
    AddNode<game::AttackAIStateData>(graph, 2, {1});
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Melee", {10, 0, 0}, {}, "Claws");
    game::Weapon& weapon = *enemy.MainWeapon();
    context.Frames(2);
    EXPECT_NE(Current<game::MoveToPlayerAIState>(enemy), nullptr);
    EXPECT_FALSE(enemy.IsInAttackState());

    // Exactly 2 away, equal to the reach of the claws, so this also pins that the boundary counts
    // as in reach.
    enemy.GetTransform().SetPosition({2, 0, 0});
    context.Frames(2);
    ASSERT_TRUE(enemy.IsInAttackState());
    EXPECT_TRUE(weapon.IsEnable());
    EXPECT_EQ(weapon.Target(), &context.Player());
    EXPECT_FLOAT_EQ(enemy.Mover()->MaxSpeed(), 0);

    // Out of reach: the walk is willing to take over again.
    enemy.GetTransform().SetPosition({10, 0, 0});
    context.Frames(2);
    EXPECT_NE(Current<game::MoveToPlayerAIState>(enemy), nullptr);
    EXPECT_FALSE(enemy.IsInAttackState());
    EXPECT_FALSE(weapon.IsEnable());
}

TEST_F(EnemyAttackAndWeaponTests, TheAttackStateTurnsTheEnemyTowardItsTargetAboutTheVerticalOnly) {
    game::FSMDataObject& graph = context.Graph("Turner");
    // The only node is the entry and has no successors, so the enemy stays in its attack while it
    // turns.
    AddNode<game::AttackAIStateData>(graph, 1, {}, true);
    game::EnemyCharacteristics characteristics;
    characteristics.rotationSpeed = 600;
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Turner", {0, 0, 2}, characteristics, "Claws");
    // The player is raised by 1 while 2 away. Looking straight at it would tilt forward.y to about
    // 1 / sqrt(5) = 0.45, so a value near 0 shows that the height is ignored.
    context.Player().Transform().SetPosition({0, 1, 0});
    context.Frames(30);
    const engine::Vector3 forward = enemy.Transform().Rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    EXPECT_NEAR(forward.z, -1, 1e-3f);
}

TEST_F(EnemyAttackAndWeaponTests, RunningAwayNeedsReloadLeftAndHeadsForThePointAtItsDistance) {
    game::FSMDataObject& graph = context.Graph("Coward");
    AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
    AddNode<game::RunAwayAIStateData>(graph, 2, {1}).runAwayDistance = 8;
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Coward", {3, 0, 4}, {}, "Spit");
    game::Weapon& weapon = *enemy.MainWeapon();
    context.Frames(3);
    EXPECT_NE(Current<game::IdleAIState>(enemy), nullptr);

    weapon.delayTime = 0.5f;
    context.Frames(2);
    ASSERT_NE(Current<game::RunAwayAIState>(enemy), nullptr);
    // 5 from the player: 3 farther out along the same line.
    const engine::Vector3 destination = enemy.Mover()->Destination();
    // The offset (3, 4) has length 5 and is stretched to the run-away distance: 3 * 8 / 5 = 4.8
    // and 4 * 8 / 5 = 6.4.
    EXPECT_NEAR(destination.x, 4.8f, 1e-4f);
    EXPECT_NEAR(destination.z, 6.4f, 1e-4f);
    // The state counts the reload it took down by itself.
    weapon.delayTime = 0;
    // The state took down 0.5 s: after 0.4 s it still runs, and 0.2 s later, at about 0.6 s, it
    // has gone back to idle although the weapon itself reads 0 throughout.
    context.Units().World().Seconds(0.4);
    EXPECT_NE(Current<game::RunAwayAIState>(enemy), nullptr);
    context.Units().World().Seconds(0.2);
    EXPECT_NE(Current<game::IdleAIState>(enemy), nullptr);
}

TEST_F(EnemyAttackAndWeaponTests, TheChangeWeaponNodeSwapsTheMainWeaponAndItsReach) {
    game::FSMDataObject& graph = context.Graph("Boss");
    AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
    // The nodes form a loop: idle, then the trigger once its 0.2 s period is over, then the swap,
    // then idle again.
    AddNode<game::PeriodicTriggerData>(graph, 2, {3}).period = 0.2f;
    AddNode<game::ChangeMainWeaponStateData>(graph, 3, {1}).WeaponCharacteristics = &spit;
    game::Enemy& enemy = context.SpawnEnemy("Boss", "Boss", {5, 0, 0}, {}, "Claws");
    EXPECT_EQ(enemy.MainWeapon()->Characteristics(), &claws);
    context.Frames(1);
    // At 5 away the player is beyond the claws' reach of 2 but inside the 6 of the spit, so the
    // same position gives no target before the swap and the player after it.
    EXPECT_EQ(enemy.AttackTargetInAttackDistance(), nullptr);
    context.Units().World().Seconds(0.3);
    EXPECT_EQ(enemy.MainWeapon()->Characteristics(), &spit);
    context.Frames(1);
    EXPECT_EQ(enemy.AttackTargetInAttackDistance(), &context.Player());
}

TEST_F(EnemyAttackAndWeaponTests, TheWeaponsSourceNameIsTheBossesNameOrTheTagsName) {
    game::Enemy& regular = context.SpawnEnemy("Grunt", "", {5, 0, 0});
    EXPECT_EQ(regular.WeaponSourceName(), "Regular");
    // The boss is assembled by hand, without a graph or weapon; its tag alone switches the result
    // from the tag's name to the object's name.
    engine::SceneObject& object = engine::SceneObject::Create("BigBoss");
    game::Enemy& boss = object.AddComponent<game::Enemy>();
    boss.tag = game::EnemyTag::Boss;
    EXPECT_EQ(boss.WeaponSourceName(), "BigBoss");
}

TEST_F(EnemyAttackAndWeaponTests, DodgesStartAtMultiplesOfTheCapOneAtATimeAndRestartForAPooledEnemy) {
    game::EnemyCharacteristics characteristics;
    characteristics.maxHealth = 100;
    characteristics.dodgeEnabled = true;
    // With 100 health the steps lie at 30, 60 and 90 health lost.
    characteristics.dodgeSettings.dodgeCap = 0.3f;
    characteristics.dodgeSettings.delayBeforeSpawn = 10;
    game::Enemy& enemy = context.SpawnEnemy("Dodger", "", {5, 0, 0}, characteristics);
    // Without a navigation facility the dodge ends where it starts, so only the steps are counted.
    struct Step {
        float damage;
        int nextStep;
    };
    // Health runs 71, 69, 40, 38, 8 and then out. Losing 29 starts nothing and 31 passes the first
    // step; exactly 60 lost does not yet pass the second, but 62 does, and 92 passes the third.
    const Step steps[] = {{29, 1}, {2, 2}, {29, 2}, {2, 3}, {30, 4}, {30, 4}};
    for (const Step& step : steps) {
        Hit(enemy, step.damage);
        context.Frames(1);
        EXPECT_EQ(enemy.NextDodgeStep(), step.nextStep) << "health " << enemy.Health()->Value();
    }

    // One hit past several steps starts one dodge.
    game::Enemy& other = context.SpawnEnemy("Other", "", {5, 0, 0}, characteristics);
    // Losing 95 goes past 30, 60 and 90 at once, yet the counter moves by one. The enemy survives
    // with 5 health, so the test has to kill it explicitly.
    Hit(other, 95);
    EXPECT_EQ(other.NextDodgeStep(), 2);

    // The pooled object's next life counts from the first step again.
    other.Die();
    other.Initialize();
    EXPECT_TRUE(other.IsAlive());
    EXPECT_EQ(other.NextDodgeStep(), 1);
}

}  // namespace
