/*
 * Checks the weapon definitions as plain data, without a scene: default values, the setters, casts
 * between definition kinds, lookups by grade, the grade text and the display names. The grade
 * tests build a config from a few grade settings and ask it for power, merging or text; a grade
 * missing from that list is reported by an exception or by false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ParamUtils.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Data/Weapons/WeaponTypeUtils.h"

using namespace game;

namespace {

struct WeaponDefinitionsTests : testing::Test {
    // The booster is also stored in the fixture, because the grade settings receive only its raw
    // pointer. Without that second owner it would be destroyed at the end of the statement that
    // calls this.
    std::shared_ptr<ParamModificatorBoosterData> Bonus(ParamType type, ModificatorType kind, float value) {
        auto booster = std::make_shared<ParamModificatorBoosterData>();
        booster->parameterType = type;
        booster->modificationType = kind;
        booster->value = value;
        boosters.push_back(booster);
        return booster;
    }
    WeaponDataConfig::GradeSettings Settings(Grade grade, int startStacks) {
        WeaponDataConfig::GradeSettings settings;
        settings.grade = grade;
        settings.startPerLevelStacksCount = startStacks;
        // Clears the default text "mainDesc", so a description is present only where a test sets
        // one.
        settings.description.clear();
        return settings;
    }
    std::vector<std::shared_ptr<ParamModificatorBoosterData>> boosters;
};

}  // namespace

TEST_F(WeaponDefinitionsTests, DefinitionsMadeWithoutAssetValuesHaveTheirDocumentedDefaults) {
    const BallisticWeaponCharacteristic ballistic;
    EXPECT_FLOAT_EQ(ballistic.gravity, 9.81f);
    EXPECT_FLOAT_EQ(ballistic.velocity, 12.83f);
    EXPECT_FLOAT_EQ(ballistic.speed, 2);
    EXPECT_EQ(LaserWeaponCharacteristic().laserTime, -1);
    EXPECT_EQ(SprayWeaponCharacteristic().sprayTime, -1);
    EXPECT_EQ(MeleeWeaponCharacteristic().WeaponSides(), 1);
    EXPECT_EQ(WeaponBallisticImpulseSettings().MakeImpulseOnHit(), true);
    EXPECT_EQ(WeaponDataConfig::GradeSettings().description, "mainDesc");
}

TEST_F(WeaponDefinitionsTests, SetDataTurnsAreaDamageOnOnlyForAPositivePercentage) {
    RangeWeaponCharacteristic weapon;
    // The last argument is the area percentage: 0 leaves area damage off, while the 1 passed in
    // the same place below turns it on.
    weapon.SetData(2, 8, 1.5f, 0);
    EXPECT_FALSE(weapon.aoe);
    weapon.SetDataRange(2, 8, 1.5f, 1, 3, 4, 12, true);
    EXPECT_TRUE(weapon.aoe);
    EXPECT_EQ(weapon._projectileCount, 4);
    EXPECT_TRUE(weapon._canPirce);
    EXPECT_FLOAT_EQ(weapon._attackDistance, 8);
}

TEST_F(WeaponDefinitionsTests, AsConvertsOnlyToTheDefinitionsOwnKind) {
    BurstRangedWeaponCharacteristic burst;
    const BaseWeaponCharacteristics* weapon = &burst;
    // A burst definition is also a ranged one, so the cast succeeds and yields the same object.
    EXPECT_EQ(BaseWeaponCharacteristics::As<RangeWeaponCharacteristic>(weapon), &burst);
    EXPECT_EQ(BaseWeaponCharacteristics::As<SprayWeaponCharacteristic>(nullptr), nullptr);
    // For an unrelated kind As throws, while SafeT returns null; a null input passes through As as
    // null.
    EXPECT_THROW(BaseWeaponCharacteristics::As<SprayWeaponCharacteristic>(weapon), InvalidCastException);
    EXPECT_EQ(weapon->SafeT<SprayWeaponCharacteristic>(), nullptr);
}

TEST_F(WeaponDefinitionsTests, TheGradeTextComparesThePerLevelBonusesOfTheGradeBeforeWithThisOne) {
    WeaponDataConfig config;
    // The stacks are the grade's start count plus the level: at level 3 this gives 1 + 3 = 4, and
    // the rare grade below gets 2 + 3 = 5.
    WeaponDataConfig::GradeSettings uncommon = Settings(Grade::Uncommon, 1);
    uncommon.perLevelStackableBoosters.push_back(Bonus(ParamType::Damage, ModificatorType::Pct, 0.05f).get());
    uncommon.perLevelStackableBoosters.push_back(
        Bonus(ParamType::AttackSpeed, ModificatorType::Abs, 0.125f).get());
    // Skipped: the multiplier is never shown, and a key the grade lacks has nothing to compare with.
    uncommon.perLevelStackableBoosters.push_back(
        Bonus(ParamType::AWBWeaponDamageMultiplier, ModificatorType::Abs, 1).get());
    uncommon.perLevelStackableBoosters.push_back(Bonus(ParamType::MaxHealth, ModificatorType::Abs, 1).get());
    WeaponDataConfig::GradeSettings rare = Settings(Grade::Rare, 2);
    // The rare grade lists its bonuses the other way round, yet the expected text has damage
    // first: the lines follow the order of the earlier grade, and values are matched by parameter,
    // not by position.
    rare.perLevelStackableBoosters.push_back(Bonus(ParamType::AttackSpeed, ModificatorType::Abs, 0.1f).get());
    rare.perLevelStackableBoosters.push_back(Bonus(ParamType::Damage, ModificatorType::Pct, 0.08f).get());
    rare.perLevelStackableBoosters.push_back(
        Bonus(ParamType::AWBWeaponDamageMultiplier, ModificatorType::Abs, 2).get());
    rare.description = "Sharper";
    config.perGradeSettings = {uncommon, rare};

    // Level 3: 0.05 x 4 stacks x 100 against 0.08 x 5 stacks x 100; 0.5 prints without its zero.
    const std::string expected = ParamUtils::ToPrettyStr(ParamType::Damage) +
                                 " +20%  \u27A8 <color=#5BD252FF>+40%</color>\n" +
                                 ParamUtils::ToPrettyStr(ParamType::AttackSpeed) +
                                 " +.5  \u27A8 <color=#5BD252FF>+.5</color>\nSharper\n";
    // Both attack speed bonuses come to a half, 0.125 x 4 and 0.1 x 5, so a line is printed even
    // when the value does not change.
    EXPECT_EQ(config.GetGradeInfoString(Grade::Rare, 3), expected);
}

TEST_F(WeaponDefinitionsTests, AGradeWithoutSettingsIsReportedByEveryGradeLookup) {
    WeaponDataConfig config;
    WeaponDataConfig::GradeSettings rare = Settings(Grade::Rare, 1);
    rare.basePower = 10;
    rare.powerPerLevel = 3;
    config.perGradeSettings = {rare};
    // Base power plus level times the step: 10 + 4 x 3 = 22.
    EXPECT_EQ(config.GetPowerForLevel(4, Grade::Rare), 22);
    EXPECT_TRUE(config.CanMergeTo(Grade::Rare));
    // Asking about a grade without settings gives false here, unlike the power and text lookups,
    // which throw.
    EXPECT_FALSE(config.CanMergeTo(Grade::Epic));
    // Caught by hand because the message is checked too, and it has to name the grade. FAIL ends
    // the test if nothing is thrown.
    try {
        config.GetPowerForLevel(1, Grade::Epic);
        FAIL() << "no error";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Not found settings for grade Epic");
    }
    // The text needs the grade before as well.
    EXPECT_THROW(config.GetGradeInfoString(Grade::Rare, 1), engine::KeyNotFoundException);
}

TEST_F(WeaponDefinitionsTests, FamiliesHaveDisplayNamesAndTheChoicesNone) {
    EXPECT_EQ(WeaponTypeUtils::Prettify(WeaponType::CircularSawDouble), "Circular Saws (Double)");
    EXPECT_EQ(WeaponTypeUtils::Prettify(WeaponType::FireworksGun), "Firework Guns");
    EXPECT_EQ(WeaponTypeUtils::Prettify(WeaponType::None), "");
    EXPECT_EQ(WeaponTypeUtils::Prettify(WeaponType::All), "");
    // A number cast to the type gives an empty name instead of an error, just as None and All do.
    EXPECT_EQ(WeaponTypeUtils::Prettify(static_cast<WeaponType>(99)), "");
}
