/*
 * Checks how a unit's parameters are computed from configuration, equipment and booster effects,
 * and when cached values are dropped. A test sets up definitions and equipment, spawns the unit,
 * may add effects, and then reads the values through Parameters(). Equipment comes before the
 * spawn because creating the player already reads its maximum health. Expected values are small
 * sums that can be followed by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

struct UnitParametersTests : testing::Test {
    UnitsTestContext context;

    // Defaults to one stack from no slot, and returns the effect for tests that go on to change
    // it.
    BoosterEffect* Add(Unit& unit, BoosterEffectData& data, float stacks = 1,
                       EquipType slot = EquipType::None) {
        return unit.AddEffect(&data, stacks, slot);
    }
    // Tests keep changing the returned object and pass its address to the parameters, so a later
    // edit is seen as soon as no cached value hides it.
    RangeWeaponCharacteristic& Weapon(std::string id, int damage) {
        auto& weapon = context.Definitions().Add<RangeWeaponCharacteristic>(std::move(id));
        weapon.damage = damage;
        return weapon;
    }
};

}  // namespace

TEST_F(UnitParametersTests, ScalarValuesStayCachedUntilTheirTypeIsReported) {
    EnemyCharacteristics config;
    config.moveSpeed = 4;
    Enemy& enemy = context.SpawnEnemy("Walker", config);
    UnitParameters& parameters = enemy.Parameters();
    EXPECT_EQ(parameters.MoveSpeed(), 4);
    // Adding the effect does report the change: the 4 cached above gives way to 4 x (1 - 0.5) = 2.
    auto& slow = ParamDefinition(context, "Slow", ParamType::MoveSpeed, ModificatorType::Pct, -0.5f);
    auto* effect = dynamic_cast<ParamModificatorBooster*>(Add(enemy, slow));
    EXPECT_EQ(parameters.MoveSpeed(), 2);
    // A change nobody reports leaves the cached value as it is; the report drops it.
    effect->ChangeStackCount(1);
    EXPECT_EQ(parameters.MoveSpeed(), 2);
    enemy.BoosterEffectsHolder()->InvokeOnParamAffected(ParamType::MoveSpeed);
    // Two stacks of -0.5 now count: 4 x (1 - 2 x 0.5) = 0.
    EXPECT_EQ(parameters.MoveSpeed(), 0);
}

TEST_F(UnitParametersTests, ADamageReportDropsDamageAndAreaDamageOfEverySlotButAMoveSpeedReportKeepsThem) {
    Enemy& enemy = context.SpawnEnemy("Shooter");
    UnitParameters& parameters = enemy.Parameters();
    RangeWeaponCharacteristic& weapon = Weapon("Gun", 40);
    // Area damage is a percentage of the weapon's damage: 50 % of 40 is 20, and 40 once the damage
    // of 80 is seen.
    weapon.aoeDamage = 50;
    // The two reads fill caches for different values in different slots, so the later Damage
    // report has to clear both.
    EXPECT_EQ(parameters.GetAoeDamage(&weapon, EquipType::MainWeapon), 20);
    EXPECT_EQ(parameters.GetDamage(&weapon, EquipType::SecondWeapon), 40);
    weapon.damage = 80;  // configuration changes are not reported: the caches keep the old values
    // A report for an unrelated type must leave the old 20 standing, although the weapon's damage
    // has already doubled.
    enemy.BoosterEffectsHolder()->InvokeOnParamAffected(ParamType::MoveSpeed);
    EXPECT_EQ(parameters.GetAoeDamage(&weapon, EquipType::MainWeapon), 20);
    enemy.BoosterEffectsHolder()->InvokeOnParamAffected(ParamType::Damage);
    EXPECT_EQ(parameters.GetAoeDamage(&weapon, EquipType::MainWeapon), 40);
    EXPECT_EQ(parameters.GetDamage(&weapon, EquipType::SecondWeapon), 80);
}

TEST_F(UnitParametersTests, ReceivedDamageTakesArmourAndItsModifiersAndNeverGoesBelowZero) {
    struct Case {
        int armor;
        float damage;
        float receivedPct;
        float expected;
    };
    // Armour is subtracted before the percentage applies: (10 - 3) x (1 - 0.5) = 3.5, where the
    // other order would give 2. In the first case 10 - 15 is raised to 0, and the last passes 7.5
    // through unchanged.
    for (const Case& c : std::vector<Case>{{15, 10, 0, 0}, {3, 10, -0.5f, 3.5f}, {0, 7.5f, 0, 7.5f}}) {
        // A fresh context for each case keeps the definitions and effects of the previous one out
        // of the result.
        UnitsTestContext local;
        EnemyCharacteristics config;
        config.armor = c.armor;
        Enemy& enemy = local.SpawnEnemy("Armoured", config);
        if (c.receivedPct != 0)
            enemy.AddEffect(&ParamDefinition(local, "Shield", ParamType::ReceivedDamage, ModificatorType::Pct,
                                             c.receivedPct),
                            1, EquipType::None);
        EXPECT_FLOAT_EQ(enemy.Parameters().GetReceivedDamage(c.damage), c.expected)
            << c.armor << " " << c.damage;
    }
}

TEST_F(UnitParametersTests, BoundsOverridesAndTheEnemysOwnSpeedsApply) {
    EnemyCharacteristics config;
    config.moveSpeedInBurst = 6;
    config.attackSpeedUpSpeed = 3;
    Enemy& enemy = context.SpawnEnemy("Runner", config);
    UnitParameters& parameters = enemy.Parameters();
    RangeWeaponCharacteristic& weapon = Weapon("Gun", 10);
    // A multiplier below 1 would make a critical hit weaker than a normal one; the expected result
    // is raised from 0.8 to 1.
    weapon._critHitMultiplyer = 0.8f;
    weapon._projectileCount = 3;
    EXPECT_EQ(parameters.GetCriticalHitMultiplier(&weapon, EquipType::MainWeapon), 1);
    // The MoveSpeed modifier also applies to the enemy's two special speeds: 6 becomes 3, and 3
    // becomes 1.5.
    Add(enemy, ParamDefinition(context, "Slow", ParamType::MoveSpeed, ModificatorType::Pct, -0.5f));
    EXPECT_EQ(parameters.MoveSpeedInBurst(), 3);
    EXPECT_EQ(parameters.AttackSpeedUpSpeed(), 1.5f);
    auto& count = context.Definitions().Add<OverrideParameterBoosterData>("Five");
    count.parameterType = ParamType::ProjectileCount;
    count.Parameter = std::make_unique<FloatParameter>();
    // The override replaces the weapon's own count of 3, and its fraction is cut off: 5.7 gives 5,
    // where rounding would give 6.
    static_cast<FloatParameter&>(*count.Parameter).Value = 5.7f;
    Add(enemy, count);
    EXPECT_EQ(parameters.GetProjectileCount(&weapon, EquipType::MainWeapon), 5);
    // Two revives with different shares restore different amounts.
    EXPECT_EQ(parameters.GetReviveHpPercent(0.3f), 0.3f);
    // A value cached from the call before would return 0.3 here.
    EXPECT_EQ(parameters.GetReviveHpPercent(1.0f), 1.0f);
}

TEST_F(UnitParametersTests, AUnitThatIsNotAnEnemyReadsNoEnemySpeeds) {
    PlayerCore& player = context.SpawnPlayer();
    // The player has no such speeds, so the answer is zero and not an error.
    EXPECT_EQ(player.Parameters().MoveSpeedInBurst(), 0);
    EXPECT_EQ(player.Parameters().AttackSpeedUpSpeed(), 0);
}

TEST_F(UnitParametersTests, ThePlayersValuesComeFromThePartsWithTheGadgetAndGamepadBonuses) {
    // The weapon's own damage of 1 differs from the equipped part's 30, so the damage check below
    // shows which one is used.
    RangeWeaponCharacteristic& weapon = Weapon("Gun", 1);
    weapon.attackSpeed = 2;
    context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 200}});
    context.Equip(EquipType::MainWeapon, PartType::Weapon, {{ParamType::Damage, 30}});
    context.Equip(EquipType::PartGamepad, PartType::Gamepad,
                  {{ParamType::AttackSpeed, 1.5f}, {ParamType::CoinModifier, 0.5f}});
    // The gadgets' MaxHealth values act as percentages on the body's health and are added together
    // first: 10 + 15 = 25.
    context.Equip(EquipType::Gadget1, PartType::Gadget,
                  {{ParamType::MaxHealth, 10},
                   {ParamType::CriticalHitChance, 150},
                   {ParamType::CriticalHitMultiplier, 0.6f}});
    context.Equip(EquipType::Gadget2, PartType::Gadget,
                  {{ParamType::MaxHealth, 15}, {ParamType::HealthChangeCount, 2}});
    PlayerCore& player = context.SpawnPlayer();
    UnitParameters& parameters = player.Parameters();
    EXPECT_FLOAT_EQ(parameters.MaxHealth(), 250);  // 200 x (1 + 25 / 100)
    EXPECT_FLOAT_EQ(parameters.GetDamage(&weapon, EquipType::MainWeapon), 30);
    // The weapon's rate is multiplied by the gamepad's stat: 2 x 1.5 = 3.
    EXPECT_FLOAT_EQ(parameters.GetAttackSpeed(&weapon, EquipType::MainWeapon), 3);
    // The stat is a bonus on top of 1: 1 + 0.5.
    EXPECT_FLOAT_EQ(parameters.CoinModifier(), 1.5f);
    // The regeneration comes from the second gadget's HealthChangeCount stat.
    EXPECT_FLOAT_EQ(parameters.HpRegen(), 2);
    // The getter returns the raw 150; the clamp only takes effect when a hit is processed.
    EXPECT_FLOAT_EQ(parameters.GetCriticalChance(&weapon, EquipType::MainWeapon), 150);
    EXPECT_FLOAT_EQ(parameters.GetCriticalHitMultiplier(&weapon, EquipType::MainWeapon), 1.6f);
    auto& playerParameters = dynamic_cast<PlayerParameters&>(parameters);
    float damage = 10;
    // The damage is changed in place. With a chance above 100 the critical hit is certain, so the
    // result does not depend on chance: 10 x 1.6 = 16.
    playerParameters.ProcessCrit(&weapon, EquipType::MainWeapon, damage);
    EXPECT_FLOAT_EQ(damage, 16);  // the chance is clamped to 100 %
}

TEST_F(UnitParametersTests, ThePlayerWithoutABodyPartOrItsMaxHealthStatFailsNamingBoth) {
    // A body is equipped, but it carries Armor alone, so the lookup of MaxHealth has nothing to
    // find.
    context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::Armor, 1}});
    try {
        // The failure comes from the spawn itself, before any parameter is asked for. Only this
        // exception type is caught, so another one would still fail the test.
        context.SpawnPlayer();
        FAIL() << "no error";
    } catch (const engine::KeyNotFoundException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("PartBody"), std::string::npos) << message;
        EXPECT_NE(message.find("MaxHealth"), std::string::npos) << message;
    }
}

TEST_F(UnitParametersTests, TheBaseHealthLeavesOutTheInRunAndAttachedSkillBoosters) {
    auto& inRun = ParamDefinition(context, "HpUpgrade", ParamType::MaxHealth, ModificatorType::Abs, 50);
    auto& attached = ParamDefinition(context, "SkillHp", ParamType::MaxHealth, ModificatorType::Abs, 30);
    auto& kept = ParamDefinition(context, "RarityHp", ParamType::MaxHealth, ModificatorType::Abs, 20);
    auto& config = context.Definitions().Add<IdleParamsConfig>("IdleParamsConfig");
    // Being listed in the stats of this config is what marks HpUpgrade as an in-run booster.
    config.Stats.push_back(StatParamConfig{ParamType::MaxHealth, &inRun, nullptr, nullptr});
    // SkillHp counts as attached because a skill definition names it as its booster; RarityHp is
    // named by neither and so stays in the base health.
    context.Definitions().Add<AttachBoosterActiveSkillData>("Skill").Booster = &attached;
    PlayerCore& player = context.SpawnPlayer(100);
    for (auto* data : {&inRun, &attached, &kept}) Add(player, *data);
    // The full value is 100 + 50 + 30 + 20 = 200; without the first two boosters the base is 100 +
    // 20 = 120.
    EXPECT_FLOAT_EQ(player.Parameters().MaxHealth(), 200);
    EXPECT_FLOAT_EQ(player.Parameters().GetBaseHealth(), 120);
    auto& parameters = dynamic_cast<PlayerParameters&>(player.Parameters());
    EXPECT_FLOAT_EQ(parameters.GetMaxHealthIncrease(&kept, 1), 20);
    // Asking for the increase is a mere preview: the real maximum is still 200 afterwards.
    EXPECT_FLOAT_EQ(parameters.MaxHealth(), 200);
}

TEST_F(UnitParametersTests, TheSummedDamageAddsEachWeaponsDamagePerSecondWithItsCriticalHits) {
    RangeWeaponCharacteristic& gun = Weapon("Gun", 1);
    gun.attackSpeed = 2;
    RangeWeaponCharacteristic& cannon = Weapon("Cannon", 1);
    cannon.attackSpeed = 0.5f;
    // The part's link to its weapon leads from an equipped slot to the attack speed, while the
    // damage comes from the equipped stats and not from the weapon's own 1.
    context.Definitions().Add<WeaponPartDataConfig>("GunPart").Weapon = &gun;
    context.Definitions().Add<WeaponPartDataConfig>("CannonPart").Weapon = &cannon;
    context.Equip(EquipType::MainWeapon, PartType::Weapon, {{ParamType::Damage, 10}}, "GunPart");
    context.Equip(EquipType::SecondWeapon, PartType::Weapon, {{ParamType::Damage, 100}}, "CannonPart");
    // A stat of 1 makes the critical multiplier 1 + 1 = 2, and a chance of 50 counts as 0.5.
    // Critical hits therefore raise the average by half, from 70 to 105.
    context.Equip(EquipType::Gadget1, PartType::Gadget,
                  {{ParamType::CriticalHitChance, 50}, {ParamType::CriticalHitMultiplier, 1}});
    PlayerCore& player = context.SpawnPlayer();
    auto& parameters = dynamic_cast<PlayerParameters&>(player.Parameters());
    // (2 x 10 + 0.5 x 100) x ((2 - 1) x 0.5 + 1)
    EXPECT_FLOAT_EQ(parameters.GetCumulativeDamage(), 105);
}
