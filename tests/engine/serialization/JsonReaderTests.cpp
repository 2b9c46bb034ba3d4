/*
 * Checks how engine::ReadJson and FromJson turn text into records, mostly through their failures:
 * a wrong value must raise an exception whose message gives the document name and the path to the
 * member. Tables of small texts run through the records of this test suite, each paired with the
 * expected message or fields. The remaining tests fix which of several repeated members wins, what
 * null and present collections do to old contents, and what the optional report collects. Parse
 * errors and mapping errors are separate exception types and are caught separately here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

using namespace serialization_tests;

namespace json_reader_tests {

// Puts lists, containers, number limits and a placement under one root, so a single type can yield
// paths of many shapes. The strings passed in Visit are the names that appear in those paths, as
// in "Bag.Stats[0].Id"; renaming one changes the expected messages.
struct Inventory {
    std::vector<Stat> Items;
    Containers Bag;
    Numbers Limits;
    Placement Spot;
    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("Bag", Bag);
        v("Limits", Limits);
        v("Spot", Spot);
    }
};

// Returns a string and not the pointer from what(), because the exception dies at the end of the
// handler. A text that is read without trouble gives "no error", which matches no expected message
// and so fails the case. Other exception types are not turned into text here.
std::string MappingError(std::string_view text) {
    try {
        Inventory inventory;
        engine::ReadJson(text, inventory, {.documentName = "Save.json"});
    } catch (const engine::JsonMappingException& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace json_reader_tests

using namespace json_reader_tests;

TEST(JsonReaderTests, AMismatchNamesTheDocumentAndThePath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The three empty records before the bad one are accepted, so the first path carries index 3.
    // Range cases sit just outside the type: 128 for I8, 256 for a one-byte enum, 4294967296 for
    // U32. Names are matched with case, so "common" is refused. With an error at the root there is
    // no path, and the message follows the document name directly.
    const Case cases[] = {
        {R"({"Items":[{},{},{},{"Count":"7"}]})",
         "Save.json: Items[3].Count: expected an integer, got a string"},
        {R"({"Items":{"Count":1}})", "Save.json: Items: expected an array, got an object"},
        {R"({"Items":[3]})", "Save.json: Items[0]: expected an object, got 3"},
        {R"({"Bag":{"Stats":[{"Id":5}]}})", "Save.json: Bag.Stats[0].Id: expected a string, got 5"},
        {R"({"Bag":{"ByRarity":{"Common":1,"Mythic":2}}})",
         "Save.json: Bag.ByRarity.Mythic: the key \"Mythic\" is not a member of serialization_tests::Rarity"},
        {R"({"Bag":{"ByRarity":{"common":1}}})",
         "Save.json: Bag.ByRarity.common: the key \"common\" is not a member of serialization_tests::Rarity"},
        {R"({"Bag":{"ByLevel":{"1x":[]}}})", "Save.json: Bag.ByLevel.1x: the key \"1x\" is not an integer"},
        {R"({"Bag":{"ByLevel":{"2":[1]}}})", "Save.json: Bag.ByLevel.2[0]: expected a string, got 1"},
        {R"({"Bag":{"Triple":[1,2]}})", "Save.json: Bag.Triple: expected an array of 3 elements, got 2"},
        {R"({"Bag":{"Limit":true}})", "Save.json: Bag.Limit: expected an integer, got true"},
        {R"({"Bag":{"Tags":[null]}})", "Save.json: Bag.Tags[0]: expected a string, got null"},
        {R"({"Limits":{"I8":128}})", "Save.json: Limits.I8: expected an integer from -128 to 127, got 128"},
        {R"({"Limits":{"U8":-1}})", "Save.json: Limits.U8: expected an integer from 0 to 255, got -1"},
        {R"({"Limits":{"U32":4294967296}})",
         "Save.json: Limits.U32: expected an integer from 0 to 4294967295, got 4294967296"},
        {R"({"Limits":{"I64":9223372036854775808}})",
         "Save.json: Limits.I64: expected an integer from -9223372036854775808 to 9223372036854775807, got "
         "9223372036854775808"},
        {R"({"Limits":{"I32":1.5}})", "Save.json: Limits.I32: expected an integer, got 1.5"},
        {R"({"Limits":{"F":1e39}})", "Save.json: Limits.F: the number 1e39 is out of range for a float"},
        {R"({"Limits":{"Flag":0}})", "Save.json: Limits.Flag: expected a boolean, got 0"},
        {R"({"Spot":{"Kind":"Huge"}})",
         "Save.json: Spot.Kind: \"Huge\" is not a member of serialization_tests::Rarity"},
        {R"({"Spot":{"Where":"Body"}})", "Save.json: Spot.Where: expected an integer, got a string"},
        {R"({"Spot":{"Where":256}})", "Save.json: Spot.Where: expected an integer from 0 to 255, got 256"},
        {R"({"Spot":{"Position":[1,2,3]}})", "Save.json: Spot.Position: expected an object, got an array"},
        {R"({"Spot":{"Rotation":{"w":"1"}}})", "Save.json: Spot.Rotation.w: expected a number, got a string"},
        {R"([])", "Save.json: expected an object, got an array"},
    };
    for (const Case& c : cases) EXPECT_EQ(MappingError(c.json), c.message) << c.json;
}

// Each field is looked up from the member after the last one found, then from the first: of repeated
// members, the next one in the text wins.
TEST(JsonReaderTests, MembersAreFoundInAnyOrderAndRepeatedOnesFromTheLastFound) {
    struct Case {
        const char* text;
        std::string id;
        std::int32_t count;
    };
    // Id is looked up before Count. In {"Count":1,"Id":"a","Count":2} Id is found second, the
    // search for Count goes on from the third member and gets 2. In {"Count":1,"Id":"a","Id":"b"}
    // nothing after "a" fits, so the search wraps round to the first member and gets 1. "Ids" and
    // "Counts" show that a shared beginning is not a match.
    const Case cases[] = {
        {R"({"Id":"a","Count":1})", "a", 1},
        {R"({"Count":1,"Id":"a"})", "a", 1},
        {R"({"Id":"a","Id":"b","Count":1})", "a", 1},
        {R"({"Count":1,"Id":"a","Count":2})", "a", 2},
        {R"({"Count":1,"Id":"a","Id":"b"})", "a", 1},
        {R"({"Ids":"x","I":"y","Id":"a","Counts":5,"Count":3})", "a", 3},
        // A member of the expected one's length but another name stands where the next is looked for.
        {R"({"Ix":"x","Id":"a","Count":1})", "a", 1},
        {R"({"Id":"a","Cxunt":7,"Count":2})", "a", 2},
        {R"({"":"x","Count":4})", "default", 4},
        {R"({})", "default", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The starting values are visible in the result when a member is absent: {} must leave
        // "default" and 0 untouched.
        Stat stat{"default", 0};
        engine::ReadJson(c.text, stat);
        EXPECT_EQ(stat.Id, c.id);
        EXPECT_EQ(stat.Count, c.count);
    }
}

// A number written with a fraction or exponent is accepted for an integer field when its value is
// whole: 1e3 gives 1000, while 1.5 is refused in the table above. The U64 text goes to the nearest
// double, 2^64 - 2048, which still fits the field.
TEST(JsonReaderTests, IntegralRealNumbersAndNamedEnumsAreAccepted) {
    Inventory inventory = engine::FromJson<Inventory>(
        R"({"Limits":{"I32":1e3,"I64":-2.0,"U64":1.8446744073709550e19},"Spot":{"Kind":"Epic","Where":1}})");
    EXPECT_EQ(inventory.Limits.I32, 1000);
    EXPECT_EQ(inventory.Limits.I64, -2);
    EXPECT_EQ(inventory.Limits.U64, 18446744073709549568u);
    EXPECT_EQ(inventory.Spot.Kind, Rarity::Epic);
    EXPECT_EQ(inventory.Spot.Where, Slot::Body);
}

// The bag is filled first, so that leftovers would show. The new list has one element whose Count
// is 0, not the 1 of the old first element: elements are made afresh instead of being merged by
// position. The Rare key must likewise be gone from the map.
TEST(JsonReaderTests, NullEmptiesOptionalsAndPresentCollectionsReplaceTheirContents) {
    Containers bag;
    bag.Limit = 5;
    bag.Bonus = Stat{"x", 1};
    bag.Stats = {{"old", 1}, {"older", 2}};
    bag.ByRarity = {{Rarity::Rare, 1}};
    engine::ReadJson(R"({"Limit":null,"Bonus":null,"Stats":[{"Id":"new"}],"ByRarity":{"Epic":2}})", bag);
    EXPECT_FALSE(bag.Limit.has_value());
    EXPECT_FALSE(bag.Bonus.has_value());
    ASSERT_EQ(bag.Stats.size(), 1u);
    EXPECT_EQ(bag.Stats[0], (Stat{"new", 0}));
    EXPECT_EQ(bag.ByRarity, (std::map<Rarity, double>{{Rarity::Epic, 2}}));
}

// The texts fail before any field is considered: 1e400 is refused as a number although the root
// record has no member D. Only the first 29 characters are compared, the length of the prefix up
// to the space after "JSON:", which leaves the rest of the wording open.
TEST(JsonReaderTests, TextThatIsNotJsonIsAParseErrorNamingTheDocument) {
    const char* cases[] = {
        "", "{", R"({"Items":[1,]})", "tru", R"({"a":1} x)", "{\"a\":\"\xFF\"}", "NaN", R"({"D":1e400})"};
    for (const char* text : cases) {
        Inventory inventory;
        try {
            engine::ReadJson(text, inventory, {.documentName = "Broken.json"});
            ADD_FAILURE() << "no error for " << text;
        } catch (const engine::JsonParseException& error) {
            EXPECT_EQ(std::string_view(error.what()).substr(0, 29), "Broken.json: not valid JSON: ")
                << error.what();
        }
    }
}

TEST(JsonReaderTests, PathsNameEveryLevelOfNestedListsAndMaps) {
    std::map<std::string, std::vector<std::map<Rarity, int>>> nested;
    try {
        // With no options given, the message starts with the default name "JSON text". The valid
        // "Rare" entry is passed before "Bad" stops the reading at index 1 of the list under "k".
        engine::ReadJson(R"({"k":[{},{"Rare":1,"Bad":2}]})", nested);
        ADD_FAILURE();
    } catch (const engine::JsonMappingException& error) {
        EXPECT_STREQ(error.what(),
                     "JSON text: k[1].Bad: the key \"Bad\" is not a member of serialization_tests::Rarity");
    }
}

TEST(JsonReaderTests, AReportListsTheSkippedMembersWithTheirPathsAndCountsTheRootFieldsFound) {
    // The subtypes must be registered before the tagged text is read, since the first case relies
    // on "$type" to find a home for "Ticks".
    RegisterTestSubtypes();
    struct Case {
        const char* text;
        std::vector<std::string> unknown;
        std::size_t rootFieldsFound;
    };
    // A skipped member is listed once by its own path, without what lies inside it: "Unknown"
    // appears, "Unknown.A" does not. The "$type" tag is not reported either. The count concerns
    // root fields alone, so the second case still finds 2, Main and Extras, and an empty array
    // counts as found.
    const Case cases[] = {
        {R"({"Main":{"$type":"Tests.BurnEffect, Tests","Power":1,"Ticks":2},"Extras":[]})", {}, 2},
        // Without its tag the subtype's field has no home: the base type is read and "Ticks" is dropped.
        {R"({"Main":{"Power":1,"Ticks":2},"Extras":[{"Colour":1}],"Unknown":{"A":1}})",
         {"Main.Ticks", "Extras[0].Colour", "Unknown"},
         2},
        {R"({"Other":1})", {"Other"}, 0},
        {"{}", {}, 0},
    };
    for (const Case& c : cases) {
        // A new report and a new record for each case keep one text's findings out of the next.
        // The reader gets only a pointer, so the report has to outlive the call.
        engine::JsonReadReport report;
        Loadout loadout;
        engine::ReadJson(c.text, loadout, {.report = &report});
        EXPECT_EQ(report.unknownMembers, c.unknown) << c.text;
        EXPECT_EQ(report.rootFields, 4u) << c.text;
        EXPECT_EQ(report.rootFieldsFound, c.rootFieldsFound) << c.text;
    }
}
