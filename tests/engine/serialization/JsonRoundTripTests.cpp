/*
 * Writes records to JSON text and reads them back, expecting equality, so the writer and the
 * reader are held to each other and not to a fixed text. The later tests feed the reader
 * hand-written text: missing, unknown and reordered members, and a collection wrapped in a tagged
 * object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/serialization/Json.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

using namespace serialization_tests;

// Each record goes to text and back and must come back equal, member by member.
template <class T>
T RoundTrip(const T& value, const engine::JsonWriteOptions& options = {}) {
    std::string text = engine::ToJson(value, options);
    // The copy starts from a default record, so a field lost on the way would go unnoticed if the
    // original held its default. That is why the cases fill fields with other values.
    return engine::FromJson<T>(text);
}

TEST(JsonRoundTripTests, NumbersOfEveryWidthComeBackExactly) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: an integer passed through one
    // would come back as 9007199254740992. The other rows take the ends of each width, and the
    // smallest and largest real numbers.
    const Numbers cases[] = {
        {},
        {true, -128, 255, -32768, 65535, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::int64_t>::min(),
         std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<float>::max(),
         std::numeric_limits<double>::max()},
        {false, 127, 0, 32767, 0, std::numeric_limits<std::int32_t>::max(), 0,
         std::numeric_limits<std::int64_t>::max(), 0, std::numeric_limits<float>::denorm_min(),
         std::numeric_limits<double>::denorm_min()},
        {true, -1, 1, -1, 1, -1, 1, -1, 1, 0.1f, 0.1},
        {false, 0, 0, 0, 0, 0, 0, 9007199254740993, 9007199254740993u, -3.4028235e38f, 1e-300},
        {false, 0, 0, 0, 0, 0, 0, 0, 0, 16777217.0f, 0.30000000000000004},
    };
    for (const Numbers& original : cases) {
        Numbers copy = RoundTrip(original);
        EXPECT_EQ(copy, original) << engine::ToJson(original);
    }
}

// Comparison with == treats -0.0 and 0.0 as equal, so the test above cannot notice a lost sign;
// signbit can.
TEST(JsonRoundTripTests, NegativeZeroKeepsItsSign) {
    Numbers original;
    original.F = -0.0f;
    original.D = -0.0;
    Numbers copy = RoundTrip(original);
    EXPECT_TRUE(std::signbit(copy.F));
    EXPECT_TRUE(std::signbit(copy.D));
}

TEST(JsonRoundTripTests, ContainersNestedRecordsOptionalsAndMapsComeBack) {
    Containers empty;
    Containers full;
    // Limit holds 0, which must stay distinct from an empty optional. The empty name, the empty
    // list under level 0, the escaped characters and the enum key made from 9 are the other edge
    // cases.
    full.Stats = {{"Hp", 10}, {"Atk", -3}, {"", 0}};
    full.Triple = {1, 2, 3};
    full.Tags = {"b", "a", "with \"quotes\" and \\ and \n"};
    full.Bits = {true, false, true};
    full.Limit = 0;
    full.Bonus = Stat{"Crit", 7};
    full.ByRarity = {{Rarity::Common, 1.5}, {Rarity::Legendary, -2.25}, {static_cast<Rarity>(9), 4}};
    full.ByName = {{"Coins_Res", 9223372036854775807}, {"Ünïcödé ✓", -1}};
    full.ByLevel = {{-5, {"x"}}, {0, {}}, {12, {"a", "b"}}};
    for (const Containers* original : {&empty, &full}) {
        Containers copy = RoundTrip(*original);
        EXPECT_EQ(copy, *original) << engine::ToJson(*original);
    }
}

TEST(JsonRoundTripTests, VectorsQuaternionsAndEnumsComeBack) {
    Placement original{{1.5f, -2, 3}, {0.25f, 4}, {-7, 8}, {0.5f, 0.5f, -0.5f, 0.5f},
                       Rarity::Epic,  Slot::Body};
    EXPECT_EQ(RoundTrip(original), original);
    // The reader is not told which form was written; it accepts enum names and numbers alike.
    EXPECT_EQ(RoundTrip(original, {.enumsAsNames = true}), original);
}

TEST(JsonRoundTripTests, IndentedTextReadsBackTheSame) {
    Containers original;
    original.Stats = {{"Hp", 1}};
    original.ByRarity = {{Rarity::Rare, 2}};
    std::string indented = engine::ToJson(original, {.indent = 2});
    // Without this check the test would also pass if the indent option were ignored. No string in
    // the record holds a line break, so one found here comes from the layout.
    EXPECT_NE(indented.find('\n'), std::string::npos);
    EXPECT_EQ(engine::FromJson<Containers>(indented), original);
}

TEST(JsonRoundTripTests, MembersMissingFromTheTextKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    Stat stat{"Default", 42};
    // A skipped member is passed over whole, however deep it goes, and reading resumes at "Count"
    // behind it.
    engine::ReadJson(R"({"Unknown":{"deep":[1,2,{"x":null}]},"Count":7,"Extra":"s"})", stat);
    EXPECT_EQ(stat.Id, "Default");
    EXPECT_EQ(stat.Count, 7);
}

TEST(JsonRoundTripTests, MembersInAnotherOrderAreFound) {
    // The fields are visited as Flag, I8, then U64 and D much later, while the text begins with D
    // and U64. Finding them takes a search that returns to the start of the object.
    Numbers numbers =
        engine::FromJson<Numbers>(R"({"D":2.5,"U64":18446744073709551615,"Flag":true,"I8":-8})");
    EXPECT_EQ(numbers.D, 2.5);
    EXPECT_EQ(numbers.U64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(numbers.Flag);
    EXPECT_EQ(numbers.I8, -8);
}

TEST(JsonRoundTripTests, ATaggedCollectionReadsItsValues) {
    // An object is accepted in place of an array when "$values" holds the elements; a plain object
    // there is a mapping error.
    Containers containers =
        engine::FromJson<Containers>(R"({"Stats":{"$type":"List","$values":[{"Id":"a","Count":1}]}})");
    ASSERT_EQ(containers.Stats.size(), 1u);
    EXPECT_EQ(containers.Stats[0], (Stat{"a", 1}));
}
