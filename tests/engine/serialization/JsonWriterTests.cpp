/*
 * Compares the writer's output with exact text, so the format is fixed to the character: member
 * order, forms of numbers, escapes, enums and indentation. ToJson walks a record through its Visit
 * method, while the last test drives JsonWriter directly, call by call. Values JSON cannot express
 * raise an exception that names the field. A few cases read the text back to show that the reader
 * accepts it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/serialization/Json.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

using namespace serialization_tests;

namespace json_writer_tests {

// Mixes one real field with a constant and a computed value. The same Visit serves writing and
// reading, but only Total is something a reader could assign to: Version is constant and Doubled()
// is a temporary.
struct Versioned {
    static constexpr std::int32_t Version = 3;
    std::int64_t Total = 0;
    std::int64_t Doubled() const { return Total * 2; }
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("Total", Total);
        v("Doubled", Doubled());
    }
};

// The map of lists gives failures a path with both a key and an index, such as "Series.b[1]".
struct Scores {
    std::vector<Stat> Rows;
    std::map<std::string, std::vector<double>> Series;
    template <class V>
    void Visit(V& v) {
        v("Rows", Rows);
        v("Series", Series);
    }
};

}  // namespace json_writer_tests

using namespace json_writer_tests;

TEST(JsonWriterTests, MembersComeInVisitOrderWithoutWhiteSpace) {
    Stat stat{"Hp", 3};
    EXPECT_EQ(engine::ToJson(stat), R"({"Id":"Hp","Count":3})");
    Containers containers;
    containers.Stats = {{"a", 1}};
    // Legendary is listed first but written last: std::map orders by the enum's value, not by
    // insertion or by name. The value 1 comes out as 1.0, so a real number stays recognisable as
    // one. Empty collections appear as [] or {}, and empty optionals as null.
    containers.ByRarity = {{Rarity::Legendary, 1}, {Rarity::Common, 0.5}};
    EXPECT_EQ(
        engine::ToJson(containers),
        R"({"Stats":[{"Id":"a","Count":1}],"Triple":[0,0,0],"Tags":[],"Bits":[],"Limit":null,"Bonus":null,)"
        R"("ByRarity":{"Common":0.5,"Legendary":1.0},"ByName":{},"ByLevel":{}})");
}

TEST(JsonWriterTests, NumbersTakeTheirExactShortestForms) {
    struct Case {
        Numbers numbers;
        const char* expected;
    };
    // The shortest form depends on the width of the field. The float 0.1f is written 0.1, enough
    // to find the same float again; widened to a double first, it would need 0.10000000149011612.
    // Whole real numbers keep a fraction, as in 16777216.0, unless an exponent already marks them,
    // as in 1e+21.
    const Case cases[] = {
        {{true, -128, 255, -32768, 65535, -2147483647 - 1, 4294967295u,
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), 0.1f, 0.1},
         R"({"Flag":true,"I8":-128,"U8":255,"I16":-32768,"U16":65535,"I32":-2147483648,"U32":4294967295,)"
         R"("I64":-9223372036854775808,"U64":18446744073709551615,"F":0.1,"D":0.1})"},
        {{false, 0, 0, 0, 0, 0, 0, std::numeric_limits<std::int64_t>::max(), 0, -0.0f, -0.0},
         R"({"Flag":false,"I8":0,"U8":0,"I16":0,"U16":0,"I32":0,"U32":0,"I64":9223372036854775807,"U64":0,)"
         R"("F":-0.0,"D":-0.0})"},
        {{false, 0, 0, 0, 0, 0, 0, 0, 0, 1e10f, 1e21},
         R"({"Flag":false,"I8":0,"U8":0,"I16":0,"U16":0,"I32":0,"U32":0,"I64":0,"U64":0,"F":1e+10,"D":1e+21})"},
        {{false, 0, 0, 0, 0, 0, 0, 0, 0, 3.4028235e38f, 5e-324},
         R"({"Flag":false,"I8":0,"U8":0,"I16":0,"U16":0,"I32":0,"U32":0,"I64":0,"U64":0,"F":3.4028235e+38,"D":5e-324})"},
        {{false, 0, 0, 0, 0, 0, 0, 0, 0, 16777216.0f, 0.30000000000000004},
         R"({"Flag":false,"I8":0,"U8":0,"I16":0,"U16":0,"I32":0,"U32":0,"I64":0,"U64":0,"F":16777216.0,)"
         R"("D":0.30000000000000004})"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ToJson(c.numbers), c.expected);
}

TEST(JsonWriterTests, NanAndInfinitiesAreRefusedNamingTheField) {
    struct Case {
        double value;
        const char* message;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "Series.b[1]: NaN cannot be written as JSON"},
        {std::numeric_limits<double>::infinity(), "Series.b[1]: infinity cannot be written as JSON"},
        {-std::numeric_limits<double>::infinity(), "Series.b[1]: -infinity cannot be written as JSON"},
    };
    for (const Case& c : cases) {
        Scores scores;
        // Valid values come before the bad one, under "a" and at b[0], so the path must point to
        // the exact element and not just to the map.
        scores.Series = {{"a", {1}}, {"b", {2, c.value}}};
        try {
            engine::ToJson(scores);
            ADD_FAILURE() << "expected a JsonWriteException for " << c.message;
        } catch (const engine::JsonWriteException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    Numbers numbers;
    numbers.F = std::numeric_limits<float>::quiet_NaN();
    // A float field is refused like a double; only the exception's type is checked here.
    EXPECT_THROW(engine::ToJson(numbers), engine::JsonWriteException);
}

TEST(JsonWriterTests, StringsAreEscapedAndKeepTheirUtf8) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Every byte that is not part of valid UTF-8 becomes its own U+FFFD, EF BF BD: the cut E4 B8
    // gives two of them, the surrogate ED A0 80 three. Valid characters outside ASCII and the
    // slash are written as they are. The length 19 keeps the text with the NUL from ending after
    // "nul ".
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"quote \" backslash \\ slash /", R"("quote \" backslash \\ slash /")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("nul \0 bell \x07 unit \x1f", 19), R"("nul \u0000 bell \u0007 unit \u001f")"},
        {"Grüße, 世界, 🎮", "\"Grüße, 世界, 🎮\""},
        {"bad \xFF lead, cut \xE4\xB8, overlong \xC0\xAF, surrogate \xED\xA0\x80",
         "\"bad \xEF\xBF\xBD lead, cut \xEF\xBF\xBD\xEF\xBF\xBD, overlong \xEF\xBF\xBD\xEF\xBF\xBD, "
         "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        std::string text = engine::ToJson(c.text);
        EXPECT_EQ(text, c.expected);
        // Replaced bytes cannot come back, so the table asks only that the text be readable.
        // Equality is checked below with a string that was valid from the start.
        EXPECT_NO_THROW(engine::FromJson<std::string>(text)) << text;
    }
    std::string valid = "Grüße \"\\\n\x01 🎮";
    EXPECT_EQ(engine::FromJson<std::string>(engine::ToJson(valid)), valid);
}

TEST(JsonWriterTests, ConstantsAndComputedFieldsAreWrittenButNotRead) {
    Versioned record;
    record.Total = 21;
    EXPECT_EQ(engine::ToJson(record), R"({"Version":3,"Total":21,"Doubled":42})");
    // The text disagrees with the constant and the computed value on purpose. Both members are
    // passed over without an error, and Total alone is taken.
    Versioned read = engine::FromJson<Versioned>(R"({"Version":1,"Total":5,"Doubled":0})");
    EXPECT_EQ(read.Total, 5);
}

TEST(JsonWriterTests, EnumsAreIntegersUnlessNamesAreAsked) {
    Placement placement;
    placement.Kind = Rarity::Legendary;
    placement.Where = Slot::Weapon;
    std::string integers = engine::ToJson(placement);
    EXPECT_NE(integers.find(R"("Kind":5,"Where":2)"), std::string::npos) << integers;
    std::string names = engine::ToJson(placement, {.enumsAsNames = true});
    // Slot declares no names and stays a number.
    EXPECT_NE(names.find(R"("Kind":"Legendary","Where":2)"), std::string::npos) << names;
    // A value without a name falls back to its number even when names are asked for, so nothing is
    // lost or refused.
    placement.Kind = static_cast<Rarity>(42);
    EXPECT_NE(engine::ToJson(placement, {.enumsAsNames = true}).find(R"("Kind":42)"), std::string::npos);
}

TEST(JsonWriterTests, GlmValuesAreObjectsOfTheirComponents) {
    // The quaternion's initializer starts with w, so {1, 0, 0, 0} is w = 1, whereas the text lists
    // x, y, z and then w. Cell has integer components and is written without a fraction.
    Placement placement{{1, 2.5f, -3}, {0, 1}, {4, -5}, {1, 0, 0, 0}, Rarity::Common, Slot::Head};
    EXPECT_EQ(engine::ToJson(placement),
              R"({"Position":{"x":1.0,"y":2.5,"z":-3.0},"Size":{"x":0.0,"y":1.0},"Cell":{"x":4,"y":-5},)"
              R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Kind":0,"Where":0})");
}

TEST(JsonWriterTests, IndentationPutsEachMemberOnItsOwnLine) {
    Scores scores;
    scores.Rows = {{"a", 1}};
    // The empty list under "s" stays on one line as [], with no break between its brackets.
    scores.Series = {{"s", {}}};
    EXPECT_EQ(engine::ToJson(scores, {.indent = 2}),
              "{\n"
              "  \"Rows\": [\n"
              "    {\n"
              "      \"Id\": \"a\",\n"
              "      \"Count\": 1\n"
              "    }\n"
              "  ],\n"
              "  \"Series\": {\n"
              "    \"s\": []\n"
              "  }\n"
              "}");
}

TEST(JsonWriterTests, TheBuilderWritesDocumentsByHand) {
    // The caller supplies the structure: a Key before each value in an object, and an End for each
    // Begin. The writer adds the commas itself, and whole records can be placed among values
    // written by hand.
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("name");
    writer.WriteString("Root");
    writer.Key("children");
    writer.BeginArray();
    writer.Write(Stat{"x", 1});
    writer.WriteNull();
    writer.EndArray();
    writer.Key("scale");
    writer.Write(glm::vec2(1, 2));
    writer.EndObject();
    EXPECT_EQ(writer.Take(),
              R"({"name":"Root","children":[{"Id":"x","Count":1},null],"scale":{"x":1.0,"y":2.0}})");
    // Take hands over the text and leaves the writer empty, so it can start a second document
    // without anything of the first in it.
    EXPECT_TRUE(writer.Text().empty());
    writer.Write(std::vector<int>{1, 2});
    EXPECT_EQ(writer.Text(), "[1,2]");
}
