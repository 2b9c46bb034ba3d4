/*
 * Exercises the reading of parsed JSON by hand: a JsonDocument owns the parsed text, and the
 * JsonValue views handed out by Root, Get and the ranges look into it. The tests cover order of
 * members, conversion of numbers, the path each view can report, and the exceptions raised by a
 * wrong access. They also check that views survive a move of their document, and that nesting is
 * limited.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonValue.h"

TEST(JsonValueTests, ObjectsKeepTheirMemberOrderAndArraysTheirElements) {
    auto document = engine::JsonDocument::Parse(R"({"z":1,"a":[true,null,"s",{"k":-2}],"m":{}})", "Doc.json");
    engine::JsonValue root = document.Root();
    ASSERT_TRUE(root.IsObject());
    // The keys are views without characters of their own, so the document has to stay alive while
    // they are compared.
    std::vector<std::string_view> keys;
    for (auto [key, value] : root.Members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"z", "a", "m"}));
    engine::JsonValue array = root.Get("a");
    ASSERT_EQ(array.Size(), 4u);
    std::vector<engine::JsonType> types;
    for (engine::JsonValue element : array.Elements()) types.push_back(element.Type());
    EXPECT_EQ(types, (std::vector<engine::JsonType>{engine::JsonType::Boolean, engine::JsonType::Null,
                                                    engine::JsonType::String, engine::JsonType::Object}));
    EXPECT_TRUE(array[0].AsBool());
    EXPECT_EQ(array[2].AsString(), "s");
    EXPECT_EQ(array[3].Get("k").AsInt64(), -2);
    EXPECT_EQ(array[3].Get("k").Path(), "a[3].k");
    EXPECT_EQ(root.Get("m").Size(), 0u);
    EXPECT_FALSE(root.Find("missing").has_value());
    // Asking an array for a member is harmless with Find and Members, which give nothing and an
    // empty range. Get throws in the same situation.
    EXPECT_FALSE(array.Find("z").has_value());
    EXPECT_TRUE(root.Members().begin() != root.Members().end());
    EXPECT_TRUE(array.Members().begin() == array.Members().end());
    EXPECT_TRUE(engine::JsonValue().IsNull());
}

TEST(JsonValueTests, NumbersReadAsSignedUnsignedOrReal) {
    auto document = engine::JsonDocument::Parse(
        "[9223372036854775807,-9223372036854775808,18446744073709551615,0.1,-0,1e2,-0.0]");
    engine::JsonValue n = document.Root();
    EXPECT_EQ(n[0].AsInt64(), 9223372036854775807);
    // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal,
    // which the minus sign would only apply to afterwards.
    EXPECT_EQ(n[1].AsInt64(), -9223372036854775807 - 1);
    EXPECT_EQ(n[2].AsUInt64(), 18446744073709551615u);
    // Conversions check the range instead of wrapping: 2^64 - 1 is too large for signed, and a
    // negative number has no unsigned form.
    EXPECT_THROW(n[2].AsInt64(), engine::JsonMappingException);
    EXPECT_THROW(n[1].AsUInt64(), engine::JsonMappingException);
    EXPECT_TRUE(n[0].IsInteger());
    EXPECT_FALSE(n[3].IsInteger());
    EXPECT_EQ(n[3].AsDouble(), 0.1);
    EXPECT_EQ(n[3].AsFloat(), 0.1f);
    EXPECT_EQ(n[4].AsInt64(), 0);
    // The text 1e2 is a real number with a whole value, so it can be read as an integer.
    EXPECT_EQ(n[5].AsInt64(), 100);
    // The text -0.0 keeps its sign as a double, while -0 above reads as the integer 0.
    EXPECT_TRUE(std::signbit(n[6].AsDouble()));
    EXPECT_DOUBLE_EQ(n[2].AsDouble(), 18446744073709551615.0);
}

TEST(JsonValueTests, AccessOfTheWrongKindNamesTheDocumentAndPath) {
    auto document = engine::JsonDocument::Parse(R"({"list":[{"name":1}]})", "Manifest.json");
    engine::JsonValue name = document.Root().Get("list")[0].Get("name");
    struct Case {
        // Each access is wrapped in a function so that it runs inside the try block below and not
        // while the table is built. The lambdas refer to the document and the view, which outlive
        // the table.
        std::function<void()> access;
        const char* message;
    };
    // An index past the end is reported at the array, "list", with the index in the text. At the
    // root there is no path to print, as with "other".
    const Case cases[] = {
        {[&] { name.AsString(); }, "Manifest.json: list[0].name: expected a string, got 1"},
        {[&] { document.Root().Get("list")[1]; }, "Manifest.json: list: no element 1 in an array of 1"},
        {[&] { document.Root().Get("other"); }, "Manifest.json: missing member \"other\""},
        {[&] { document.Root().Get("list").Get("x"); },
         "Manifest.json: list: expected an object, got an array"},
        {[&] { document.Root().AsBool(); }, "Manifest.json: expected a boolean, got an object"},
    };
    for (const Case& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << c.message;
        } catch (const engine::JsonMappingException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(JsonValueTests, ViewsStayValidWhenTheDocumentMoves) {
    auto document = engine::JsonDocument::Parse(R"({"a":"text"})");
    // The view is taken before the move and read after it, so the parsed data must not change its
    // place when the document changes owner.
    engine::JsonValue a = document.Root().Get("a");
    engine::JsonDocument moved = std::move(document);
    EXPECT_EQ(a.AsString(), "text");
    EXPECT_EQ(moved.Name(), "JSON text");
}

TEST(JsonValueTests, StringsAreUnescaped) {
    auto document = engine::JsonDocument::Parse(R"(["a\"b\\c\n\u00e9\ud83c\udfae\u0000"])");
    // The length 13 is given because the text ends in a NUL: six single bytes, two for U+00E9,
    // four for U+1F3AE joined from its surrogate pair, and the NUL.
    EXPECT_EQ(document.Root()[0].AsString(), std::string_view("a\"b\\c\n\xC3\xA9\xF0\x9F\x8E\xAE\0", 13));
}

TEST(JsonValueTests, NestingBeyondTheLimitIsRefusedInsteadOfExhaustingTheStack) {
    std::string deep(engine::JsonDocument::MaxDepth, '[');
    deep += std::string(engine::JsonDocument::MaxDepth, ']');
    EXPECT_NO_THROW(engine::JsonDocument::Parse(deep));
    // One more pair of brackets makes 513 levels. The text is otherwise valid, so only the depth
    // can be refused.
    std::string deeper = "[" + deep + "]";
    try {
        engine::JsonDocument::Parse(deeper, "Deep.json");
        ADD_FAILURE();
    } catch (const engine::JsonParseException& error) {
        EXPECT_STREQ(error.what(), "Deep.json: not valid JSON: nested deeper than 512 levels");
    }
}
