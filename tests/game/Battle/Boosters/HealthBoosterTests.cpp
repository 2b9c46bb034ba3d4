/*
 * Exercises boosters tied to health: damage over time, percentage heals, regenerating shields and
 * effects bound to a band of health. Most tests build the booster directly, activate it on an
 * enemy with 1000 health and step it with Tick, where the return value tells whether it goes on.
 * Those that check adding and stacking go through AddEffect and the holder instead. The round
 * maximum makes each expected health, shield or stack value easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/di_scene/ContainerScope.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/DotHealthChangeBooster.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/HealthDependentBooster.h"
#include "game/Battle/Boosters/BoosterEffects/HealthBoosters/ShieldsBooster.h"
#include "game/Battle/Boosters/Data/HealthBoosters/DotHealthChangeBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/HealthDependentBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/InstantHealthBoosterData.h"
#include "game/Battle/Boosters/Data/HealthBoosters/ShieldsBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// The enemy is spawned by an initialiser, so `context` has to stay declared before it. Derived
// fixtures work on this same enemy.
struct HealthBoosterTests : testing::Test {
    Enemy& Spawn(const char* name) {
        EnemyCharacteristics config;
        config.maxHealth = 1000;
        return context.SpawnEnemy(name, config);
    }
    // Deals damage without an attacker, so health and shields are the sole concern of a hit.
    void Hit(Unit& target, float damage) {
        target.GetDamage(damage, 0, false, DamageType::Weapon, "Gun", "Tag", nullptr, engine::Ref<Unit>(),
                         EquipType::None);
    }
    // 5 damage on each of 3 ticks, one second apart. Buffs are switched off so that the amounts
    // are exact. It registers a definition under a fixed name and is called once per test.
    DotHealthChangeBoosterData& Dot() {
        auto& dot = context.Definitions().Add<DotHealthChangeBoosterData>("Poison");
        dot.count = 5;
        dot.tickCount = 3;
        dot.tickDelay = 1;
        dot.affectedByBuffs = false;
        return dot;
    }

    UnitsTestContext context;
    Enemy& enemy = Spawn("Target");
};

}  // namespace

// Two stacks: 10 a tick, three ticks, while the time shown started at 3 x 1 x 2 and is still left.
TEST_F(HealthBoosterTests, DamageOverTimeDealsCountTimesStacksEachTickAndEndsAfterItsTicks) {
    DotHealthChangeBooster booster(Dot(), nullptr, 2, context.Locks());
    booster.Activate(&enemy);
    EXPECT_EQ(booster.TimeLeft(), 6);
    std::vector<float> health;
    std::vector<bool> alive;
    // The third tick still deals its damage and returns false in the same call, so health reaches
    // 970 before the booster is dropped.
    for (int frame = 0; frame < 3; ++frame) {
        alive.push_back(booster.Tick(&enemy, 1));
        health.push_back(enemy.Health()->Value());
    }
    EXPECT_EQ(health, (std::vector<float>{990, 980, 970}));
    EXPECT_EQ(alive, (std::vector<bool>{true, true, false}));
    // Some of the 6 seconds is left although the booster has ended: the number of ticks ends it,
    // not the time shown.
    EXPECT_GT(booster.TimeLeft(), 0);
}

TEST_F(HealthBoosterTests, DamageOverTimeWithoutStacksNeverTicks) {
    DotHealthChangeBooster booster(Dot(), nullptr, 0, context.Locks());
    booster.Activate(&enemy);
    // Zero stacks end it at the first tick, after a full delay and without any damage.
    EXPECT_FALSE(booster.Tick(&enemy, 1));
    EXPECT_EQ(enemy.Health()->Value(), 1000);
}

TEST_F(HealthBoosterTests, AReactivationRestoresEveryTickButKeepsTheWaitForTheNext) {
    DotHealthChangeBooster booster(Dot(), nullptr, 1, context.Locks());
    booster.Activate(&enemy);
    booster.Tick(&enemy, 1);
    // The first call used one of three ticks. This half second fires nothing and leaves the wait
    // for the next tick half done.
    booster.Tick(&enemy, 0.5f);
    EXPECT_EQ(booster.TicksLeft(), 2);
    booster.Reactivate(&enemy, false);
    EXPECT_EQ(booster.TicksLeft(), 3);
    // The half second still owed fires now, not a whole delay later: the second 5.
    booster.Tick(&enemy, 0.5f);
    // 1000 - 5 - 5: one tick before the reactivation and one after it.
    EXPECT_EQ(enemy.Health()->Value(), 990);
    EXPECT_EQ(booster.TicksLeft(), 2);
}

TEST_F(HealthBoosterTests, PercentageHealAddsOfOneFrameHealTogetherAtTheFirstTickWithinTheCeiling) {
    auto& heal = context.Definitions().Add<InstantHealthChangePctBoosterData>("Medkit");
    heal.instantCount = 0.1f;
    heal.affectedByBuffs = false;
    // Adds of 1 and 2 make 3 stacks of 10 % of 1000, so 500 rises by 300. A ceiling of 2 allows
    // 200, and 0 sets no ceiling.
    for (const auto& [ceiling, expected] : {std::pair{0.0f, 500.0f + 300}, std::pair{2.0f, 500.0f + 200}}) {
        heal._maxStackCount = ceiling;
        // A new unit for each round; the one healed before would start at the wrong health.
        Enemy& wounded = Spawn("Wounded");
        Hit(wounded, 500);
        wounded.AddEffect(&heal, 1, EquipType::None);
        wounded.AddEffect(&heal, 2, EquipType::None);
        // Adding heals nothing yet. The stacks are gathered first and paid out together at the
        // holder's next tick.
        EXPECT_EQ(wounded.Health()->Value(), 500) << ceiling;
        wounded.BoosterEffectsHolder()->Tick(0.1f);
        EXPECT_FLOAT_EQ(wounded.Health()->Value(), expected) << ceiling;
        EXPECT_TRUE(wounded.BoosterEffectsHolder()->Effects().empty()) << ceiling;
        // The effect has left the holder, so another tick must not heal a second time.
        wounded.BoosterEffectsHolder()->Tick(0.1f);
        EXPECT_FLOAT_EQ(wounded.Health()->Value(), expected) << ceiling;
    }
}

namespace {

// Sets up a shield of 10 % of maximum health that waits 2 seconds and then regains half its size
// per second. Breaking it puts one armour stack on the unit, which serves as a counter of breaks.
// The applier is built from `lazy` and `layers`, so it must stay declared after them.
struct ShieldsTests : HealthBoosterTests {
    ShieldsTests() {
        shields.shieldsValueInPercentOfHp = 0.1f;
        shields.timeUntilRegenStart = 2;
        shields.regenPercentPerSecond = 0.5f;
        BoostersForTargets onBreak;
        // For a break, the attack target is the unit that carries the shield, so the stacks appear
        // on `enemy`, where Breaks looks.
        onBreak.target = BoosterTarget::AttackTarget;
        onBreak.boosters.push_back(DefinitionReference<BoosterEffectData>(&armour));
        shields.boostersOnBreak.push_back(onBreak);
    }
    float Breaks() {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            if (&effect->Data() == &armour)
                return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
        }
        return 0;
    }

    LazyPlayer lazy{context.Root()};
    AttackLayers layers{context.World().Engine().Physics().Layers()};
    BoosterEffectsApplier applier{nullptr, layers, context.World().Engine().Physics(), lazy};
    ShieldsBoosterData& shields = context.Definitions().Add<ShieldsBoosterData>("Bubble");
    ParamModificatorBoosterData& armour =
        ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
};

}  // namespace

// A shield of 100 from 1000 health: two hits deplete it once, the next hits find no shield; after the wait
// it regenerates and the next depletion breaks it again.
TEST_F(ShieldsTests, EachDepletionAppliesTheBreakBoostersOnceAndRegenerationArmsTheNext) {
    ShieldsBooster booster(shields, &applier, context.Locks());
    booster.Activate(&enemy);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 100);
    // 100 - 60 leaves 40, the second 60 takes that to 0 and breaks the shield, and the third finds
    // none. Only the change to zero counts, which keeps the number of breaks at 1.
    Hit(enemy, 60);
    Hit(enemy, 60);
    Hit(enemy, 60);
    EXPECT_EQ(Breaks(), 1);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 0);
    EXPECT_FALSE(booster.IsRegenerating());
    // These two seconds use up the wait and add nothing; the third second is the first that
    // regenerates.
    booster.Tick(&enemy, 1);
    booster.Tick(&enemy, 1);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 0);
    EXPECT_TRUE(booster.Tick(&enemy, 1));
    EXPECT_TRUE(booster.IsRegenerating());
    // One second at 0.5 per second of a shield of 100 gives 50.
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 50);
    // 70 exceeds the 50 regained, so the shield is depleted afresh and the second break is
    // counted.
    Hit(enemy, 70);
    EXPECT_EQ(Breaks(), 2);
    booster.Stop(&enemy);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 0);
}

TEST_F(ShieldsTests, ShieldsRegenerateFromTheFirstFrameAndOnlyOneShieldsBoosterIsHeld) {
    auto& other = context.Definitions().Add<ShieldsBoosterData>("OtherBubble");
    // Would give 500 if it took hold. The shield stays at 100, which shows that the first booster
    // was kept and the later one ignored.
    other.shieldsValueInPercentOfHp = 0.5f;
    enemy.AddEffect(&shields, 1, EquipType::None);
    enemy.AddEffect(&other, 1, EquipType::None);
    ASSERT_EQ(enemy.BoosterEffectsHolder()->Effects().size(), 1u);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 100);
    auto& held = dynamic_cast<ShieldsBooster&>(*enemy.BoosterEffectsHolder()->Effects().front());
    // No damage has come yet, so a tenth of a second is enough and the 2 second wait does not
    // apply.
    held.Tick(&enemy, 0.1f);
    EXPECT_TRUE(held.IsRegenerating());
    Hit(enemy, 30);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 70);
    // Adding the held definition again does not create a second effect here but fills the shield
    // back from 70 to 100.
    enemy.AddEffect(&shields, 1, EquipType::None);
    EXPECT_EQ(enemy.Health()->ShieldsValue(), 100);
    // Without a time limit it never leaves by itself.
    EXPECT_TRUE(held.Tick(&enemy, 1000));
}

namespace {

// Marks its container as that of a battle. The band booster acts with it and stays inert with the
// root container.
class HealthBandBattleScope final : public engine::ContainerScope, public IBattleContext {};

// Gives 2 stacks of rage while health lies in (0.3, 0.6]. The scope is built in the constructor
// body, so its container is ready when a test hands it to a booster.
struct HealthBandTests : HealthBoosterTests {
    HealthBandTests() {
        band.MinExclusive = 0.3f;
        band.MaxInclusive = 0.6f;
        band.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&rage), 2});
        scope.Build();
    }
    float Rage() {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            if (&effect->Data() == &rage) return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
        }
        return 0;
    }

    ParamModificatorBoosterData& rage =
        ParamDefinition(context, "Rage", ParamType::Damage, ModificatorType::Abs, 1);
    HealthDependentBoosterData& band = context.Definitions().Add<HealthDependentBoosterData>("Band");
    HealthBandBattleScope& scope =
        engine::SceneObject::Create("Battle").AddComponent<HealthBandBattleScope>();
};

}  // namespace

TEST_F(HealthBandTests, TheBandIsEnteredAtItsUpperBoundAndLeftAtItsLowerOne) {
    HealthDependentBooster booster(band, context.Locks(), 1, &scope.GetContainer(), EquipType::None);
    booster.Activate(&enemy);
    // Full health lies above the band, so activating applies nothing.
    EXPECT_EQ(Rage(), 0);
    // 600 of 1000 is exactly 0.6, and the upper bound belongs to the band.
    Hit(enemy, 400);
    EXPECT_EQ(Rage(), 2);
    // 300 of 1000 is exactly 0.3, which lies outside, so the stacks are taken back. The booster
    // itself stays, as the tick below shows.
    Hit(enemy, 300);
    EXPECT_EQ(Rage(), 0);
    EXPECT_TRUE(booster.Tick(&enemy, 0.1f));
}

TEST_F(HealthBandTests, ABoosterWithoutUsagesAppliesOnceAtActivationAndLeavesAtItsNextTick) {
    band.Usages = 0;
    // Brings health to 50 % before the booster exists, so activation itself finds the unit inside
    // the band.
    Hit(enemy, 500);
    HealthDependentBooster booster(band, context.Locks(), 1, &scope.GetContainer(), EquipType::None);
    booster.Activate(&enemy);
    EXPECT_EQ(Rage(), 2);
    // The end is reported by the tick, but the rage is checked as gone only after Stop, the call
    // that takes the stacks back.
    EXPECT_FALSE(booster.Tick(&enemy, 0.1f));
    booster.Stop(&enemy);
    EXPECT_EQ(Rage(), 0);
}

TEST_F(HealthBandTests, OutsideABattleSceneTheBoosterStaysInert) {
    // Usages are available and health lies at 50 %, inside the band, so the container is the one
    // thing that holds the effects back.
    band.Usages = 3;
    Hit(enemy, 500);
    HealthDependentBooster booster(band, context.Locks(), 1, &context.Root(), EquipType::None);
    booster.Activate(&enemy);
    EXPECT_EQ(Rage(), 0);
    EXPECT_FALSE(booster.Tick(&enemy, 0.1f));
}
