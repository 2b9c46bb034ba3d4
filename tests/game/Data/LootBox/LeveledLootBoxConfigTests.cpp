/*
 * Checks loot boxes whose contents depend on a level, and the fixed parts that can be given. A
 * wave box picks its level from rising thresholds and an upgraded box has a level for each upgrade
 * plus a first one, so in both the levels must number one more than the steps between them.
 * Validate enforces this and the pools each level needs, with messages that name the box, the
 * field and the index. The last tests turn a server's part record into a FixedPartDrop and refuse
 * names that do not match exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/FixedPartShared.h"
#include "game/Data/LootBox/FixedPartDrop.h"
#include "game/Data/LootBox/UpgradedLootBoxConfig.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "tests/game/Data/Support/PartGroupInCode.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

// Makes a level that passes validation: a part range and one entry in each pool. Tests then break
// one thing at a time.
LootBoxLevelData PartsLevel(std::int32_t from, std::int32_t to) {
    LootBoxLevelData level;
    level.Parts = {from, to};
    level.PartsTypesPool = {{PartType::Weapon, 1}};
    level.QualityPool = {{PartTier::Tier1, 1, 1}};
    return level;
}

WaveLootBoxConfig WaveBox(std::vector<std::int32_t> thresholds, std::size_t levels) {
    WaveLootBoxConfig box;
    box.SetAssetName("WaveBox");
    box.MaxWavesPerLevel = std::move(thresholds);
    // Level i gets the range i to i + 10, so a returned range tells which level it came from.
    for (std::size_t i = 0; i < levels; ++i)
        box._levels.push_back(PartsLevel(static_cast<std::int32_t>(i), static_cast<std::int32_t>(i) + 10));
    return box;
}

// The message of the error `validate` throws, or "" when it throws none.
template <class F>
std::string ErrorOf(F validate) {
    // Only InvalidOperationException is turned into text. Another type of exception escapes and
    // fails the test.
    try {
        validate();
    } catch (const engine::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

}  // namespace

// A screen is shown the part range of the level the pulls at that waves count use (the thresholds are
// the highest waves count each level serves, the last level serves everything beyond).
TEST(LeveledLootBoxConfigTests, TheWaveBoxShowsThePartsOfTheLevelAPullAtThatWaveUses) {
    const WaveLootBoxConfig box = WaveBox({10, 20, 30}, 4);
    struct Case {
        std::int32_t waves;
        std::int32_t level;
    };
    // Both sides of a threshold are tried: 10 still belongs to level 0 and 11 to level 1. Past the
    // last threshold of 30, level 3 serves 31 and 45 alike.
    for (const Case& c :
         std::vector<Case>{{3, 0}, {10, 0}, {11, 1}, {15, 1}, {20, 1}, {30, 2}, {31, 3}, {45, 3}}) {
        EXPECT_EQ(box.GetLevelForWaves(c.waves), c.level) << c.waves;
        EXPECT_EQ(box.GetDropPartsCountByWave(c.waves), std::make_pair(c.level, c.level + 10)) << c.waves;
    }
}

TEST(LeveledLootBoxConfigTests, LeveledBoxesTheirPullsCannotWorkWithFailNamingTheBoxAndTheField) {
    // Two thresholds separate three levels, so this box is complete.
    EXPECT_EQ(ErrorOf([] { WaveBox({10, 20}, 3).Validate(); }), "");
    // Thresholds must rise strictly. The repeated 10 would leave level 1 no waves count to serve,
    // and the error names the second of the pair.
    EXPECT_NE(ErrorOf([] {
                  WaveBox({10, 10, 20}, 4).Validate();
              }).find("WaveBox: MaxWavesPerLevel[1] is 10"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] {
                  WaveBox({20, 10}, 3).Validate();
              }).find("MaxWavesPerLevel[1]"),
              std::string::npos);
    // With two levels for two thresholds, no level is left for waves beyond 20.
    EXPECT_NE(ErrorOf([] {
                  WaveBox({10, 20}, 2).Validate();
              }).find("Levels holds 2 levels for 2 MaxWavesPerLevel"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { WaveBox({}, 1).Validate(); }).find("MaxWavesPerLevel is empty"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] {
                  WaveLootBoxConfig box = WaveBox({10}, 2);
                  // Only the second level is emptied, so the message must carry index 1 and not
                  // merely the field's name.
                  box._levels[1].QualityPool.clear();
                  box.Validate();
              }).find("WaveBox: Levels[1].QualityPool is empty"),
              std::string::npos);
    // A level of no parts in a box that takes no extra parts rolls none: its pools may be empty.
    EXPECT_EQ(ErrorOf([] {
                  WaveLootBoxConfig box = WaveBox({10}, 2);
                  box._canDropExtraParts = false;
                  box._levels[0] = LootBoxLevelData{};
                  box.Validate();
              }),
              "");

    UpgradedLootBoxConfig upgraded;
    upgraded.SetAssetName("Gacha");
    upgraded._levels = {PartsLevel(1, 2), PartsLevel(2, 3)};
    // One upgrade goes with two levels: the level before any upgrade and the level after it.
    upgraded.Upgrades = {LootBoxLevel{}};
    EXPECT_EQ(ErrorOf([&] { upgraded.Validate(); }), "");
    upgraded.Upgrades.push_back(LootBoxLevel{});
    EXPECT_NE(ErrorOf([&] { upgraded.Validate(); }).find("Gacha: Levels holds 2 levels for 2 Upgrades"),
              std::string::npos);
    // The third level makes the counts agree again, 3 levels for 2 upgrades, so the emptied pool
    // is the only error left to report.
    upgraded._levels.push_back(PartsLevel(3, 4));
    upgraded._levels[2].PartsTypesPool.clear();
    EXPECT_NE(ErrorOf([&] { upgraded.Validate(); }).find("Levels[2].PartsTypesPool is empty"),
              std::string::npos);
}

TEST(LeveledLootBoxConfigTests, AFixedPartNamesAnEntryForEachOfTheFiveStepsTheFirstOfARarityWinning) {
    FixedPartDrop drop;
    // Epic stands twice to show that the earlier entry wins, and Common stands here to show that
    // it is left out of the result.
    drop.RarityData = {{RarityType::Epic, "first"},
                       {RarityType::Rare, "r"},
                       {RarityType::Epic, "second"},
                       {RarityType::Common, "never a key"}};
    EXPECT_EQ(drop.GetRarityIds(), (std::map<RarityType, std::string>{{RarityType::Uncommon, ""},
                                                                      {RarityType::Rare, "r"},
                                                                      {RarityType::Epic, "first"},
                                                                      {RarityType::Legendary, ""},
                                                                      {RarityType::Ultimate, ""}}));
    // A drop without entries still yields all five keys, so a lookup of one of the five steps
    // finds a key.
    EXPECT_EQ(FixedPartDrop{}.GetRarityIds().size(), 5u);
    EXPECT_EQ(FixedPartDrop{}.Level, 1) << "a part of level 1 when none is given";
}

TEST(LeveledLootBoxConfigTests, TheServersPartRecordNamesItsTierAndRaritiesByTheirExactNames) {
    economy_test::RecordsInCode records;
    // The group must be in the records before the drop is made, because the constructor looks it
    // up by its id.
    records.Add(economy_test::PartGroupInCode{}, "Saw");
    auto& provider = records.Provider();
    FixedPartShared shared;
    shared.PartGroupId = "Saw";
    shared.Tier = "Tier2";
    shared.Stars = 3;
    shared.Level = 4;
    shared.Rarity = "Epic";
    shared.RarityData = std::vector<FixedRarityShared>{{"Rare", "r"}};
    const FixedPartDrop drop(shared, provider);
    EXPECT_EQ(drop.PartGroup.Id(), "Saw");
    EXPECT_EQ(drop.Tier, PartTier::Tier2);
    EXPECT_EQ(drop.Level, 4);
    EXPECT_EQ(drop.Rarity, RarityType::Epic);
    EXPECT_EQ(drop.GetRarityIds().at(RarityType::Rare), "r");
    // Names are matched exactly: different case, a number in place of the name and an added space
    // are each refused.
    for (const char* tier : {"tier2", "1", "Tier 2", ""}) {
        shared.Tier = tier;
        EXPECT_THROW(FixedPartDrop(shared, provider), engine::ArgumentException) << tier;
    }
    // The valid tier is put back, so that the lower-case rarity is the only cause of the refusal.
    shared.Tier = "Tier2";
    shared.RarityData = std::vector<FixedRarityShared>{{"rare", "r"}};
    EXPECT_THROW(FixedPartDrop(shared, provider), engine::ArgumentException);
    // The bad rarity list is removed first, which leaves the unknown group as the only cause. It
    // has its own exception type, unlike a bad name.
    shared.RarityData.reset();
    shared.PartGroupId = "Nothing";
    EXPECT_THROW(FixedPartDrop(shared, provider), engine::KeyNotFoundException);
}

}  // namespace game
