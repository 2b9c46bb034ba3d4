/*
 * Checks text from the font's metrics through parsing, line breaking and layout to the meshes and
 * glyph atlas that Text draws from. Most expected widths are computed from the font's own advances
 * and kerning, so the tests follow the font rather than fixed numbers. The fixture's helper parses
 * markup into one shared document and builds one shared layout from it, so each new call replaces
 * what the previous one returned. Later tests go through the Text component on a canvas, compare
 * reused labels with fresh ones and count allocations after a warm-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextures.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using ui_tests::UiFixture;

class TextTests : public UiFixture {
protected:
    const Font& DefaultFont() { return *Ui().Fonts().Default(); }

    // The width of a line of plain text as the font's own metrics give it.
    float Measure(std::u32string_view text, float size) {
        // Kerning belongs to a pair, so it is added between neighbours and never after the last
        // character. Metrics are in units of the font size, hence the multiplication. An empty
        // text gives 0.
        const Font& font = DefaultFont();
        float width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            width += font.Glyph(text[i]).advance * size;
            if (i + 1 < text.size()) width += font.Kerning(text[i], text[i + 1]) * size;
        }
        return width;
    }

    // Settings come by value so that the default font can be filled in without touching the
    // caller's copy. The returned reference is to the fixture's own layout: a second call rebuilds
    // that same object, so a reference kept from the first call then shows the second result.
    const TextLayout& Lay(std::string_view markup, TextLayoutSettings settings) {
        RichTextParser::Parse(markup, {}, _document);
        if (!settings.font) settings.font = &DefaultFont();
        _layout.Build(_document, settings);
        return _layout;
    }

    // Uses glyph indices as indices into the document's text, which works because the layout keeps
    // one glyph entry per character, spaces and line breaks included. The document passed must be
    // the one the layout was built from.
    static std::u32string LineText(const TextLayout& layout, const RichTextDocument& document, int line) {
        const TextLine& l = layout.Lines()[static_cast<std::size_t>(line)];
        return document.text.substr(l.firstGlyph, l.glyphCount);
    }

    // The last markup parsed by Lay; LineText needs it to turn glyph ranges back into characters.
    RichTextDocument _document;
    TextLayout _layout;
};

TEST_F(TextTests, TheShippedFontGivesRealMetrics) {
    const Font& font = DefaultFont();
    EXPECT_EQ(font.Name(), "DejaVuSans");
    EXPECT_TRUE(font.HasGlyph(U'A'));
    EXPECT_TRUE(font.HasGlyph(U'Ж'));
    EXPECT_FALSE(font.HasGlyph(U'中'));  // no CJK in this font
    EXPECT_NEAR(font.Ascent(), 0.928f, 0.01f);
    EXPECT_NEAR(font.Descent(), -0.236f, 0.01f);
    // Proportional: a W is wider than an i.
    EXPECT_GT(font.Glyph(U'W').advance, 2 * font.Glyph(U'i').advance);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextTests, LineWidthIsTheSumOfAdvancesAndKerning) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.wrap = false;
    const TextLayout& layout = Lay("AVATAR Tower", settings);
    ASSERT_EQ(layout.Lines().size(), 1u);
    EXPECT_NEAR(layout.Size().x, Measure(U"AVATAR Tower", 20), 1e-3f);
    EXPECT_NEAR(layout.Size().y, DefaultFont().LineHeight() * 20, 1e-3f);
    // Guards the test itself: if this pair had no kerning, the width check above could pass even
    // with kerning left out of the layout.
    EXPECT_NE(Measure(U"AV", 20),
              (DefaultFont().Glyph(U'A').advance + DefaultFont().Glyph(U'V').advance) * 20)
        << "the font kerns A and V";
}

TEST_F(TextTests, WrapsBetweenWordsAndInsideWordsLongerThanTheLine) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    // Halfway between the width of two words and that of three, so the third word cannot fit and
    // rounding cannot tip the result either way.
    settings.width = (Measure(U"aaa bbb", 20) + Measure(U"aaa bbb ccc", 20)) / 2;
    const TextLayout& layout = Lay("aaa bbb ccc", settings);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(LineText(layout, _document, 0), U"aaa bbb ");
    EXPECT_EQ(LineText(layout, _document, 1), U"ccc");
    EXPECT_NEAR(layout.Lines()[0].width, Measure(U"aaa bbb", 20), 1e-3f);  // trailing space left out
    // Glyphs 0 to 7 are "aaa bbb " with its trailing space, so glyph 8 is the first c, which has
    // to start at the left edge again.
    EXPECT_NEAR(layout.Glyphs()[8].origin.x, 0, 1e-4f);
    // The y axis points up, so a lower line has a smaller baseline.
    EXPECT_LT(layout.Lines()[1].baseline, layout.Lines()[0].baseline);

    // Room for four letters and no space to break at: the word is cut into abcd, efgh and ij. This
    // reuses the shared layout, so the earlier reference must not be read for the first text after
    // this point.
    settings.width = Measure(U"abcd", 20) + 0.01f;
    const TextLayout& broken = Lay("abcdefghij", settings);
    ASSERT_EQ(broken.Lines().size(), 3u);
    EXPECT_EQ(LineText(broken, _document, 2), U"ij");
}

// Words stay whole at every width around their ends: a line ends after the spaces that follow a word,
// and the word that does not fit starts the next line at its left edge.
TEST_F(TextTests, WordsStayWholeAtEveryWidthAroundTheirEnds) {
    // One text, the box width to lay it out in and the lines expected, trailing spaces included.
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // Small enough to stay within one letter, large enough to outweigh float rounding, so a width
    // can be put just above or just below an exact fit.
    const float eps = 0.01f;
    // Three words of one width, so that each width below sits at the same place in every line.
    const std::u32string three = U"abcd abcd abcd";
    // Expected when two words fit on a line. The space after the second word stays on the first
    // line even where the box has no room for it.
    const std::vector<std::u32string> two = {U"abcd abcd ", U"abcd"};
    const std::vector<std::u32string> each = {U"abcd ", U"abcd ", U"abcd"};
    // The widths step down from the whole text to a single word. At the width of "abcd abcd" plus
    // the margin two words still share a line, as the trailing space takes no room; just below it
    // each word gets its own line, although most of the second word would fit.
    const std::vector<Case> cases = {
        {three, Measure(three, 20) + eps, {three}},
        {three, Measure(three, 20) - eps, two},
        {three, Measure(U"abcd abcd abc", 20), two},
        {three, Measure(U"abcd abcd ", 20) + eps, two},
        {three, Measure(U"abcd abcd", 20) + eps, two},
        {three, Measure(U"abcd abcd", 20) - eps, each},
        {three, Measure(U"abcd a", 20) + eps, each},
        // The break falls on the first letter of the next word: a box for five letters.
        {three, Measure(U"abcd ", 20), each},
        {U"aaaa bbbb", Measure(U"aaaaa", 20), {U"aaaa ", U"bbbb"}},
        {three, Measure(U"abcd", 20) + eps, each},
        // Hyphens let a line end after them.
        {U"well-known fact", Measure(U"well-kno", 20), {U"well-", U"known ", U"fact"}},
    };
    TextLayoutSettings settings;
    settings.fontSize = 20;
    for (const Case& c : cases) {
        settings.width = c.width;
        RichTextDocument document;
        document.text = c.text;
        // The document is filled by hand instead of parsed: a single run with default style has to
        // cover the whole text, so its end is the character count.
        document.runs.push_back({});
        document.runs.back().end = static_cast<std::uint32_t>(c.text.size());
        settings.font = &DefaultFont();
        _layout.Build(document, settings);
        std::vector<std::u32string> lines;
        for (std::size_t i = 0; i < _layout.Lines().size(); ++i) {
            lines.push_back(LineText(_layout, document, static_cast<int>(i)));
            const TextLine& line = _layout.Lines()[i];
            // A space carried over to the start of a line would push its first word away from 0
            // and show up here.
            EXPECT_NEAR(_layout.Glyphs()[line.firstGlyph].origin.x, 0, 1e-4f) << "line " << i;
            // The line's width leaves out trailing spaces, so it must stay within the box even
            // when those spaces hang over. The slack is for float rounding.
            EXPECT_LE(line.width, c.width + 0.002f) << "line " << i;
        }
        EXPECT_EQ(lines, c.lines) << "width " << c.width;
    }
}

// Each language's own rules (ICU): Chinese lines end between any two characters, a Japanese line never
// starts with a full stop, Thai lines end between the words of its dictionary, and an inline sprite stays
// with the number it follows.
TEST_F(TextTests, LinesEndWhereTheLanguageLetsThem) {
    struct Case {
        const char* locale;
        std::u32string text;
        int boxes;  // the box's width in characters of the box font
        std::vector<std::u32string> lines;
    };
    // In the Japanese case five characters fit, but that would leave the full stop alone at the
    // start of the second line, so the character before it moves down too. In the Thai case eight
    // fit, yet the line ends after six, where the first word ends. In the last case "x 12" would
    // fill the four boxes exactly, but the sprite's placeholder U+FFFC must stay with the number,
    // so the break moves back to the space.
    const std::vector<Case> cases = {
        {"zh_CN", U"我们是朋友", 3, {U"我们是", U"朋友"}},
        {"ja", U"日本語です。", 5, {U"日本語で", U"す。"}},
        {"th", U"สวัสดีครับ", 8, {U"สวัสดี", U"ครับ"}},
        {"en", U"x 12\uFFFC", 4, {U"x ", U"12\uFFFC"}},
    };
    // A font of equal boxes makes widths countable in characters and needs no real glyphs for
    // these scripts, which the default font may lack.
    const auto boxes = Font::CreateBoxFont("Boxes");
    const float advance = boxes->Glyph(U'a').advance * 10;
    for (const Case& c : cases) {
        // Settings hold only a pointer to the breaker, so it has to live until Build has run.
        LineBreaker breaker(c.locale);
        TextLayoutSettings settings;
        settings.font = boxes.get();
        settings.fontSize = 10;
        // The extra hundredth lets exactly that many boxes fit despite rounding, and is far too
        // little for one more.
        settings.width = advance * static_cast<float>(c.boxes) + 0.01f;
        settings.lineBreaker = &breaker;
        RichTextDocument document;
        document.text = c.text;
        document.runs.push_back({});
        document.runs.back().end = static_cast<std::uint32_t>(c.text.size());
        _layout.Build(document, settings);
        std::vector<std::u32string> lines;
        for (std::size_t i = 0; i < _layout.Lines().size(); ++i)
            lines.push_back(LineText(_layout, document, static_cast<int>(i)));
        EXPECT_EQ(lines, c.lines) << c.locale;
    }
}

TEST_F(TextTests, TheUisLanguageChoosesTheRulesOfItsTextsAndEachNewOneIsANewVersion) {
    EXPECT_EQ(Ui().TextLocale(), "");
    EXPECT_EQ(Ui().TextBreaker().Locale(), "");
    Ui().SetTextLocale("th");
    EXPECT_EQ(Ui().TextLocale(), "th");
    EXPECT_EQ(Ui().TextBreaker().Locale(), "th");
    // Read after the first switch, so the checks below compare against a locale already in use:
    // setting it again keeps the number, a different one raises it.
    const std::uint64_t version = Ui().TextLocaleVersion();
    Ui().SetTextLocale("th");
    EXPECT_EQ(Ui().TextLocaleVersion(), version) << "the same language again changes nothing";
    Ui().SetTextLocale("ja");
    EXPECT_GT(Ui().TextLocaleVersion(), version);
    EXPECT_EQ(Ui().TextBreaker().Locale(), "ja");
}

TEST_F(TextTests, LineBreaksMakeLinesAndAnEmptyLastLineCounts) {
    TextLayoutSettings settings;
    settings.fontSize = 10;
    // The first break is a backslash followed by the letter n, as it may stand in a data file; the
    // second is a real newline character. Both end a line, and the text after the last one is an
    // empty third line.
    const TextLayout& layout = Lay("one\\ntwo\n", settings);
    ASSERT_EQ(layout.Lines().size(), 3u);
    // The empty line takes a full line height, so the block is three lines high rather than two.
    EXPECT_NEAR(layout.Size().y, 3 * DefaultFont().LineHeight() * 10, 1e-3f);
}

TEST_F(TextTests, AlignsLinesInTheBoxAndTruncatesLinesThatDoNotFit) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 500;
    settings.height = 300;
    settings.alignment = TextAnchor::MiddleRight;
    const TextLayout& layout = Lay("right", settings);
    const float width = Measure(U"right", 20);
    // Right alignment puts the spare width before the line: its start is 500 less the width of the
    // word.
    EXPECT_NEAR(layout.Lines()[0].x, 500 - width, 1e-3f);
    const float lineHeight = DefaultFont().LineHeight() * 20;
    // Positions run downwards from the box's top edge as negative y, so centring puts the top of
    // the line at minus half of the spare height.
    EXPECT_NEAR(layout.Lines()[0].top, -(300 - lineHeight) / 2, 1e-3f);

    settings.alignment = TextAnchor::UpperCenter;
    // Two lines and one unit more: the third line cannot fit and has to be dropped.
    settings.height = lineHeight * 2 + 1;
    settings.truncate = true;
    const TextLayout& truncated = Lay("1\n2\n3", settings);
    EXPECT_EQ(truncated.Lines().size(), 2u);
    EXPECT_EQ(truncated.TruncatedLines(), 1);
    // The line breaks have glyph entries too: 1, break, 2, break, 3 makes the 3 glyph number 4.
    // Truncated glyphs stay in the list and are only marked invisible, so indices still match the
    // text.
    EXPECT_FALSE(truncated.Glyphs()[4].visible);
    EXPECT_NEAR(truncated.Lines()[0].x, (500 - Measure(U"1", 20)) / 2, 1e-3f);
}

TEST_F(TextTests, SizeTagsRaiseTheirLineAndUnderlinesAndLinksGetBoxes) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    const TextLayout& layout = Lay("a<size=40>B</size>\n<u>under</u> <link=go>here</link>", settings);
    ASSERT_EQ(layout.Lines().size(), 2u);
    // The tallest run decides a line's ascent: B at 40 outweighs a at 20. The next line is back at
    // 20, so the larger size does not leak past its closing tag.
    EXPECT_NEAR(layout.Lines()[0].ascent, DefaultFont().Ascent() * 40, 1e-3f);
    EXPECT_NEAR(layout.Lines()[1].ascent, DefaultFont().Ascent() * 20, 1e-3f);
    ASSERT_EQ(layout.Underlines().size(), 1u);
    EXPECT_NEAR(layout.Underlines()[0].rect.width, Measure(U"under", 20), 1e-3f);
    ASSERT_EQ(layout.LinkBoxes().size(), 1u);
    // Result 0 is the index of the first link. The second probe keeps the same height but lies at
    // x 1, over the underlined word, and must give -1: being on the link's line is not enough.
    const Rect link = layout.LinkBoxes()[0].rect;
    EXPECT_EQ(layout.LinkAt(link.Center()), 0);
    EXPECT_EQ(layout.LinkAt({1, link.Center().y}), -1);
}

TEST_F(TextTests, TextReportsPreferredSizesAndAFitterUsesThem) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& label = Child(canvas, "Label", {200, 50});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("The quick brown fox jumps over the lazy dog");
    const float width = Measure(U"The quick brown fox jumps over the lazy dog", 20);
    // The preferred width is that of the text on one line, although the box is only 200 wide and
    // the text is wrapped in it.
    EXPECT_NEAR(text.PreferredWidth(), width, 1e-3f);
    const int lines = static_cast<int>(text.Layout().Lines().size());
    EXPECT_GE(lines, 3);  // 200 wide: several lines
    // The preferred height, in contrast, follows the lines as wrapped at the current width.
    EXPECT_NEAR(text.PreferredHeight(), lines * DefaultFont().LineHeight() * 20, 1e-3f);

    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Layout();
    EXPECT_NEAR(RectOf(label).GetRect().width, width, 1e-3f);
    // The fitter has widened the box to the whole text, so the layout must be rebuilt for the new
    // width and no longer wrap.
    EXPECT_EQ(text.Layout().Lines().size(), 1u);

    // A new text alone has to make the fitter resize the box at the next layout pass, here to
    // something narrower.
    text.SetText("Short");
    Layout();
    EXPECT_NEAR(RectOf(label).GetRect().width, Measure(U"Short", 20), 1e-3f);
}

TEST_F(TextTests, LinkIsFoundUnderAScreenPoint) {
    SceneObject& canvas = MakeCanvas();
    // The label's box starts at the screen's bottom-left corner.
    SceneObject& label = Child(canvas, "Label", {400, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("Write to <link=\"mailto:help@example.com\">us</link>.");
    Layout();
    const Rect box = text.Layout().LinkBoxes().at(0).rect;
    // Box space has y up from the top of the 100 high rectangle.
    const Vector2 onLink{box.Center().x, 100 + box.Center().y};
    EXPECT_EQ(text.FindLinkAt(onLink), "mailto:help@example.com");
    // Same height, but over the first word: no link is reported as an empty optional, not as an
    // empty string.
    EXPECT_EQ(text.FindLinkAt({2, onLink.y}), std::nullopt);
}

TEST_F(TextTests, DrawsAQuadPerVisibleGlyphFromTheGlyphAtlasInTheRunColours) {
    SceneObject& canvas = MakeCanvas();
    auto& text = Child(canvas, "Label", {400, 100}).AddComponent<Text>();
    text.SetText("ab <color=#00FF00>c</color> <u>d</u>");
    const UiMesh& mesh = text.GetMesh(1);
    // a, b, c, d and the underline; the spaces draw nothing.
    EXPECT_EQ(mesh.Indices().size(), 5u * 6u);
    ASSERT_FALSE(mesh.Segments().empty());
    const UiTextures::Texture& atlas = Ui().Textures().Get(mesh.Segments()[0].texture);
    EXPECT_EQ(atlas.width, 1024);
    // A version above zero shows that the atlas texture has been written to by the time the mesh
    // is built.
    EXPECT_GT(atlas.version, 0u);
    // The quad of c (vertices 8 to 11) is green.
    EXPECT_EQ(mesh.Vertices()[8].color, PackUiColor(Color(0, 1, 0, 1)));
    // Text outside the colour tag keeps the label's own white, so the tag's colour does not spread
    // backwards.
    EXPECT_EQ(mesh.Vertices()[0].color, PackUiColor(Color::White()));
}

TEST_F(TextTests, InlineSpritesTakeTheirSheetsSpritesAndMissingOnesAreReportedOnce) {
    SpriteSheet sheet;
    sheet.name = "Icons";
    for (int i = 0; i < 2; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Icon" + std::to_string(i);
        sprite->texture = "Icons.png";
        sprite->rect = {0, 0, 64.0f * (i + 1), 64};  // the second one twice as wide
        sheet.sprites.push_back(sprite);
    }
    // The sheet must be registered with the library and named by the style sheet before a number
    // in a sprite tag can mean anything.
    Ui().Sprites().AddSheet(sheet);
    Ui().DefaultStyleSheet().SetSpriteSheet("Icons");
    SceneObject& canvas = MakeCanvas();
    auto& text = Child(canvas, "Price", {400, 100}).AddComponent<Text>();
    text.SetFontSize(30);
    // Index 7 lies beyond the two sprites and is used twice, to show that the repeat adds no
    // second error.
    text.SetText("<sprite=1> 100 <sprite=7><sprite=7>");
    const auto& glyphs = text.Layout().Glyphs();
    // The sprite's height is a fixed share of the font size and its width follows its proportions:
    // 128 by 64 is twice as wide as high, hence the factor 2.
    EXPECT_NEAR(glyphs[0].advance, 2 * 30 * TextLayout::kSpriteHeight, 1e-3f);
    const UiMesh& mesh = text.GetMesh(1);
    // Glyphs and sprites come from different textures, so the mesh has several runs. Any of them
    // may hold the sprite; the test does not depend on their order.
    bool drewSprite = false;
    for (const auto& segment : mesh.Segments())
        drewSprite |= segment.texture == Ui().Textures().Find("Icons.png");
    EXPECT_TRUE(drewSprite);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Icons[7]"), std::string::npos);
}

TEST_F(TextTests, MissingFontIsReportedOnceAndTheDefaultFontIsUsed) {
    SceneObject& canvas = MakeCanvas();
    auto& a = Child(canvas, "A").AddComponent<Text>();
    auto& b = Child(canvas, "B").AddComponent<Text>();
    a.SetFont("NoSuchFont");
    b.SetFont("NoSuchFont");
    a.SetText("x");
    b.SetText("x");
    EXPECT_EQ(a.GetFont()->Name(), "DejaVuSans");
    EXPECT_EQ(b.GetFont()->Name(), "DejaVuSans");
    // Two labels asked for the same absent font, but only the first request is reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"NoSuchFont\""), std::string::npos);
    // Names become file names: none climbs out of the font folders.
    Child(canvas, "C").AddComponent<Text>().SetFont("../../etc/passwd");
    // This request comes after the error count was checked, so whatever it reports does not
    // disturb that check.
    EXPECT_EQ(Ui().Fonts().Find("../../etc/passwd"), nullptr);
}

TEST_F(TextTests, BoxFontKeepsTextMeasurableWithoutAnyFontFile) {
    const auto boxes = Font::CreateBoxFont("Boxes");
    RichTextDocument document;
    RichTextParser::Parse("abc", {}, document);
    TextLayoutSettings settings;
    settings.font = boxes.get();
    settings.fontSize = 10;
    TextLayout layout;
    layout.Build(document, settings);
    // Each box advances 0.6 of the font size: three of them at size 10 are 18 wide.
    EXPECT_NEAR(layout.Size().x, 3 * 0.6f * 10, 1e-4f);
    GlyphBitmap bitmap;
    // The boxes can be drawn as well as measured: the bitmap must have a real width, not just a
    // successful return.
    EXPECT_TRUE(boxes->Rasterize(boxes->Glyph(U'a').glyphIndex, 10, bitmap));
    EXPECT_GT(bitmap.width, 0);
}

namespace {

// Fails with where two meshes first differ: vertex by vertex (position, uv, colour), index by index,
// run by run.
::testing::AssertionResult SameMesh(const UiMesh& a, const UiMesh& b) {
    // Sizes are compared first, since the loop below indexes both meshes by the count of the
    // first.
    if (a.Vertices().size() != b.Vertices().size())
        return ::testing::AssertionFailure()
               << a.Vertices().size() << " vertices against " << b.Vertices().size();
    for (std::size_t i = 0; i < a.Vertices().size(); ++i) {
        const UiMeshVertex& x = a.Vertices()[i];
        const UiMeshVertex& y = b.Vertices()[i];
        // Exact comparison without tolerance: equal input through the same code must give the same
        // floats.
        if (x.position != y.position || x.uv != y.uv || x.color != y.color)
            return ::testing::AssertionFailure() << "vertex " << i << " differs";
    }
    if (a.Indices() != b.Indices()) return ::testing::AssertionFailure() << "the indices differ";
    if (a.Segments().size() != b.Segments().size())
        return ::testing::AssertionFailure() << "the texture runs differ in number";
    for (std::size_t i = 0; i < a.Segments().size(); ++i) {
        const UiMesh::Segment& x = a.Segments()[i];
        const UiMesh::Segment& y = b.Segments()[i];
        if (x.texture != y.texture || x.firstIndex != y.firstIndex || x.indexCount != y.indexCount)
            return ::testing::AssertionFailure() << "texture run " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(TextTests, ALabelRefilledDrawsWhatAFreshLabelDrawsWhetherItsTextGrowsOrShrinks) {
    SceneObject& canvas = MakeCanvas();
    // This one label lives through all the texts, so leftovers of a longer text, such as extra
    // vertices, runs or underlines, would show up in a later, shorter one.
    auto& reused = Child(canvas, "Reused", {300, 200}).AddComponent<Text>();
    // Lengths up and down, an empty text in between, markup that splits runs and adds underlines,
    // wrapped lines and characters the earlier texts did not have.
    const char* const texts[] = {
        "7",
        "12345",
        "",
        "+1.2K",
        "a label long enough to wrap over several lines of its box",
        "9",
        "<color=#FF0000>red</color> and <u>underlined</u>",
        "",
        "Wave 12\nBoss",
        "0.38",
    };
    for (const char* value : texts) {
        reused.SetText(value);
        const UiMesh& rebuilt = reused.GetMesh(1);
        // The reused label is drawn first, so it meets new characters before the fresh one does.
        // Their uvs can only match if both find each glyph at the same place in the atlas.
        auto& fresh = Child(canvas, "Fresh", {300, 200}).AddComponent<Text>();
        fresh.SetText(value);
        EXPECT_TRUE(SameMesh(rebuilt, fresh.GetMesh(1))) << '"' << value << '"';
        // The finished label stays in the canvas but is switched off before the next round.
        fresh.GetObject().SetActive(false);
    }
}

TEST_F(TextTests, ANumberLabelRefilledAfterItsFirstTextsAllocatesNothing) {
    SceneObject& canvas = MakeCanvas();
    auto& counter = Child(canvas, "Counter", {300, 60}).AddComponent<Text>();
    auto& timer = Child(canvas, "Timer", {300, 60}).AddComponent<Text>();
    // The tags add the same length each time, so the ten digits of the warm-up give a longer
    // string than any number up to 100.
    const auto coloured = [](int n) { return "<color=#FF0000FF>" + std::to_string(n) + "</color>"; };
    // Warm-up: every digit once and the widest texts of the run below.
    counter.SetText("1234567890");
    counter.GetMesh(1);
    timer.SetText(coloured(1234567890));
    timer.GetMesh(1);
    // The strings are made before counting starts; building them inside the loop could add
    // allocations that are not the labels' own.
    std::vector<std::string> numbers;
    std::vector<std::string> colouredNumbers;
    for (int n = 1; n <= 100; ++n) {
        numbers.push_back(std::to_string(n));
        colouredNumbers.push_back(coloured(n));
    }
    testing_support::AllocationCounter allocations;
    // Adding up the indices proves that every refill really was drawn, as a label that skipped its
    // rebuild would also allocate nothing. The numbers 1 to 100 have 192 digits, which makes 2304
    // indices for both labels.
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        counter.SetText(numbers[i]);
        timer.SetText(colouredNumbers[i]);
        drawn += counter.GetMesh(1).Indices().size() + timer.GetMesh(1).Indices().size();
    }
    // Read before the checks, which may allocate themselves.
    const std::uint64_t count = allocations.Count();
    // One quad a digit in each label: 9 one-digit, 90 two-digit numbers and 100.
    EXPECT_EQ(drawn, 2u * 6u * (9u + 2u * 90u + 3u));
    EXPECT_EQ(counter.GetText(), "100");
    // Sanitizer builds take their memory otherwise; the count holds in the others.
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(count, 0u);
    }
}

TEST_F(TextTests, AWrappedLabelRefilledAfterItsFirstTextsAllocatesNothing) {
    SceneObject& canvas = MakeCanvas();
    // Narrow: every text below breaks into lines, so the language's break rules are asked each time.
    auto& label = Child(canvas, "Wrapped", {Measure(U"Wave 100", 24) + 1, 200}).AddComponent<Text>();
    // Longer than any text of the loop, so buffers reach their full size here. Of the digits it
    // holds only 0 and 1: the others are first drawn while counting, so adding their glyphs must
    // not allocate either.
    label.SetText("Wave 1000 of 1000 done");
    label.GetMesh(1);
    std::vector<std::string> texts;
    for (int n = 1; n <= 100; ++n) texts.push_back("Wave " + std::to_string(n) + " of 100 done");
    testing_support::AllocationCounter allocations;
    std::size_t lines = 0;
    for (const std::string& text : texts) {
        label.SetText(text);
        label.GetMesh(1);
        lines += label.Layout().Lines().size();
    }
    const std::uint64_t count = allocations.Count();
    // At least two lines per text on average, which shows that the box is narrow enough for line
    // breaking to take part.
    EXPECT_GE(lines, 2u * texts.size());
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(count, 0u);
    }
}

TEST_F(TextTests, TheGlyphAtlasAddsGlyphsWithoutAllocatingAndKeepsThemAsItsTableGrows) {
    GlyphAtlas& atlas = Ui().Glyphs();
    const Font& font = DefaultFont();
    // The largest bitmap first, so that the kept bitmap has room for the others.
    const GlyphAtlas::Entry big = atlas.Get(font, font.Glyph(U'W').glyphIndex, 200);
    // The atlas may already hold glyphs, so the growth is measured from here.
    const std::size_t before = atlas.GlyphCount();
    std::vector<GlyphAtlas::Entry> added;
    // Room for all twenty entries up front, or the vector's own growth would be counted.
    added.reserve(20);
    testing_support::AllocationCounter allocations;
    // The letters a to t at a size not used before, so each one is a new entry.
    for (char32_t c = U'a'; c < U'a' + 20; ++c)
        added.push_back(atlas.Get(font, font.Glyph(c).glyphIndex, 30));
    const std::uint64_t count = allocations.Count();
    EXPECT_EQ(atlas.GlyphCount(), before + 20);
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(count, 0u);
    }
    // Past the room made up front: the table grows, and every entry is found as it was placed.
    for (int size = 8; atlas.GlyphCount() <= GlyphAtlas::kInitialRoom; ++size) {
        for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Get(font, font.Glyph(c).glyphIndex, size);
    }
    // Texture, uv and box together say where a glyph lies and how it is drawn; meshes already
    // built rely on these staying put.
    const auto same = [](const GlyphAtlas::Entry& a, const GlyphAtlas::Entry& b) {
        return a.texture == b.texture && a.uv == b.uv && a.box == b.box;
    };
    // Asking again with the same font, glyph and size has to find the old entry instead of placing
    // a second copy elsewhere.
    EXPECT_TRUE(same(atlas.Get(font, font.Glyph(U'W').glyphIndex, 200), big));
    for (std::size_t i = 0; i < added.size(); ++i) {
        const char32_t c = U'a' + static_cast<char32_t>(i);
        EXPECT_TRUE(same(atlas.Get(font, font.Glyph(c).glyphIndex, 30), added[i])) << static_cast<int>(c);
        // Rules out that the comparison passed on two empty entries.
        EXPECT_GT(added[i].box.width, 0) << static_cast<int>(c);
    }
}
