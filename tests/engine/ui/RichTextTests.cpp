/*
 * Checks how the rich text parser turns markup into plain text plus runs, the stretches of that
 * text that share one look. Tests go through Parse(), which fills a fresh document, and often
 * through Looks(), which pairs each run with its piece of text for easy comparison. Covered are
 * nesting, malformed tags kept as text, line breaks, styles expanded from a sheet, UTF-8 decoding
 * and reading a sheet from JSON. Style sheets and missing-style reports are passed in by pointer
 * and may be null.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/detail/MissingReport.h"

using namespace engine;

namespace rich_text_tests {

// One run as the tests write it: its text and look.
struct Look {
    std::u32string text;
    // Empty when the run sets no colour, which is different from a run that is explicitly white or
    // black.
    std::optional<Color> color;
    float size = 0;
    bool underline = false;
    // An index into the document's list of links, or -1 when the run isn't part of one.
    int link = -1;
    int sprite = -1;
};

inline std::vector<Look> Looks(const RichTextDocument& document) {
    std::vector<Look> looks;
    for (const RichTextRun& run : document.runs) {
        Look look;
        // A run covers begin up to but not including end, counted in decoded characters and not in
        // UTF-8 bytes.
        look.text = document.text.substr(run.begin, run.end - run.begin);
        if (run.hasColor) look.color = run.color;
        look.size = run.size;
        look.underline = run.underline;
        look.link = run.link;
        look.sprite = run.sprite;
        looks.push_back(look);
    }
    return looks;
}

inline RichTextDocument Parse(std::string_view text, const TextStyleSheet* styles = nullptr,
                              detail::MissingReport* missing = nullptr, bool rich = true) {
    RichTextParser::Options options;
    options.richText = rich;
    options.styles = styles;
    options.missing = missing;
    RichTextDocument document;
    RichTextParser::Parse(text, options, document);
    return document;
}

}  // namespace rich_text_tests

using rich_text_tests::Looks;
using rich_text_tests::Parse;

// Each tag splits the text, giving seven runs. The sprite puts one U+FFFC character into the text
// to hold its place and has no closing tag. In the colour, the last byte is alpha: 0x80 is 128 of
// 255. The final run shows that nothing leaks past a closing tag.
TEST(RichTextTests, TagsSetColourSizeUnderlineLinkAndSprite) {
    const RichTextDocument d =
        Parse("a<color=#FF000080>b</color><size=30>c</size><u>d</u><link=\"mailto:x@y\">e</link><sprite=3>f");
    EXPECT_EQ(d.text, U"abcde\uFFFCf");
    const auto looks = Looks(d);
    ASSERT_EQ(looks.size(), 7u);
    EXPECT_FALSE(looks[0].color.has_value());
    EXPECT_EQ(looks[1].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(looks[2].size, 30);
    EXPECT_TRUE(looks[3].underline);
    EXPECT_EQ(looks[4].link, 0);
    EXPECT_EQ(d.links, std::vector<std::string>{"mailto:x@y"});
    EXPECT_EQ(looks[5].sprite, 3);
    EXPECT_EQ(looks[6].text, U"f");
    EXPECT_FALSE(looks[6].underline);
}

// Closing the inner colour brings back the outer one, so "c" is red again. The red is never
// closed, yet GREEN still takes over from it, and names match in any letter case.
TEST(RichTextTests, NamedAndShortHexColoursNestAndUnclosedTagsLastToTheEnd) {
    const RichTextDocument d = Parse("<color=red>a<color=#0000FF>b</color>c<color=GREEN>d");
    const auto looks = Looks(d);
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(looks[1].color, Color(0, 0, 1, 1));
    EXPECT_EQ(looks[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(looks[3].color, Color(0, 1, 0, 1));
}

TEST(RichTextTests, MalformedUnknownAndUnmatchedTagsStayAsPlainText) {
    const char* const cases[] = {
        "<color=#GG0000>x",  // not a colour
        "<color=#12345>x",   // five digits
        "<color>x",          // no value
        "<size=big>x",       // not a number
        "<size=-4>x",        // not a size
        "<sprite=-1>x",      // not an index
        "<bold>x",           // unknown tag
        "</color>x",         // closes nothing
        "a < b and c > d",   // not tags at all
        "<color=red",        // never closed
        "<u=1>x",            // a value where none belongs
        "<link=\"a\" b>x",   // junk after the value
    };
    for (const char* text : cases) {
        const RichTextDocument d = Parse(text);
        std::u32string expected;
        // Widening byte by byte gives the right characters only because the cases are pure ASCII.
        for (const char* c = text; *c; ++c) expected.push_back(static_cast<char32_t>(*c));
        EXPECT_EQ(d.text, expected) << text;
        for (const RichTextRun& run : d.runs) EXPECT_FALSE(run.hasColor) << text;
    }
}

TEST(RichTextTests, ClosingTagWithAValueStillClosesIt) {
    const auto looks = Looks(Parse("<color=green>OPEN</color=green> after"));
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].text, U"OPEN");
    EXPECT_FALSE(looks[1].color.has_value());
}

// The input holds a real newline, a backslash followed by the letter n, and a break tag; all three
// become the same newline character.
TEST(RichTextTests, LineBreaksFromNewlinesEscapesAndBreakTags) {
    EXPECT_EQ(Parse("a\nb\\nc<br>d").text, U"a\nb\nc\nd");
    // Plain text keeps the markup and the escape as they are.
    EXPECT_EQ(Parse("<u>a</u>\\n", nullptr, nullptr, false).text, U"<u>a</u>\\n");
}

TEST(RichTextTests, StylesExpandToTheirMarkupAndMissingOnesAreReportedOnce) {
    TextStyleSheet styles;
    styles.Set("Accent", {"<color=#FFD800><u>", "</u></color>"});
    // The same report is handed to both parses below, so the second use of the missing name is not
    // logged again.
    detail::MissingReport missing;
    std::vector<std::string> logged;
    // Keeps the expected message off the console. The switch is shared by the whole process, so it
    // is turned back on after the last parse.
    Log::SetConsoleEnabled(false);
    const auto id =
        Log::Subscribe([&](std::string_view m, std::string_view, LogType) { logged.emplace_back(m); });

    const auto looks = Looks(Parse("<style=\"Accent\">x</style>y<style=Nope>z</style>w", &styles, &missing));
    // The text "y", "z" and "w" has one look, so it forms a single run although tags stood between
    // the letters.
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].text, U"x");
    EXPECT_EQ(looks[0].color, Color::FromBytes(0xFF, 0xD8, 0x00));
    EXPECT_TRUE(looks[0].underline);
    EXPECT_EQ(looks[1].text, U"yzw");  // the missing style leaves its text as it is
    EXPECT_FALSE(looks[1].color.has_value());

    Parse("<style=Nope>again</style>", &styles, &missing);
    Log::Unsubscribe(id);
    Log::SetConsoleEnabled(true);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"Nope\""), std::string::npos);
}

// Expansion feeds the style's opening markup back to the parser, which here asks for the same
// style again. The test passes only if a depth limit ends this and the text "x" is kept.
TEST(RichTextTests, StyleThatNamesItselfStopsInsteadOfRecursingForever) {
    TextStyleSheet styles;
    styles.Set("Loop", {"<style=Loop>", "</style>"});
    const RichTextDocument d = Parse("<style=Loop>x</style>", &styles);
    // The innermost expansion that would go too deep is left as text; the text itself survives.
    EXPECT_NE(d.text.find(U'x'), std::u32string::npos);
}

TEST(RichTextTests, Utf8IsDecodedAndInvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Parse("Привет €").text, U"Привет €");
    // The literal is split because a hex escape takes in all following hex digits, and "b" would
    // be one. The bytes E2 82 begin a three-byte character that never ends; together they become
    // one replacement character, not two.
    EXPECT_EQ(Parse("a\xFF"
                    "b\xE2\x82")
                  .text,
              U"a\uFFFDb\uFFFD");
}

TEST(RichTextTests, StyleSheetIsReadFromItsDocument) {
    const TextStyleSheet sheet = TextStyleSheet::FromJson(
        R"({"sprites": "Icons", "styles": [{"name": "Red", "opening": "<color=red>", "closing": "</color>"}]})",
        "TextStyles.json");
    EXPECT_EQ(sheet.SpriteSheet(), "Icons");
    // An unknown name gives a null pointer, so this check has to stop the test before the next
    // line reads through it.
    ASSERT_NE(sheet.Find("Red"), nullptr);
    EXPECT_EQ(sheet.Find("Red")->opening, "<color=red>");
    EXPECT_EQ(sheet.Find("Blue"), nullptr);
}
