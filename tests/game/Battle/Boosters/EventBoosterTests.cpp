/*
 * Covers boosters that wait for an event: a number of kills, the death of their own unit, or a hit
 * that passes a chance roll. Tests publish kill events or deal damage, and then count armour
 * stacks on the enemies that the booster's lists select. Random targets are drawn from the filed
 * enemies, so filing a single witness makes the draw certain. Kill boosters apply a frame later
 * and need the world to advance, while death and hit boosters show their result immediately.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/DeathAndReviveBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/OnHitBooster.h"
#include "game/Battle/Boosters/Data/EventBoosters/EventBoosterData.h"
#include "game/Battle/Boosters/Data/EventBoosters/OnHitBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// A container scope that is also a battle context. The on-hit booster works with the container of
// this scope and stays idle with the root container.
class EventBattleScope final : public engine::ContainerScope, public IBattleContext {};

// Registers what the boosters resolve from the container, then builds the battle scope in the
// constructor body, when context and scope both exist. `scope` is a reference to a component of a
// scene object, so the fixture does not own it.
struct EventBoosterTests : testing::Test {
    EventBoosterTests()
        : context([](engine::ContainerBuilder& builder) {
              builder.Register<EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<BoosterEffectsApplier>(engine::Lifespan::Singleton).AsSelf();
          }) {
        scope.Build();
    }
    Enemy& Spawn(const std::string& name, bool filed = true) {
        EnemyCharacteristics config;
        config.maxHealth = 100;
        Enemy& enemy = context.SpawnEnemy(name, config);
        // Resolves the singleton, so the container filled here is the one the boosters draw from.
        // An enemy spawned with `filed` false exists in the world but cannot be drawn as a random
        // target.
        if (filed) context.Root().Resolve<EnemiesContainer>().TryAddEnemy(enemy);
        return enemy;
    }
    float Armour(Enemy& enemy) {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            if (&effect->Data() == &armour)
                return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
        }
        return 0;
    }
    // One random filed enemy gets an armour stack.
    BoostersForTargets ArmourOnOneEnemy() {
        return {{DefinitionReference<BoosterEffectData>(&armour)}, BoosterTarget::RandomEnemies, 1};
    }
    void Hit(Unit& target, Unit& attacker) {
        target.GetDamage(1, 0, false, DamageType::Weapon, "Gun", "Tag", nullptr, engine::Ref<Unit>(&attacker),
                         EquipType::MainWeapon);
    }

    UnitsTestContext context;
    EventBattleScope& scope = engine::SceneObject::Create("Battle").AddComponent<EventBattleScope>();
    ParamModificatorBoosterData& armour =
        ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
};

}  // namespace

// The third kill applies one frame later and resets the count; a fourth kill in that frame is at the
// threshold as well and applies again.
TEST_F(EventBoosterTests, EveryKillCountKillsTheListsApplyAFrameLater) {
    auto& data = context.Definitions().Add<EnemyKilledBoosterData>("Killer");
    data.killCount = 3;
    data.boostersForTargets.push_back(ArmourOnOneEnemy());
    Enemy& witness = Spawn("Witness");
    // Not filed, which leaves the witness as the only possible target of the draws.
    Enemy& victim = Spawn("Victim", false);
    EnemyKilledBooster booster(data, context.Root(), context.Locks());
    booster.Activate(&victim);
    auto& killed = context.Publisher<EnemyKilledEvent>();
    // Two kills stay below the threshold of 3 and just count. The third and fourth come in the
    // same frame, before the reset, so both schedule an application.
    killed.Publish({&victim, false});
    killed.Publish({&victim, false});
    EXPECT_EQ(booster.KillsCounted(), 2);
    killed.Publish({&victim, false});
    killed.Publish({&victim, false});
    // Nothing may arrive inside the publish call itself; the lists go out once frames have run.
    EXPECT_EQ(Armour(witness), 0);
    context.World().Frames(2);
    // One stack for each of the two kills at the threshold, and the count starts over at 0.
    EXPECT_EQ(Armour(witness), 2);
    EXPECT_EQ(booster.KillsCounted(), 0);
}

TEST_F(EventBoosterTests, KillsWhileTheConditionsAreLockedAreCountedButApplyNothing) {
    auto& data = context.Definitions().Add<EnemyKilledBoosterData>("Killer");
    data.boostersForTargets.push_back(ArmourOnOneEnemy());
    auto lock = std::make_shared<Lock>();
    data.applyConditions.push_back(lock);
    // Conditions are closed by address. The shared pointer in the data and the local one keep the
    // lock alive as long as the set names it.
    context.Locks().closed.insert(lock.get());
    Enemy& witness = Spawn("Witness");
    EnemyKilledBooster booster(data, context.Root(), context.Locks());
    // Published without a call to Activate, and the kill is still counted, so the booster listens
    // from its construction on.
    context.Publisher<EnemyKilledEvent>().Publish({&witness, false});
    context.World().Frames(2);
    EXPECT_EQ(Armour(witness), 0);
    // The kill stays counted while the lock blocks the application, and the count is not reset.
    EXPECT_EQ(booster.KillsCounted(), 1);
}

TEST_F(EventBoosterTests, AStoppedKillCounterAppliesNothingPending) {
    auto& data = context.Definitions().Add<EnemyKilledBoosterData>("Killer");
    data.boostersForTargets.push_back(ArmourOnOneEnemy());
    Enemy& witness = Spawn("Witness");
    {
        // The inner block destroys the booster before the frames run. The application scheduled by
        // the kill must therefore be cancelled, as it would otherwise act for a booster that no
        // longer exists.
        EnemyKilledBooster booster(data, context.Root(), context.Locks());
        context.Publisher<EnemyKilledEvent>().Publish({&witness, false});
        booster.Stop(&witness);
    }
    context.World().Frames(2);
    EXPECT_EQ(Armour(witness), 0);
}

TEST_F(EventBoosterTests, ADeathBoosterOnADeadUnitFiresAtOnceAndOnlyOnce) {
    auto& data = context.Definitions().Add<MobDeathBoosterData>("Curse");
    data.boostersOnDeath.push_back(ArmourOnOneEnemy());
    Enemy& witness = Spawn("Witness");
    Enemy& dead = Spawn("Dead", false);
    // Dead before the booster is attached, so no later death event can be what fires it.
    dead.Health()->SetDead();
    MobDeathBooster booster(data, context.Root(), context.Locks());
    booster.Activate(&dead);
    EXPECT_TRUE(booster.HasFired());
    // The second attachment finds the unit dead again, yet the witness keeps a single stack.
    booster.Reactivate(&dead, false);
    EXPECT_EQ(Armour(witness), 1);
}

TEST_F(EventBoosterTests, ADeathBoosterFiresWhenItsUnitsHealthReachesZero) {
    auto& data = context.Definitions().Add<MobDeathBoosterData>("Curse");
    data.boostersOnDeath.push_back(ArmourOnOneEnemy());
    Enemy& witness = Spawn("Witness");
    Enemy& doomed = Spawn("Doomed", false);
    doomed.AddEffect(&data, 1, EquipType::None);
    EXPECT_EQ(Armour(witness), 0);
    // 500 damage against 100 health. The result is checked without advancing a frame, since the
    // death booster applies during the damage call.
    doomed.GetDamage(500, 0, false, DamageType::Weapon, "Gun", "Tag", nullptr, engine::Ref<Unit>(),
                     EquipType::None);
    EXPECT_EQ(Armour(witness), 1);
}

// Seeded draws: a quarter chance applies on roughly a quarter of the hits; weaponless hits count as None.
TEST_F(EventBoosterTests, AnOnHitBoosterAppliesToTheHitTargetWithItsChanceInBattleScenesOnly) {
    auto& data = context.Definitions().Add<OnHitBoosterData>("Sting");
    data.Chance = 0.25f;
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 1});
    Enemy& attacker = Spawn("Attacker");
    Enemy& target = Spawn("Target");
    // Fixes the sequence of draws, so the number of successes is the same on every run.
    engine::Random::InitState(5);
    // The 2 is the booster's own stack count; it multiplies the one stack in the data, so each
    // success gives 2.
    OnHitBooster booster(data, context.Locks(), &scope.GetContainer(), 2, EquipType::None);
    booster.Activate(&attacker);
    for (int i = 0; i < 400; ++i) Hit(target, attacker);
    const float stacks = Armour(target);
    // 400 hits at 0.25 make about 100 successes. The bounds allow 70 to 130 of them, doubled
    // because each gives two stacks.
    EXPECT_GT(stacks, 2 * 70);
    EXPECT_LT(stacks, 2 * 130);
    // An odd number would mean that some success applied one stack instead of two.
    EXPECT_EQ(static_cast<int>(stacks) % 2, 0);

    Enemy& outside = Spawn("Outside");
    // Same data, but with the root container, which is no battle context.
    OnHitBooster idle(data, context.Locks(), &context.Root(), 1, EquipType::None);
    idle.Activate(&outside);
    Enemy& spared = Spawn("Spared");
    // 50 hits at a quarter chance would all miss less than once in a million runs, so 0 stacks
    // means that the booster did not act.
    for (int i = 0; i < 50; ++i) Hit(spared, outside);
    EXPECT_EQ(Armour(spared), 0);
}
