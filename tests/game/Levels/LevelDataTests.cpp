/*
 * Checks two rules of the level data: a wave holds a kill-all timer only when the time given is
 * above zero, and the meta level answers to a fixed name and cannot be cast to a wave level.
 */
#include <gtest/gtest.h>

#include "game/Core/Definitions/InvalidCastException.h"
#include "game/Data/LevelData/IdleLevelData.h"

namespace {

using game::IdleWaveData;

TEST(LevelDataTests, OnlyAPositiveKillAllTimeLimitsAWave) {
    for (float time : {-1.0f, 0.0f}) {
        const IdleWaveData wave(false, 30, 10, 300, {}, {}, {}, {}, time);
        EXPECT_FALSE(wave.KillAllEnemiesTimer.has_value()) << time;
    }
    const IdleWaveData timed(true, 30, 10, 300, {{game::EnemyTag::Tank, 2}}, {"Forest"},
                             {{5, 1, game::EnemyTag::Boss}}, {}, 0.5f);
    ASSERT_TRUE(timed.KillAllEnemiesTimer.has_value());
    EXPECT_FLOAT_EQ(*timed.KillAllEnemiesTimer, 0.5f);
    // The Boss tag does not raise the flag: this enemy is tagged Boss and IsBoss still reads
    // false.
    EXPECT_FALSE(timed.TimedEnemies[0].IsBoss);
    EXPECT_EQ(timed.TimedEnemies[0].Tag, game::EnemyTag::Boss);
}

TEST(LevelDataTests, TheMetaLevelIsCalledMenuAndIsNoWaveLevel) {
    game::IdleMetaLevelData meta;
    meta.SetAssetName("SomethingElse");
    EXPECT_EQ(meta.LevelName(), "Menu");
    EXPECT_THROW((void)game::BaseLevelData::As<game::IdleLevelData>(&meta), game::InvalidCastException);
    // Null passes through the cast as null, while a non-null object of the wrong type throws.
    EXPECT_EQ(game::BaseLevelData::As<game::IdleLevelData>(nullptr), nullptr);

    game::IdleLevelData level;
    level.SetAssetName("Level_1");
    EXPECT_EQ(level.LevelName(), "Level_1");
    EXPECT_EQ(game::BaseLevelData::As<game::IdleLevelData>(&level), &level);
    EXPECT_TRUE(level.EnemyStageBoosters().empty());
}

}  // namespace
