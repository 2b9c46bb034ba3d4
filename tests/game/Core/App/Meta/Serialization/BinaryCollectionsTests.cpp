/*
 * Checks that the game's list, dictionary and hash set register a binary formatter on first use,
 * survive a round trip through binary and JSON, and follow the configured choice between the two
 * forms. The registry of formatters is shared by the whole process, so the first test needs an
 * element type that nothing else has used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serialization/Binary.h"
#include "engine/serialization/BinaryFormatters.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Meta/Serialization/BinaryDictionary.h"
#include "game/Core/App/Meta/Serialization/BinaryHashSet.h"
#include "game/Core/App/Meta/Serialization/BinaryList.h"
#include "game/Core/App/Meta/Serialization/BinarySerializationConfig.h"

namespace binary_collections_tests {

struct PriceRow {
    game::BinaryList<std::int32_t> Levels;
    game::BinaryDictionary<std::string, std::int32_t> Costs;
    game::BinaryHashSet<std::int32_t> Tiers;
    template <class V>
    void Visit(V& v) {
        v("Levels", Levels);
        v("Costs", Costs);
        v("Tiers", Tiers);
    }
};

// An element type no other test lists, so that its list has no formatter before the test makes one.
struct FirstUseLevel {
    std::int64_t Value = 0;
    friend bool operator==(const FirstUseLevel&, const FirstUseLevel&) = default;
    template <class V>
    void Visit(V& v) {
        v("Value", Value);
    }
};

}  // namespace binary_collections_tests

using namespace binary_collections_tests;

TEST(BinaryCollectionsTests, EachTypeRegistersItsFormatterWhenFirstUsed) {
    using Levels = game::BinaryList<FirstUseLevel>;
    // This must come before the first list is made; it also shows that a search does not register
    // anything.
    EXPECT_EQ(engine::BinaryFormatters::Find<Levels>(), nullptr);
    Levels levels{{5}, {6}};
    const engine::BinaryFormatter* formatter = engine::BinaryFormatters::Find<Levels>();
    ASSERT_NE(formatter, nullptr);
    engine::BinaryWriter writer;
    formatter->write(writer, &levels);
    EXPECT_EQ(writer.Bytes(), engine::ToBinary(levels));
    // The bytes are spelled out because the comparison above would still pass if both writers
    // changed in the same way.
    EXPECT_EQ(writer.Bytes(),
              (std::vector<std::uint8_t>{2, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 1, 6, 0, 0, 0, 0, 0, 0, 0}));

    game::BinaryDictionary<std::string, std::int32_t> costs;
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments. There is no earlier check for null, since PriceRow uses the same types
    // and may have registered them already.
    EXPECT_NE((engine::BinaryFormatters::Find<game::BinaryDictionary<std::string, std::int32_t>>()), nullptr);
    game::BinaryHashSet<std::int32_t> tiers{1};
    EXPECT_NE(engine::BinaryFormatters::Find<game::BinaryHashSet<std::int32_t>>(), nullptr);
}

TEST(BinaryCollectionsTests, TheyAreOrdinaryCollectionsInEveryForm) {
    PriceRow row;
    row.Levels = {1, 2, 3};
    row.Costs = {{"Coins_Res", 5}};
    row.Tiers = {7};
    PriceRow binary = engine::FromBinary<PriceRow>(engine::ToBinary(row));
    EXPECT_EQ(binary.Levels, row.Levels);
    EXPECT_EQ(binary.Costs, row.Costs);
    EXPECT_EQ(binary.Tiers, row.Tiers);
    // The list and the set become arrays and the dictionary an object, in the order in which Visit
    // names the members.
    EXPECT_EQ(engine::ToJson(row), R"({"Levels":[1,2,3],"Costs":{"Coins_Res":5},"Tiers":[7]})");
    PriceRow json = engine::FromJson<PriceRow>(engine::ToJson(row));
    EXPECT_EQ(json.Costs, row.Costs);
}

TEST(BinaryCollectionsTests, TheTablesAreBinaryInABuiltGameAndJsonInTheEditorByDefault) {
    game::BinarySerializationConfig config;
    EXPECT_TRUE(config.UseBinarySerialization());
    // The argument tells whether the game runs in the editor: false gives binary and true gives
    // JSON.
    EXPECT_TRUE(config.UseBinarySerializationWhere(false));
    EXPECT_FALSE(config.UseBinarySerializationWhere(true));
}
