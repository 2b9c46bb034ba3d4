/*
 * Checks boosters that hand other effects to units: on attacks and hits taken, when a given effect
 * is applied, and by an aura around the player. Tests attach such a booster to a unit or build it
 * directly, then cause the trigger by a hit, an add or a tick. The outcome is read as the number
 * of stacks a unit holds of the effect passed on. Units come from a shared context, and the
 * expected counts depend on which of them were already used in the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/BoosterApplyingBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/DebuffApplyingBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/OnEffectAppliedBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/DotConfigurableBooster.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/BoosterApplyingBoosterData.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/DebuffApplyingBoosterData.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/OnEffectAppliedBoosterData.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/DotConfigurableBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// The stacks `unit` holds of `definition`; 0 when it holds no effect of it.
float HeldStacks(Enemy& unit, const BoosterEffectData& definition) {
    // Definitions are matched by address. The first effect found decides the answer, so several
    // effects of one definition on a unit are not summed.
    for (const auto& effect : unit.BoosterEffectsHolder()->Effects()) {
        if (&effect->Data() != &definition) continue;
        if (const auto* configurable = dynamic_cast<const IConfigurableBooster*>(effect.get()))
            return configurable->StackCount();
        if (const auto* stackable = dynamic_cast<const IStackableBooster*>(effect.get()))
            return stackable->StackCount();
        // An effect that is neither configurable nor stackable counts as one when present, which
        // keeps it apart from the 0 for an absent one.
        return 1;
    }
    return 0;
}

// Members are built in declaration order: `armour` and both units need the context. `_count` is
// initialised last, so Applying may be called from test bodies or a derived constructor but not
// from an initialiser of the members above it.
struct EffectApplyingBoosterTests : testing::Test {
    Enemy& Spawn(const char* name, Faction faction = Faction::Enemy) {
        EnemyCharacteristics config;
        config.maxHealth = 1000;
        return context.SpawnEnemy(name, config, faction);
    }
    void Hit(Unit& target, float damage, Unit* source, bool critical = false,
             const BaseWeaponCharacteristics* weapon = nullptr, EquipType slot = EquipType::MainWeapon) {
        // A null `source` becomes an empty reference, which is how the cases without an attacker
        // are made. Damage goes straight to the target and names the attacker, so no real weapon
        // has to fire.
        target.GetDamage(damage, 0, critical, DamageType::Weapon, "Gun", "Tag", weapon,
                         engine::Ref<Unit>(source), slot);
    }
    // Returns a new definition on every call, named by a running number, so the calls of one test
    // do not share a name or settings. By default it passes on one armour stack with a limit of
    // one; callers change the returned data before they use it.
    BoosterApplyingBoosterData& Applying(BoosterApplicationTrigger trigger, BoosterApplicationTarget target) {
        auto& data =
            context.Definitions().Add<BoosterApplyingBoosterData>("Applying" + std::to_string(++_count));
        data.AppliedBoosters.push_back(DefinitionReference<BoosterEffectData>(&armour));
        data.Trigger = trigger;
        data.Target = target;
        data.Stacks = 1;
        data.StacksLimit = 1;
        return data;
    }

    UnitsTestContext context;
    ParamModificatorBoosterData& armour =
        ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
    Enemy& attacker = Spawn("Attacker");
    Enemy& struck = Spawn("Struck");

private:
    int _count = 0;
};

}  // namespace

// 2.7 stacks count as 2 whole ones: 3 x 2 stacks with a limit of 5 x 2 on the configurable effect, which
// takes the hit's damage.
TEST_F(EffectApplyingBoosterTests,
       EachHitAppliesStacksAndLimitTimesTheWholeStackCountAndHandsTheHitToTheDot) {
    auto& burn = context.Definitions().Add<DotConfigurableBoosterData>("Burn");
    burn.ModificatorType = ModificatorType::Pct;
    burn.Modificator = 0.5f;
    BoosterApplyingBoosterData& data =
        Applying(BoosterApplicationTrigger::Attack, BoosterApplicationTarget::AttackTarget);
    // Replaces the armour entry that Applying put in, so that burn is the sole effect passed on.
    data.AppliedBoosters = {DefinitionReference<BoosterEffectData>(&burn)};
    data.Stacks = 3;
    data.StacksLimit = 5;
    data.StackDuration = 4;
    // The fraction is dropped before multiplying: 2.7 gives 2, hence 3 x 2 = 6 stacks per hit and
    // a limit of 5 x 2 = 10.
    attacker.AddEffect(&data, 2.7f, EquipType::None);
    Hit(struck, 40, &attacker);
    EXPECT_EQ(HeldStacks(struck, burn), 6);
    Hit(struck, 40, &attacker);
    // The second hit would bring 6 + 6 = 12 stacks; the limit cuts that to 10.
    EXPECT_EQ(HeldStacks(struck, burn), 10);
    const auto* dot =
        dynamic_cast<const DotConfigurableBooster*>(struck.BoosterEffectsHolder()->Effects().front().get());
    // Burn is the one effect on the struck unit, so the front of the list must be it. The
    // assertion stops the test before a null pointer is used below.
    ASSERT_NE(dot, nullptr);
    // Half of the 40 damage of a hit. The second hit does not add its share to this number; it
    // stays 20.
    EXPECT_FLOAT_EQ(dot->Damage(), 20);
    EXPECT_EQ(HeldStacks(attacker, burn), 0);
}

TEST_F(EffectApplyingBoosterTests, TheTriggerAndTargetDecideWhoReceivesTheEffects) {
    using Trigger = BoosterApplicationTrigger;
    using Target = BoosterApplicationTarget;
    // One row of the table: what the booster is set to, what kind of hit arrives, and the armour
    // stacks expected afterwards on either side.
    struct Case {
        const char* name;
        Trigger trigger;
        Target target;
        bool critical;
        bool withAttacker;
        float onAttacker;
        float onStruck;
    };
    // The booster sits on the attacker for the attack triggers and on the struck unit for GetHit.
    const std::vector<Case> cases{
        {"an attack puts them on the target", Trigger::Attack, Target::AttackTarget, false, true, 0, 1},
        {"an attack may put them on the attacker itself", Trigger::Attack, Target::AttackSource, false, true,
         1, 0},
        {"a critical trigger ignores a plain hit", Trigger::CritAttack, Target::AttackTarget, false, true, 0,
         0},
        {"a critical hit fires the critical trigger", Trigger::CritAttack, Target::AttackTarget, true, true,
         0, 1},
        {"a hit taken puts them on the one hit", Trigger::GetHit, Target::AttackTarget, false, true, 0, 1},
        {"a hit taken may answer the attacker", Trigger::GetHit, Target::AttackSource, false, true, 1, 0},
        {"a hit without attacker answers nobody", Trigger::GetHit, Target::AttackSource, true, false, 0, 0},
        {"a hit without attacker still reaches the one hit", Trigger::GetHit, Target::AttackTarget, true,
         false, 0, 1},
    };
    for (const Case& c : cases) {
        // A new pair for each row keeps stacks from earlier rows out of the counts, and older
        // boosters sit on units that take no part in this hit.
        Enemy& source = Spawn("Source");
        Enemy& target = Spawn("Target");
        BoosterApplyingBoosterData& data = Applying(c.trigger, c.target);
        (c.trigger == Trigger::GetHit ? target : source).AddEffect(&data, 1, EquipType::None);
        // With no attacker the pointer is null. A booster that answers the attacker then has
        // nobody to give to, while one aimed at the unit hit still works.
        Hit(target, 10, c.withAttacker ? &source : nullptr, c.critical);
        EXPECT_EQ(HeldStacks(source, armour), c.onAttacker) << c.name;
        EXPECT_EQ(HeldStacks(target, armour), c.onStruck) << c.name;
    }
}

TEST_F(EffectApplyingBoosterTests,
       TheSourceFilterChecksTheSlotAndTheWeaponTypeButLetsWeaponlessDamageThrough) {
    BaseWeaponCharacteristics bat;
    bat._weaponType = WeaponType::Bat;
    BaseWeaponCharacteristics saw;
    saw._weaponType = WeaponType::CircularSaw;
    BoosterApplyingBoosterData& data =
        Applying(BoosterApplicationTrigger::Attack, BoosterApplicationTarget::AttackTarget);
    data.WeaponTypes = {WeaponType::Bat};
    // Built directly so that the filter can be asked without a hit. The data is edited after this
    // and the answers change with it, so the booster reads the definition at the time of the
    // question.
    BoosterApplyingBooster booster(data, context.Locks(), EquipType::MainWeapon, 1);
    EXPECT_TRUE(booster.IsTriggeredByApplicableSource(EquipType::MainWeapon, WeaponType::Bat));
    EXPECT_FALSE(booster.IsTriggeredByApplicableSource(EquipType::MainWeapon, WeaponType::CircularSaw));
    // None stands for damage without a weapon and passes although the list names Bat alone.
    EXPECT_TRUE(booster.IsTriggeredByApplicableSource(EquipType::MainWeapon, WeaponType::None));
    // All in the list admits the saw that was refused above, even beside a narrower entry.
    data.WeaponTypes = {WeaponType::Bat, WeaponType::All};
    EXPECT_TRUE(booster.IsTriggeredByApplicableSource(EquipType::MainWeapon, WeaponType::CircularSaw));
    // Now the slot counts as well: the booster belongs to MainWeapon, so a hit from SecondWeapon
    // is refused though its weapon type is on the list.
    data.OnlyApplyToSource = true;
    EXPECT_FALSE(booster.IsTriggeredByApplicableSource(EquipType::SecondWeapon, WeaponType::Bat));

    // From here the filter is tested through real hits. The effect is added with slot None while
    // Hit strikes with MainWeapon, so the slot condition is switched off and the weapon type alone
    // decides.
    data.OnlyApplyToSource = false;
    data.WeaponTypes = {WeaponType::Bat};
    attacker.AddEffect(&data, 1, EquipType::None);
    // The saw's hit must leave nothing behind; otherwise the count of 1 after the bat would not
    // prove which hit gave it.
    Hit(struck, 10, &attacker, false, &saw);
    EXPECT_EQ(HeldStacks(struck, armour), 0);
    Hit(struck, 10, &attacker, false, &bat);
    EXPECT_EQ(HeldStacks(struck, armour), 1);
}

TEST_F(EffectApplyingBoosterTests, RepeatedAddsStackUpToTheCeilingOrWithoutOne) {
    // Two adds of 2 make 4. A ceiling of 3 cuts that to 3, while a ceiling of 0 means no ceiling
    // and leaves 4.
    for (const auto& [ceiling, expected] : {std::pair{3.0f, 3.0f}, std::pair{0.0f, 4.0f}}) {
        Enemy& unit = Spawn("Unit");
        BoosterApplyingBoosterData& data =
            Applying(BoosterApplicationTrigger::Attack, BoosterApplicationTarget::AttackTarget);
        data._maxStackCount = ceiling;
        unit.AddEffect(&data, 2, EquipType::None);
        unit.AddEffect(&data, 2, EquipType::None);
        // Counts the stacks of the applying booster itself, not of the armour it would pass on; no
        // hit is made here.
        EXPECT_EQ(HeldStacks(unit, data), expected) << ceiling;
    }
}

TEST_F(EffectApplyingBoosterTests, ATriggerOutsideItsValuesIsRefusedWhenTheBoosterAttaches) {
    // 7 is cast in to get a value the trigger handling does not accept. Constructing the booster
    // with it succeeds; the exception comes from Activate.
    BoosterApplyingBoosterData& data =
        Applying(static_cast<BoosterApplicationTrigger>(7), BoosterApplicationTarget::AttackTarget);
    BoosterApplyingBooster booster(data, context.Locks(), EquipType::None, 1);
    EXPECT_THROW(booster.Activate(&attacker), engine::ArgumentOutOfRangeException);
}

TEST_F(EffectApplyingBoosterTests,
       AnEffectAppliedTriggerServesTheFirstAddOnlyAndItsRemovalTakesTheEffectsBack) {
    auto& trigger = ParamDefinition(context, "Wet", ParamType::MoveSpeed, ModificatorType::Abs, -1);
    auto& data = context.Definitions().Add<OnEffectAppliedBoosterData>("WhenWet");
    data.TriggerBoosters.push_back(DefinitionReference<BoosterEffectData>(&trigger));
    // The 2 is the number of stacks granted when the trigger effect arrives.
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 2});
    struck.AddEffect(&data, 1, EquipType::None);
    // One stack from elsewhere is placed first. It makes the later counts tell whether the booster
    // takes back its own two or all of them.
    struck.AddEffect(&armour, 1, EquipType::None);
    EXPECT_EQ(HeldStacks(struck, armour), 1);
    struck.AddEffect(&trigger, 1, EquipType::None);
    // 1 + 2 = 3. The repeated add of the trigger below leaves this unchanged, so the grant follows
    // the arrival of the effect and not each stack of it.
    EXPECT_EQ(HeldStacks(struck, armour), 3);
    struck.AddEffect(&trigger, 1, EquipType::None);
    EXPECT_EQ(HeldStacks(struck, armour), 3);
    struck.RemoveEffect(&trigger);
    // Removing the trigger takes away the 2 granted stacks, and the one placed by hand stays.
    EXPECT_EQ(HeldStacks(struck, armour), 1);
}

namespace {

// Adds a player, a container of enemies and a debuff aura definition to the fixture. The container
// is built with `lazyPlayer`, so that has to be declared before it. The constructor body may fill
// `data`, the last member, because all members exist by then.
struct DebuffAuraTests : EffectApplyingBoosterTests {
    DebuffAuraTests() {
        data.RangeBasedOnPlayerRange = 5;
        data.Effects.push_back({DefinitionReference<BoosterEffectData>(&armour), 3});
    }
    // Spawns an enemy on the ground plane at x, z and files it in the container that the aura is
    // given. The base fixture's attacker and struck unit are not filed there, so they do not enter
    // the aura's count.
    Enemy& At(const char* name, float x, float z = 0) {
        Enemy& enemy = Spawn(name);
        enemy.Transform().SetPosition({x, 0, z});
        enemies.TryAddEnemy(enemy);
        return enemy;
    }

    PlayerCore& player = context.SpawnPlayer();
    LazyPlayer lazyPlayer{context.Root()};
    EnemiesContainer enemies{lazyPlayer, context.Publisher<BossSpawnedEvent>()};
    DebuffApplyingBoosterData& data = context.Definitions().Add<DebuffApplyingBoosterData>("Frost");
};

}  // namespace

// Without weapons the player's range counts as 1, so the aura reaches 5, its edge included, on the
// ground plane (height does not count).
TEST_F(DebuffAuraTests, EnemiesInsideGetTheStacksAndLeavingTakesBackExactlyThose) {
    // 3 and 4 give 9 + 16 = 25, exactly the squared range, so this enemy is in. The next one, at
    // 5.1, gives 26.01 and is out.
    Enemy& edge = At("Edge", 3, 4);
    Enemy& outside = At("Outside", 5.1f);
    Enemy& walker = At("Walker", 1);
    // Two stacks that do not come from the aura: inside, the walker holds 2 + 3 = 5, and after
    // leaving it must be back at 2.
    walker.AddEffect(&armour, 2, EquipType::None);
    // Lifted 50 up with x still 1. A distance that counted height would put it outside.
    walker.Transform().SetPosition({1, 50, 0});
    DebuffApplyingBooster aura(data, context.Locks(), player, enemies, EquipType::None);
    EXPECT_FLOAT_EQ(aura.RangeSqr(), 25);
    aura.Activate(&player);
    EXPECT_TRUE(aura.Tick(&player, 0.1f));
    EXPECT_EQ(HeldStacks(edge, armour), 3);
    EXPECT_EQ(HeldStacks(outside, armour), 0);
    EXPECT_EQ(HeldStacks(walker, armour), 5);
    // A second tick over an enemy already inside must not grant the stacks again.
    aura.Tick(&player, 0.1f);
    EXPECT_EQ(HeldStacks(walker, armour), 5);
    // 6 squared is 36, beyond 25. The move alone changes nothing; the tick that follows notices it
    // and takes the stacks back.
    walker.Transform().SetPosition({6, 0, 0});
    aura.Tick(&player, 0.1f);
    EXPECT_EQ(HeldStacks(walker, armour), 2);
    EXPECT_EQ(aura.DebuffedCount(), 1u);
    // Stopping takes the stacks from the enemies still inside, here the one on the edge.
    aura.Stop(&player);
    EXPECT_EQ(HeldStacks(edge, armour), 0);
}

TEST_F(DebuffAuraTests, AnEnemyThatDiesInsideIsForgottenAndTheAuraEndsWithItsDuration) {
    data.Duration = 1;
    Enemy& doomed = At("Doomed", 1);
    At("Other", 2);
    DebuffApplyingBooster aura(data, context.Locks(), player, enemies, EquipType::None);
    aura.Activate(&player);
    aura.Tick(&player, 0.5f);
    EXPECT_EQ(aura.DebuffedCount(), 2u);
    // Reads the full duration after half a second of ticks, so this value does not count down with
    // them. The end shows in the return value of Tick below.
    EXPECT_EQ(aura.TimeLeft(), 1);
    // The count falls at once, before another tick runs, so a dead enemy is not kept until the
    // next distance check.
    doomed.Die();
    EXPECT_EQ(aura.DebuffedCount(), 1u);
    // 0.5 + 0.5 reaches the duration of 1 and still returns true; the following 0.1 goes past it
    // and returns false.
    EXPECT_TRUE(aura.Tick(&player, 0.5f));
    EXPECT_FALSE(aura.Tick(&player, 0.1f));
    aura.Stop(&player);
    EXPECT_EQ(aura.DebuffedCount(), 0u);
}
