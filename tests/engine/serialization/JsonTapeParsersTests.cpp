/*
 * Holds two parsers against each other, both filling a JsonTape from the same text: where both
 * accept it, the tapes must be the same, and text the library refuses must be refused by the
 * direct parser too. The direct parser answers with a bare false, which covers broken text as well
 * as valid forms it leaves to the library. So the last tests go through JsonDocument::Parse as
 * well, to check that such forms are still read and that errors carry the library's message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonTapeParsers.h"

namespace {

using engine::detail::JsonTape;

// The text is a std::string because some cases contain a NUL byte, at which a C string would end.
// The name identifies the failing case in the trace.
struct ParseCase {
    const char* name;
    std::string text;
};

}  // namespace

// No expected tape is spelled out; the library's result is the reference. A new kind of value
// needs only another row.
TEST(JsonTapeParsersTests, TheDirectParserBuildsTheLibrarysTapeForEveryKindOfValue) {
    // Numbers stand on both sides of each change of form: 9223372036854775807 is the last signed
    // 64-bit integer, 18446744073709551615 the last unsigned one, and 18446744073709551616 is past
    // both. Digit counts alone do not decide: 9999999999999999999 has 19 digits and fits only
    // unsigned. In UTF-8, ED 9F BF is U+D7FF, the last code point before the surrogates, and F4 8F
    // BF BF is U+10FFFF, the very last. Numbers that end the text have no bracket or comma to stop
    // the digit scan.
    const std::vector<ParseCase> cases = {
        {"scalars at the top", "true"},
        {"null", " null "},
        {"nesting", R"({"a":[1,[2,{"b":{}}],[]],"c":{"d":[{}]},"e":"f"})"},
        {"empty containers", "[{},[],{\"x\":[]}]"},
        {"whitespace everywhere", " \t\r\n{ \"a\" : [ 1 , 2 ] ,\n\"b\":false } \n"},
        {"repeated keys", R"({"k":1,"k":2})"},
        {"integers at the limits",
         "[0,-0,9223372036854775807,9223372036854775808,18446744073709551615,-9223372036854775808]"},
        {"integers past 64 bits", "[18446744073709551616,-9223372036854775809,123456789012345678901234]"},
        {"reals", "[0.1,-0.0,1e2,1E+2,2.5e-3,-1.7976931348623157e308,4.9e-324,0.30000000000000004]"},
        {"escapes", R"(["a\"b\\c\/d\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83c\udfae\u0000\uFFFF"])"},
        {"UTF-8 of every length",
         "[\"\xc3\xa9\", \"\xe2\x82\xac\", \"\xf0\x9f\x8e\xae\", \"\xed\x9f\xbf\", "
         "\"\xf4\x8f\xbf\xbf\", \"\x7f\"]"},
        {"keys with escapes and UTF-8", "{\"\\n\xc3\xa9\":1,\"\":2}"},
        {"a record as saves hold it",
         R"({"Items":[{"Id":"Item_1_Res","Count":1000003,"Level":1,"IsNew":false,"Received":"2024-05-06T10:01:30.0000000Z"}],"Counters":{"Counter0":0}})"},
        {"integers of 19 and 20 digits",
         "[9999999999999999999,10000000000000000000,12345678901234567890,-999999999999999999,"
         "-1000000000000000000]"},
        {"a number ending the text", "-12.5e3"},
        {"an integer ending the text", "1234567"},
        {"escaped texts among plain ones",
         R"({"a\nb":"x\ty","plain":"p","c":"\u00e9\"","d":["q\\","r",{"\/":"s"}],"e":"\u0000"})"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        JsonTape direct, library;
        std::string error;
        // Both parses are asserted before the comparison, since a tape left by a failed parse says
        // nothing about equality.
        ASSERT_TRUE(engine::detail::ParseTapeWithLibrary(c.text, library, error)) << error;
        ASSERT_TRUE(engine::detail::ParseTapeDirect(c.text, direct));
        EXPECT_TRUE(engine::detail::SameTape(direct, library));
    }
}

// Strings are scanned many bytes at a time: a byte that ends or interrupts the plain run is found
// wherever it falls in a block, and so is the end of the text.
TEST(JsonTapeParsersTests, StringsReadTheSameWhereverTheirSpecialBytesFall) {
    // Escapes, characters of two to four bytes, and two single bytes that need no treatment: 7F is
    // allowed unescaped in JSON, unlike the control characters below 20.
    const std::vector<std::string> specials = {
        "\\\"", "\\n", "\\u20ac", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8e\xae", "\x7f", "~"};
    // Each special text is placed at every offset from 0 to the length, so with lengths up to 40
    // it also falls before, on and after offsets 16 and 32.
    for (std::size_t length = 0; length <= 40; ++length) {
        for (const std::string& special : specials) {
            for (std::size_t at = 0; at <= length; ++at) {
                std::string plain(length, 'a');
                // With length 2, offset 1 and special "~" this gives {"a~a":["aa","a~"]}: the
                // special text inside a key, a plain run with nothing in it, and the special text
                // right before a closing quote.
                const std::string text = "{\"" + plain.substr(0, at) + special + plain.substr(at) + "\":[\"" +
                                         plain + "\"," + "\"" + plain.substr(at) + special + "\"]}";
                SCOPED_TRACE(text);
                JsonTape direct, library;
                std::string error;
                ASSERT_TRUE(engine::detail::ParseTapeWithLibrary(text, library, error)) << error;
                ASSERT_TRUE(engine::detail::ParseTapeDirect(text, direct));
                ASSERT_TRUE(engine::detail::SameTape(direct, library));
            }
        }
    }
}

TEST(JsonTapeParsersTests, BrokenStringsAreRefusedWhereverTheyBreak) {
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string plain(length, 'b');
        for (std::size_t at = 0; at <= length; ++at) {
            // A raw tab and a raw NUL are control characters that must be escaped. C3 opens a
            // two-byte character, but a "b" or the closing quote follows. \q is no JSON escape.
            // The NUL is added as a string of length 1, because the literal "\0" would add
            // nothing.
            const std::vector<std::string> broken = {
                "[\"" + plain.substr(0, at) + '\t' + plain.substr(at) + "\"]",
                "[\"" + plain.substr(0, at) + std::string(1, '\0') + plain.substr(at) + "\"]",
                "[\"" + plain.substr(0, at) + "\xc3" + plain.substr(at) + "\"]",
                "[\"" + plain.substr(0, at) + "\\q" + plain.substr(at) + "\"]",
            };
            for (const std::string& text : broken) {
                // The text may hold NUL bytes and broken UTF-8, so it is put into printable form
                // for the trace.
                SCOPED_TRACE(testing::PrintToString(text));
                JsonTape direct, library;
                std::string error;
                EXPECT_FALSE(engine::detail::ParseTapeWithLibrary(text, library, error));
                EXPECT_FALSE(engine::detail::ParseTapeDirect(text, direct));
            }
        }
        // Cut before its closing quote, or with the quote escaped.
        for (const std::string& text : {"\"" + plain, "[\"" + plain, "{\"" + plain, "\"" + plain + "\\\""}) {
            // At length 0 the texts are a lone quote, the same after a bracket or a brace, and a
            // quote followed by an escaped quote, which must not count as the end.
            SCOPED_TRACE(text);
            JsonTape direct, library;
            std::string error;
            EXPECT_FALSE(engine::detail::ParseTapeWithLibrary(text, library, error));
            EXPECT_FALSE(engine::detail::ParseTapeDirect(text, direct));
        }
    }
}

TEST(JsonTapeParsersTests, TheDirectParserRefusesWhatTheLibraryRefuses) {
    // C0 80 spells U+0000 in two bytes where one is enough, ED A0 80 would be the surrogate
    // U+D800, and F4 90 80 80 lies one past U+10FFFF. The two NUL cases pass their length, 7,
    // explicitly: without it the first would shrink to "[1," and merely repeat the case of a text
    // cut after a comma.
    const std::vector<ParseCase> cases = {
        {"empty text", ""},
        {"only space", "  "},
        {"two values", "1 2"},
        {"trailing text", "{} x"},
        {"trailing comma in an array", "[1,]"},
        {"trailing comma in an object", R"({"a":1,})"},
        {"missing colon", R"({"a" 1})"},
        {"key not a string", "{a:1}"},
        {"unclosed array", "[1,2"},
        {"unclosed object", R"({"a":1)"},
        {"mismatched close", "[1}"},
        {"leading zero", "01"},
        {"plus sign", "+1"},
        {"bare fraction", ".5"},
        {"fraction without digits", "1."},
        {"exponent without digits", "1e+"},
        {"minus alone", "-"},
        {"cut literal", "tru"},
        {"wrong literal", "nul1"},
        {"unterminated string", "\"abc"},
        {"control character in a string", "\"a\tb\""},
        {"unknown escape", R"("\x")"},
        {"short unicode escape", R"("\u12")"},
        {"lone low surrogate", R"("\udc00")"},
        {"high surrogate without its pair", R"("\ud83cx")"},
        {"high surrogate with a second high", R"("\ud83c\ud83c")"},
        {"overlong UTF-8", "\"\xc0\x80\""},
        {"UTF-8 surrogate", "\"\xed\xa0\x80\""},
        {"UTF-8 past U+10FFFF", "\"\xf4\x90\x80\x80\""},
        {"cut UTF-8", "\"\xe2\x82\""},
        {"stray continuation byte", "\"\x80\""},
        {"comment", "[1 /* no */]"},
        {"number beyond double's range", "[1e400]"},
        {"negative number beyond double's range", "-1e400"},
        {"a NUL between values", std::string("[1,\0 2]", 7)},
        {"a NUL before a value", std::string("{\"a\":\0}", 7)},
        {"cut after a comma", "[1,"},
        {"cut after a colon", "{\"a\":"},
        {"cut in an exponent", "[1e"},
        {"cut after a minus", "[-"},
        {"cut in a fraction", "2."},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        JsonTape direct, library;
        std::string error;
        // The wording of the error is not compared here; what counts is that neither parser
        // accepts the text.
        EXPECT_FALSE(engine::detail::ParseTapeWithLibrary(c.text, library, error));
        EXPECT_FALSE(engine::detail::ParseTapeDirect(c.text, direct));
    }
}

TEST(JsonTapeParsersTests, RareFormsAreLeftToTheLibraryAndStillParse) {
    // A byte order mark, and numbers below double's smallest.
    for (const std::string text : {"\xef\xbb\xbf[1]", "[1e-400]", "[-2.5e-999]"}) {
        SCOPED_TRACE(text);
        JsonTape direct;
        // False does not mean broken here: the same text goes through JsonDocument::Parse next and
        // must yield an array of one element. The element's value is left unchecked.
        EXPECT_FALSE(engine::detail::ParseTapeDirect(text, direct));
        const auto document = engine::JsonDocument::Parse(text);
        EXPECT_EQ(document.Root().Size(), 1u);
    }
}

TEST(JsonTapeParsersTests, NestingPastTheLimitIsLeftToTheLibrary) {
    // Which refuses it with the depth in its message.
    const std::string deeper(engine::JsonDocument::MaxDepth + 1, '[');
    JsonTape direct;
    // The closing brackets match the opening ones, so depth is the only ground for refusal.
    EXPECT_FALSE(engine::detail::ParseTapeDirect(deeper + std::string(deeper.size(), ']'), direct));
    // At the limit both build the same tape, past the direct parser's first room for nodes.
    const std::string deepest(engine::JsonDocument::MaxDepth, '[');
    const std::string text = deepest + std::string(deepest.size(), ']');
    // The limit itself is allowed: exactly MaxDepth arrays inside one another must still parse
    // directly.
    JsonTape tape, library;
    std::string error;
    ASSERT_TRUE(engine::detail::ParseTapeDirect(text, tape));
    ASSERT_TRUE(engine::detail::ParseTapeWithLibrary(text, library, error)) << error;
    EXPECT_TRUE(engine::detail::SameTape(tape, library));
}

TEST(JsonTapeParsersTests, BrokenTextKeepsTheLibrarysMessage) {
    const std::string text = "{\"a\":tru}";
    JsonTape tape;
    std::string error;
    // The library runs first to supply the message that Parse has to repeat behind the document
    // name.
    ASSERT_FALSE(engine::detail::ParseTapeWithLibrary(text, tape, error));
    try {
        engine::JsonDocument::Parse(text, "Save.json");
        FAIL() << "parsed";
    } catch (const engine::JsonParseException& thrown) {
        EXPECT_EQ(std::string(thrown.what()), "Save.json: not valid JSON: " + error);
        // Makes sure the repeated message is a real one, since two empty messages would also have
        // matched. The column is left open.
        EXPECT_TRUE(error.starts_with("parse error at line 1, column ")) << error;
    }
}
