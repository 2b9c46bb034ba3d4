/*
 * Pins down the rules of plain data classes: when a wave has a time limit, how a level gets its
 * name, how the checked cast between level types behaves, and which defaults unit characteristics
 * carry. The objects are mostly built directly in code; the world-boss test needs a context,
 * because its level finds the boss template through a reference by name.
 */
#include <gtest/gtest.h>

#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/LevelData/WorldBossLevelData.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using game::IdleWaveData;

TEST(LevelDataTests, OnlyAPositiveKillAllTimeLimitsAWave) {
    // Zero is tested beside -1 because the limit needs a time above zero; at zero the optional
    // stays empty instead of holding a timer that has already run out.
    for (float time : {-1.0f, 0.0f}) {
        const IdleWaveData wave(false, 30, 10, 300, {}, {}, {}, {}, time);
        EXPECT_FALSE(wave.KillAllEnemiesTimer.has_value()) << time;
    }
    const IdleWaveData timed(true, 30, 10, 300, {{game::EnemyTag::Tank, 2}}, {"Forest"},
                             {{5, 1, game::EnemyTag::Boss}}, {}, 0.5f);
    ASSERT_TRUE(timed.KillAllEnemiesTimer.has_value());
    EXPECT_FLOAT_EQ(*timed.KillAllEnemiesTimer, 0.5f);
    // The Boss tag does not set the IsBoss flag; code that reads one cannot rely on the other.
    EXPECT_FALSE(timed.TimedEnemies[0].IsBoss);
    EXPECT_EQ(timed.TimedEnemies[0].Tag, game::EnemyTag::Boss);
}

TEST(LevelDataTests, TheMetaLevelIsCalledMenuAndIsNoWaveLevel) {
    game::IdleMetaLevelData meta;
    meta.SetAssetName("SomethingElse");
    EXPECT_EQ(meta.LevelName(), "Menu");
    // The cast tells two cases apart: a level of another type throws, while a null pointer passes
    // through as null.
    EXPECT_THROW((void)game::BaseLevelData::As<game::IdleLevelData>(&meta), game::InvalidCastException);
    EXPECT_EQ(game::BaseLevelData::As<game::IdleLevelData>(nullptr), nullptr);

    game::IdleLevelData level;
    level.SetAssetName("Level_1");
    EXPECT_EQ(level.LevelName(), "Level_1");
    EXPECT_EQ(game::BaseLevelData::As<game::IdleLevelData>(&level), &level);
    EXPECT_TRUE(level.EnemyStageBoosters().empty());
}

// A world-boss level fights one boss template; with no name of its own it counts no level wins.
TEST(LevelDataTests, AWorldBossLevelNamesItsBossAndNoLevel) {
    units_test::UnitsTestContext context;
    auto& level = context.Definitions().Add<game::WorldBossLevelData>("WorldBoss_Level");
    level._enemyTemplateReference = "Enemy_WorldBoss";
    EXPECT_EQ(level.LevelName(), "");
    EXPECT_EQ(level.EnemyTemplate().ObjectName(), "Enemy_WorldBoss");
    EXPECT_TRUE(level.Dependencies().empty());
    EXPECT_THROW((void)game::BaseLevelData::As<game::IdleLevelData>(&level), game::InvalidCastException);
    EXPECT_EQ(game::BaseLevelData::As<game::WorldBossLevelData>(&level), &level);
}

TEST(LevelDataTests, CharacteristicsMadeInCodeHaveTheirDocumentedDefaults) {
    // These objects come straight from their constructors, so the numbers are the in-class
    // defaults and a change to one of them shows up here.
    const game::EnemyCharacteristics enemy;
    EXPECT_TRUE(enemy.CanBeTarget());
    EXPECT_TRUE(enemy.AdditionalTags().empty());
    EXPECT_TRUE(enemy.FromStartBoosters().empty());
    EXPECT_FLOAT_EQ(enemy.pickUpRadius, 3);
    EXPECT_FLOAT_EQ(enemy.DodgeSettings().minDistanceToModifyDistance, 2);
    EXPECT_FALSE(enemy.ReverseDamageEnabled());
    const game::CharacterCharacteristics character;
    EXPECT_FLOAT_EQ(character.pickUpRadius, 3);

    game::UnitCharacteristics unit;
    unit.damageReduceDelimiter = 7;
    EXPECT_FLOAT_EQ(unit.DamageReduceDelimiter(), 7.0f);
}

}  // namespace
