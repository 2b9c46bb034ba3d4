/*
 * Checks how a part's experience row turns experience into a level, and how that row is written
 * and read. The level follows from the thresholds alone, so MaxLevel is their count. The same row
 * goes through ToBinary, FromBinary and ToJson, and its bytes are compared exactly, so a changed
 * member order or width shows up here. The reader accepts fewer members than the type has and
 * refuses more.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Binary.h"
#include "engine/serialization/BinaryErrors.h"
#include "engine/serialization/Json.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"

namespace game {

TEST(PartExpConfigTests, ALevelIsTheFirstThresholdAboveTheExperienceOrTheirCount) {
    const PartExpConfig row(PartType::Weapon, PartTier::Tier1, 1, 50, {100, 250, 500});
    struct Case {
        std::int32_t exp;
        std::int32_t level;
    };
    // Each threshold is tried just below and exactly on its value. At 100 the first threshold
    // above is 250, at index 1, so the level is 1. At 9000 none is above, so the level is the
    // count, 3.
    for (const Case& c :
         std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {499, 2}, {500, 3}, {9000, 3}})
        EXPECT_EQ(row.LevelOf(c.exp), c.level) << c.exp;
    EXPECT_EQ(row.MaxLevel(), 3);
}

// The compact binary row, byte for byte: the member count, the four numbers, the thresholds' count and
// the thresholds, all little-endian.
TEST(PartExpConfigTests, TheBinaryRowIsItsMemberCountThenTheFiveMembers) {
    const std::vector<std::uint8_t> known = {0x05,                     // members
                                             0x01, 0x00, 0x00, 0x00,   // Type: Weapon
                                             0x01, 0x00, 0x00, 0x00,   // Tier: Tier2
                                             0x03, 0x00, 0x00, 0x00,   // Stars
                                             0x32, 0x00, 0x00, 0x00,   // GiveExp 50
                                             0x03, 0x00, 0x00, 0x00,   // NeedExp: 3 entries
                                             0x64, 0x00, 0x00, 0x00,   // 100
                                             0x2C, 0x01, 0x00, 0x00,   // 300
                                             0x58, 0x02, 0x00, 0x00};  // 600
    const PartExpConfig row(PartType::Weapon, PartTier::Tier2, 3, 50, {100, 300, 600});
    EXPECT_EQ(engine::ToBinary(row), known);
    // Reading starts from the literal bytes and not from the writer's output, so a mistake made
    // alike in both directions still fails.
    const auto read = engine::FromBinary<PartExpConfig>(known);
    EXPECT_EQ(read.Type, PartType::Weapon);
    EXPECT_EQ(read.Tier, PartTier::Tier2);
    EXPECT_EQ(read.Stars, 3);
    EXPECT_EQ(read.GiveExp, 50);
    EXPECT_EQ(read.Thresholds(), (std::vector<std::int32_t>{100, 300, 600}));
    // The JSON form keeps the enumerations as numbers.
    EXPECT_EQ(engine::ToJson(row), R"({"Type":1,"Tier":1,"Stars":3,"GiveExp":50,"NeedExp":[100,300,600]})");
}

TEST(PartExpConfigTests, AShorterBinaryRowLeavesTheRestAtTheirDefaultsAndALongerOneIsRefused) {
    // The leading 4 announces four members: type 3, tier 0x65 (101), 2 stars and 10 experience.
    // Nothing follows for the thresholds.
    const std::vector<std::uint8_t> four = {0x04, 0x03, 0, 0, 0, 0x65, 0, 0, 0, 0x02, 0, 0, 0, 0x0A, 0, 0, 0};
    const auto read = engine::FromBinary<PartExpConfig>(four);
    EXPECT_EQ(read.Type, PartType::Gamepad);
    EXPECT_EQ(read.Tier, PartTier::HardTier1);
    EXPECT_EQ(read.Stars, 2);
    EXPECT_EQ(read.GiveExp, 10);
    // An unread list stays absent, which differs from a list of no entries, yet MaxLevel still
    // answers 0.
    EXPECT_FALSE(read.NeedExp.has_value()) << "no list";
    EXPECT_EQ(read.MaxLevel(), 0);

    std::vector<std::uint8_t> six =
        engine::ToBinary(PartExpConfig(PartType::Body, PartTier::Tier1, 1, 1, {}));
    // Only the count byte changes and the five members behind it stay intact, so the refusal can
    // come from the count alone.
    six[0] = 6;
    try {
        engine::FromBinary<PartExpConfig>(six);
        FAIL() << "six members";
    } catch (const engine::BinaryFormatException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("PartExpConfig"), std::string::npos) << message;
        EXPECT_NE(message.find("holds 6 members, expected at most 5"), std::string::npos) << message;
    }
}

}  // namespace game
