/*
 * Runs enemy state machines built from data records and checks when triggers let them through, how
 * walking drives the navigation agent and how state boosters take over control. A test fills a
 * graph node by node, spawns an enemy by the graph's id, advances frames or time, and then looks
 * at the current state or at a journal that fake stuns write. The graph has to be complete before
 * the spawn, since initialising the enemy builds its machine. In the trigger tests, reaching the
 * walking state is the sign that a trigger passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/StateBooster.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Enemies/AI/States/BoosterAIState.h"
#include "game/Battle/Enemies/AI/States/IdleAIState.h"
#include "game/Battle/Enemies/AI/States/MoveToPlayerAIState.h"
#include "game/Battle/Enemies/AI/StatesData/AddBoosterStateData.h"
#include "game/Battle/Enemies/AI/StatesData/BoosterAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/DistanceTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/EnableDisableTransformStateData.h"
#include "game/Battle/Enemies/AI/StatesData/EnemyKilledTriggerStateData.h"
#include "game/Battle/Enemies/AI/StatesData/HpPercentTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/IdleAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToPlayerAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/PeriodicTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/RemoveBoosterStateData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/Health.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Booster/Abstractions/StateBoosterData.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using ai_test::AddNode;

// A stun: a state booster that notes when it takes and gives back control.
class FakeStunData final : public game::StateBoosterData {
public:
    static constexpr std::string_view TypeName = "Tests.FakeStunData";
};

// Notes each hook in the test's shared journal with the definition's id in front, so several stuns
// can be told apart in one ordered list.
class FakeStun final : public game::StateBooster<FakeStunData> {
public:
    FakeStun(const FakeStunData& data, game::ILocksResolver& locks, game::EquipType slot,
             std::vector<std::string>& journal)
        : StateBooster(data, locks, slot), _journal(journal) {}
    // Activation restarts the timer through Reactivate: one note per addition.
    void Reactivate(game::Unit* unit, bool restart) override {
        _journal.push_back(EffectData().Id() + " added");
        // The base still has to run, or the timer would not be restarted.
        StateBooster::Reactivate(unit, restart);
    }
    void OnEnter(game::Unit*) override { _journal.push_back(EffectData().Id() + " enter"); }
    void OnExit(game::Unit*) override { _journal.push_back(EffectData().Id() + " exit"); }

private:
    std::vector<std::string>& _journal;
};

class EnemyAIStatesTests : public ::testing::Test {
protected:
    // The definition type and the way to build its effect are both registered before a test can
    // add a stun to an enemy.
    EnemyAIStatesTests() {
        game::RegisterDefinitionType<FakeStunData>();
        // The builder passes on the journal, which the regular build data does not carry. With
        // this rule each addition goes through Reactivate, so additions can be counted by their
        // notes.
        context.Units().Factory().Kinds().Add<FakeStunData, FakeStun>(
            game::HeldEffectRule::Reactivate, [this](const game::BoosterBuild& b, const FakeStunData& d) {
                return std::make_unique<FakeStun>(d, b.locksResolver, b.casterSlot, journal);
            });
    }

    // Null means either that the enemy has no machine or that it is in a state of another type.
    template <class T>
    static T* Current(const game::Enemy& enemy) {
        return enemy.AI() ? dynamic_cast<T*>(enemy.AI()->CurrentState()) : nullptr;
    }
    // Weapon damage without knock-back unless asked for, so that plain hits do not slow a walker.
    static void Hit(game::Enemy& enemy, float damage, int knockBackForce = 0) {
        enemy.GetDamage(damage, knockBackForce, false, game::DamageType::Weapon, "test", "Regular", nullptr,
                        {}, game::EquipType::None);
    }
    FakeStunData& Stun(std::string id) {
        return context.Units().Definitions().Add<FakeStunData>(std::move(id));
    }

    ai_test::AiTestContext context;
    std::vector<std::string> journal;
};

TEST_F(EnemyAIStatesTests, TheDistanceTriggerPassesOnlyForATargetInsideItsBand) {
    struct Case {
        float playerDistance;
        bool passes;
    };
    // The player's size (1) widens both distances.
    for (const Case c : {Case{2, false}, Case{5, true}, Case{8.5f, true}, Case{10, false}}) {
        // All cases share one set of definitions, so each needs a graph id of its own.
        game::FSMDataObject& graph = context.Graph("Distance" + std::to_string(c.playerDistance));
        AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
        auto& trigger = AddNode<game::DistanceTriggerData>(graph, 2, {3});
        // With the player's size of 1 the band of 3 to 8 becomes 4 to 9: 2 is too near, 5 and 8.5
        // pass, and 10 is too far.
        trigger.minDistance = 3;
        trigger.maxDistance = 8;
        AddNode<game::MoveToPlayerAIStateData>(graph, 3, {});
        game::Enemy& enemy = context.SpawnEnemy("Enemy", graph.Id(), {c.playerDistance, 0, 0});
        context.Frames(2);
        EXPECT_EQ(Current<game::MoveToPlayerAIState>(enemy) != nullptr, c.passes)
            << "player at " << c.playerDistance;
        // Switched off so that it plays no part in the cases that follow.
        enemy.GetObject().SetActive(false);
    }
}

TEST_F(EnemyAIStatesTests, TheAttackTargetIsLookedUpOncePerFrame) {
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "", {0.5f, 0, 0});
    // Without a weapon the attack distance is 0: the player's size alone is the reach.
    EXPECT_EQ(enemy.AttackTargetInAttackDistance(), &context.Player());
    enemy.GetTransform().SetPosition({50, 0, 0});
    // Still the same frame, so the earlier answer is returned although the enemy is now 50 away.
    // FindTargetInRange searches afresh and finds nobody; the next frame renews the stored answer.
    EXPECT_EQ(enemy.AttackTargetInAttackDistance(), &context.Player());
    EXPECT_EQ(enemy.FindTargetInRange(0), nullptr);
    context.Frames(1);
    EXPECT_EQ(enemy.AttackTargetInAttackDistance(), nullptr);
}

TEST_F(EnemyAIStatesTests, TheHealthTriggerPassesAtExactlyItsShareOfMaximumHealth) {
    game::FSMDataObject& graph = context.Graph("Hp");
    AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
    AddNode<game::HpPercentTriggerData>(graph, 2, {3}).percent = 0.5f;
    AddNode<game::MoveToPlayerAIStateData>(graph, 3, {});
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Hp", {20, 0, 0});
    // 49 damage leaves 51 of 100 health, just above the half; one more point makes it exactly 50,
    // which has to pass, so the comparison includes equality.
    Hit(enemy, 49);
    context.Frames(3);
    EXPECT_EQ(Current<game::MoveToPlayerAIState>(enemy), nullptr);
    Hit(enemy, 1);
    ASSERT_FLOAT_EQ(enemy.Health()->Value(), 50);
    context.Frames(1);
    EXPECT_NE(Current<game::MoveToPlayerAIState>(enemy), nullptr);
}

TEST_F(EnemyAIStatesTests, PeriodicTriggersPassOnTheirPeriodFromTheFirstAsk) {
    struct Case {
        bool firstEnterThenPeriod;
        bool globalTimer;
        int maxPassCount;
        // Passes counted after about 0.45 s, just before the first period of 0.5 s is over.
        int passesByHalfPeriod;
        // Passes counted after about 2.1 s in all, just after the fourth period.
        int passesAfterTwoSeconds;
    };
    const Case cases[] = {
        {true, false, 0, 1, 2},                           // at once, then one delayed pass
        {false, false, 0, 0, 1},                          // a one-time delay
        {false, true, 0, 0, 4},                           // every period, the timer running on
        {true, true, 0, 1, 5},   {false, true, 1, 0, 1},  // the pass limit still holds
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "Periodic" + std::to_string(index++);
        game::FSMDataObject& graph = context.Graph(name);
        AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
        auto& periodic = AddNode<game::PeriodicTriggerData>(graph, 2, {3});
        // Each pass adds the marker once.
        AddNode<game::AddBoosterStateData>(graph, 3, {1}).booster = &Stun(name + "Pass");
        periodic.period = 0.5f;
        periodic.firstEnterThenPeriod = c.firstEnterThenPeriod;
        periodic.globalTimer = c.globalTimer;
        periodic.maxPassCount = c.maxPassCount;
        game::Enemy& enemy = context.SpawnEnemy("Enemy", graph.Id(), {20, 0, 0});
        auto passes = [&] { return std::count(journal.begin(), journal.end(), name + "Pass added"); };
        context.Frames(1);
        context.Units().World().Seconds(0.45);
        EXPECT_EQ(passes(), c.passesByHalfPeriod) << name;
        // Brings the total to about 2.1 s. A running timer has passed at 0.5, 1, 1.5 and 2 s,
        // which makes 4, or 5 with the pass on first entry. Without the running timer there is one
        // delayed pass, and a limit of 1 stops after the first.
        context.Units().World().Seconds(1.65);
        EXPECT_EQ(passes(), c.passesAfterTwoSeconds) << name;
        enemy.GetObject().SetActive(false);
    }
}

TEST_F(EnemyAIStatesTests, WalkingToThePlayerRunsAtMoveSpeedTimesTheBattleFactorAndSlowsOnKnockBack) {
    game::FSMDataObject& graph = context.Graph("Walk");
    AddNode<game::MoveToPlayerAIStateData>(graph, 1, {}, true);
    game::EnemyCharacteristics characteristics;
    characteristics.moveSpeed = 2;
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Walk", {20, 0, 0}, characteristics);
    enemy.canSlowDown = true;
    context.Frames(2);
    engine::NavigationAgent& agent = *enemy.Mover();
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), 2 * context.Units().Globals().moveActionSpeedMultiplier);
    context.Frames(4);
    EXPECT_TRUE(agent.HasDestination()) << "a player standing at the origin is walked to";
    EXPECT_EQ(agent.Destination(), context.Player().Transform().Position());
    // Moving the player shows that the destination follows the player and is not fixed when the
    // state is entered.
    context.Player().Transform().SetPosition({0, 0, 3});
    context.Frames(4);
    EXPECT_EQ(agent.Destination(), engine::Vector3(0, 0, 3));

    // The last argument is the knock-back force, which Hit leaves at 0 elsewhere.
    Hit(enemy, 1, 1);
    context.Frames(1);
    const float slowed = agent.MaxSpeed();
    // 14 is the full speed, the move speed of 2 times a battle factor of 7, so one frame after the
    // hit the enemy runs at less than a tenth of it.
    EXPECT_LT(slowed, 14 * 0.1f);
    // The speed returns gradually: after 8 more frames it lies between the slowed and the full
    // value, and after another 10 it is whole again.
    context.Frames(8);
    EXPECT_GT(agent.MaxSpeed(), slowed);
    EXPECT_LT(agent.MaxSpeed(), 14);
    context.Frames(10);
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), 14);
}

TEST_F(EnemyAIStatesTests, AStandingEnemyNeverSendsADestination) {
    game::FSMDataObject& graph = context.Graph("Stand");
    AddNode<game::MoveToPlayerAIStateData>(graph, 1, {}, true);
    game::EnemyCharacteristics characteristics;
    characteristics.moveSpeed = 0;
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Stand", {20, 0, 0}, characteristics);
    // 20 frames are well beyond the 6 in which the walking enemy of the previous test gets its
    // destination, so its absence is not a matter of waiting.
    context.Frames(20);
    EXPECT_FALSE(enemy.Mover()->HasDestination());
    EXPECT_FLOAT_EQ(enemy.Mover()->MaxSpeed(), 0);
}

TEST_F(EnemyAIStatesTests, BurstsStartAfterTheCooldownAndLastTheirDuration) {
    game::FSMDataObject& graph = context.Graph("Burst");
    AddNode<game::MoveToPlayerAIStateData>(graph, 1, {}, true);
    game::EnemyCharacteristics characteristics;
    characteristics.moveSpeed = 1;
    characteristics.moveSpeedInBurst = 3;
    characteristics.canBurst = true;
    // With a cooldown of 3 s and a duration of 1 s, the burst runs from about 3 s to about 4 s
    // after walking begins. The checks fall at about 2.9, 3.1, 4.0 and 4.2 s.
    characteristics.moveSpeedBurstCooldown = 3;
    characteristics.moveSpeedBurstDuration = 1;
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Burst", {20, 0, 0}, characteristics);
    const float factor = context.Units().Globals().moveActionSpeedMultiplier;
    engine::NavigationAgent& agent = *enemy.Mover();
    context.Frames(1);
    auto& walk = *Current<game::MoveToPlayerAIState>(enemy);
    context.Units().World().Seconds(2.9);
    EXPECT_FALSE(walk.IsBursting());
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), 1 * factor);
    context.Units().World().Seconds(0.2);
    EXPECT_TRUE(walk.IsBursting());
    // The burst speed replaces the normal one; it is not added to it, which would give 4 times the
    // factor.
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), 3 * factor);
    context.Units().World().Seconds(0.9);
    EXPECT_TRUE(walk.IsBursting());
    context.Units().World().Seconds(0.2);
    EXPECT_FALSE(walk.IsBursting());
    EXPECT_FLOAT_EQ(agent.MaxSpeed(), 1 * factor);
}

TEST_F(EnemyAIStatesTests, TheBoosterStateHandsControlBetweenStateBoostersAndLetsGoWhenNoneIsLeft) {
    game::FSMDataObject& graph = context.Graph("Stunnable");
    AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
    // The booster node leads back to idle, which is where the machine goes once no state booster
    // is left.
    AddNode<game::BoosterAIStateData>(graph, 2, {1});
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Stunnable", {20, 0, 0});
    const FakeStunData& first = Stun("StunA");
    const FakeStunData& second = Stun("StunB");
    context.Frames(2);
    EXPECT_NE(Current<game::IdleAIState>(enemy), nullptr);
    EXPECT_FALSE(enemy.IsAffectedByStateBooster());

    enemy.AddEffect(&first, 1, game::EquipType::None);
    enemy.AddEffect(&second, 1, game::EquipType::None);
    // Drops the notes of the two additions, so the journal shows only who takes and gives back
    // control.
    journal.clear();
    // The flag changes at once with the effect, but the machine enters the booster state only on
    // the next frame.
    EXPECT_TRUE(enemy.IsAffectedByStateBooster());
    context.Frames(1);
    ASSERT_NE(Current<game::BoosterAIState>(enemy), nullptr);
    // The first booster added takes control; the second waits without a note.
    EXPECT_EQ(journal, (std::vector<std::string>{"StunA enter"}));

    // Removing the one in control hands over within the same state: the first exits before the
    // second enters, and the machine does not pass through idle.
    enemy.RemoveEffect(&first);
    context.Frames(1);
    EXPECT_NE(Current<game::BoosterAIState>(enemy), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"StunA enter", "StunA exit", "StunB enter"}));

    enemy.RemoveEffect(&second);
    EXPECT_FALSE(enemy.IsAffectedByStateBooster());
    context.Frames(1);
    EXPECT_NE(Current<game::IdleAIState>(enemy), nullptr);
    // The last booster gave back control once, when it went.
    EXPECT_EQ(journal, (std::vector<std::string>{"StunA enter", "StunA exit", "StunB enter", "StunB exit"}));
}

TEST_F(EnemyAIStatesTests, TheEnemyKilledTriggerWaitsForTheNamedUnitToGo) {
    game::FSMDataObject& graph = context.Graph("Avenger");
    AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
    AddNode<game::EnemyKilledTriggerStateData>(graph, 2, {3}).enemyTransformName = "Guard";
    AddNode<game::MoveToPlayerAIStateData>(graph, 3, {});
    // The guard has no graph of its own; it only has to exist under the name the trigger looks
    // for.
    game::Enemy& guard = context.SpawnEnemy("Guard", "", {30, 0, 0});
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Avenger", {20, 0, 0});
    context.Frames(3);
    EXPECT_EQ(Current<game::MoveToPlayerAIState>(enemy), nullptr);
    // One frame after the guard's death is enough for the trigger to pass.
    guard.Die();
    context.Frames(1);
    EXPECT_NE(Current<game::MoveToPlayerAIState>(enemy), nullptr);

    game::FSMDataObject& unnamed = context.Graph("Eager");
    AddNode<game::IdleAIStateData>(unnamed, 1, {2}, true);
    // No unit is named here, so there is nobody to wait for and the trigger passes straight away.
    AddNode<game::EnemyKilledTriggerStateData>(unnamed, 2, {3});
    AddNode<game::MoveToPlayerAIStateData>(unnamed, 3, {});
    game::Enemy& eager = context.SpawnEnemy("Eager", "Eager", {20, 0, 0});
    context.Frames(2);
    EXPECT_NE(Current<game::MoveToPlayerAIState>(eager), nullptr);
}

TEST_F(EnemyAIStatesTests, ActionNodesActOnTheEnemyOnTheWayToTheirFirstConnection) {
    const FakeStunData& shield = Stun("Shield");
    game::FSMDataObject& graph = context.Graph("Actions");
    AddNode<game::IdleAIStateData>(graph, 1, {2}, true);
    // Action nodes do not hold the machine: within two frames it runs through nodes 2 and 3 and
    // comes to rest in node 4.
    AddNode<game::AddBoosterStateData>(graph, 2, {3}).booster = &shield;
    auto& hide = AddNode<game::EnableDisableTransformStateData>(graph, 3, {4});
    hide.transformName = "Armour";
    hide.enable = false;
    // The half-second delay parks the machine between adding and removing the booster, so that the
    // state in between can be checked.
    AddNode<game::IdleAIStateData>(graph, 4, {5}).exitDelay = 0.5f;
    AddNode<game::RemoveBoosterStateData>(graph, 5, {6}).booster = &shield;
    AddNode<game::MoveToPlayerAIStateData>(graph, 6, {});
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Actions", {20, 0, 0});
    // Attached after the enemy was initialised, so the node has to look the name up when it runs
    // and not when the machine is built.
    engine::SceneObject& armour = engine::SceneObject::Create("Armour");
    armour.GetTransform().SetParent(&enemy.Transform(), false);
    context.Frames(2);
    EXPECT_TRUE(enemy.IsAffectedByStateBooster());
    EXPECT_FALSE(armour.ActiveSelf());
    EXPECT_NE(Current<game::IdleAIState>(enemy), nullptr);
    // Longer than the exit delay of 0.5 s, so node 5 has removed the booster and node 6 has
    // started the walk.
    context.Units().World().Seconds(0.6);
    EXPECT_FALSE(enemy.IsAffectedByStateBooster());
    EXPECT_NE(Current<game::MoveToPlayerAIState>(enemy), nullptr);
}

TEST_F(EnemyAIStatesTests, DeathStopsTheMachineAndTheAgent) {
    game::FSMDataObject& graph = context.Graph("Walker");
    AddNode<game::MoveToPlayerAIStateData>(graph, 1, {}, true);
    game::Enemy& enemy = context.SpawnEnemy("Enemy", "Walker", {20, 0, 0});
    context.Frames(2);
    ASSERT_GT(enemy.Mover()->MaxSpeed(), 0);
    // Far more than the 100 health. No frame runs between the hit and the checks, so the agent has
    // to be stopped during the damage call itself.
    Hit(enemy, 1000);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_FLOAT_EQ(enemy.Mover()->MaxSpeed(), 0);
    EXPECT_FALSE(enemy.Mover()->CanMove());
}

TEST_F(EnemyAIStatesTests, AGraphWithAnUnmappedRecordFailsTheEnemysInitialisation) {
    // A record type local to this test, for which the resolver has no state.
    struct StrayData final : game::FSMStateData {};
    game::FSMDataObject& graph = context.Graph("Stray");
    AddNode<game::IdleAIStateData>(graph, 1, {}, true);
    // Nothing connects to node 7, yet it has to fail: records are resolved when the machine is
    // built, not when a node is first reached.
    AddNode<StrayData>(graph, 7, {});
    try {
        context.SpawnEnemy("Enemy", "Stray");
        // Reached only when nothing was thrown; another exception type would escape the handler
        // and fail the test as well.
        FAIL() << "the unmapped record was built";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        // The message has to name the record type, the graph and the node, which together locate
        // the faulty entry.
        const std::string message = e.what();
        EXPECT_NE(message.find("StrayData"), std::string::npos) << message;
        EXPECT_NE(message.find("state graph Stray, node 7"), std::string::npos) << message;
    }
    try {
        // An id that is given but unknown is an error, unlike the empty id, which asks for an
        // enemy without a machine.
        context.SpawnEnemy("Enemy", "Missing");
        FAIL() << "an enemy was made without its graph";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "The enemy Enemy names the state graph Missing, which the definitions do not hold");
    }
}

}  // namespace
