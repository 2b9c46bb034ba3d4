/*
 * Checks the helpers that turn game values into display text: short numbers with suffixes such as
 * K and M, signs, rich text tags, and labels with placeholders. Number texts depend on the current
 * culture, so tests that format numbers open a CultureScope first. Several helpers build on the
 * same rules, so a pair of numbers, a suffix lookup and a single number have to agree on when and
 * how to shorten.
 */
#include "game/Utils/Extensions/FormatExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/AllocationCounter.h"

namespace game {

struct PrettifyCase {
    std::variant<float, std::int32_t, std::uint32_t, std::int64_t, Decimal> value;
    bool forcePrettify;
    bool forceSign;
    bool omitDecimal;
    std::string expected;
};

TEST(FormatExtensionsTests, PrettifyGivesTheShortNumberTexts) {
    const test::CultureScope invariant("");
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Without forcePrettify, numbers stay plain below 10000 and are shortened from there on. A
    // shortened value keeps three leading digits, so 123456 becomes "123.0K" and not "123.5K".
    // Rounding can carry into the next suffix: 999999 reads "1.0M" and a forced 999.5 reads
    // "1.0K". With omitDecimal a plain half goes to the even neighbour, 2.5 to "2" and 3.5 to "4".
    const std::vector<PrettifyCase> cases = {
        {0, false, false, false, "0"},
        {9999, false, false, false, "9999"},
        {10000, false, false, false, "10.0K"},
        {12345, false, false, false, "12.3K"},
        {123456, false, false, false, "123.0K"},
        {999999, false, false, false, "1.0M"},
        {1500000, false, false, false, "1.5M"},
        {2000000, false, false, false, "2.0M"},
        {-25000, false, false, false, "-25.0K"},
        {25000, false, true, false, "+25.0K"},
        {0, false, true, false, "+0"},
        {1234.56f, false, false, false, "1234.6"},
        {0.04f, false, false, false, "0"},
        {2.5f, false, false, true, "2"},
        {3.5f, false, false, true, "4"},
        {12345, false, false, true, "12K"},
        {123456, false, false, true, "123K"},
        {1500000, false, false, true, "1M"},
        {-0.4f, false, false, true, "-0"},
        {1234, true, false, false, "1.23K"},
        {1234, true, false, true, "1K"},
        {999.5f, true, false, false, "1.0K"},
        {42, true, false, false, "42.0"},
        {42.25f, true, false, false, "42.3"},
        {0.5f, true, false, false, "0.5"},
        {0.5f, true, false, true, "0"},
        {0.00001f, true, false, false, "1E-05"},
        {inf, false, false, false, "Infinity"},
        {-inf, false, true, false, "Infinity"},
        {std::nanf(""), false, false, false, "NaN"},
        {std::nanf(""), false, false, true, "0"},
        {1e36f, false, false, false, "1.0"},
        {std::numeric_limits<float>::max(), false, false, false, "340.0"},
        {std::numeric_limits<std::int32_t>::max(), false, false, false, "2.15B"},
        {std::numeric_limits<std::int32_t>::min(), false, false, false, "-2.15B"},
        {std::numeric_limits<std::uint32_t>::max(), false, false, false, "4.29B"},
        {std::numeric_limits<std::int64_t>::max(), false, false, false, "9.22Qu"},
        {std::int64_t{123456789012345}, false, false, false, "123.0T"},
        {Decimal(12345), false, false, false, "12.3K"},
        {Decimal::Parse("99.95"), false, false, false, "100"},
    };
    for (const auto& c : cases) {
        // The generic lambda receives the value in the type the variant holds. Each row thus
        // reaches the Prettify overload for that type; converting to a common type first would
        // test just one of them.
        const std::string text = std::visit(
            [&](const auto& v) {
                return FormatExtensions::Prettify(v, c.forcePrettify, c.forceSign, c.omitDecimal);
            },
            c.value);
        EXPECT_EQ(text, c.expected) << "expected " << c.expected;
    }
}

TEST(FormatExtensionsTests, PrettifyTakesTheCurrentCulturesSeparator) {
    const test::CultureScope german("de-DE");
    EXPECT_EQ(FormatExtensions::Prettify(12345), "12,3K");
    EXPECT_EQ(FormatExtensions::Prettify(1234.56f), "1234,6");
    // The smallest values use the invariant general text.
    EXPECT_EQ(FormatExtensions::Prettify(0.25f, true), "0.25");
}

TEST(FormatExtensionsTests, PairsShareOneStyle) {
    const test::CultureScope invariant("");
    // Alone, 5000 would stay "5000". Its partner 12000 reaches the limit, so both are shortened
    // and the pair reads "5.0K" and "12.0K". If neither reaches it, as with 5 and 7, both stay
    // plain.
    EXPECT_EQ(FormatExtensions::Prettify(std::pair<std::int32_t, std::int32_t>(5000, 12000)),
              std::make_pair(std::string("5.0K"), std::string("12.0K")));
    EXPECT_EQ(FormatExtensions::Prettify(std::pair<std::int32_t, std::int32_t>(5, 7)),
              std::make_pair(std::string("5"), std::string("7")));
    // The rule works from either side: the first number forces the short style on the second,
    // which is why 3 gains a decimal and reads "3.0".
    EXPECT_EQ(FormatExtensions::Prettify(std::pair<std::uint32_t, std::uint32_t>(10000u, 3u)),
              std::make_pair(std::string("10.0K"), std::string("3.0")));
    EXPECT_TRUE(FormatExtensions::CanBePrettified(-10000));
    // The limit applies to the magnitude. The smallest int32 is the delicate input, because its
    // positive counterpart does not fit in an int32.
    EXPECT_TRUE(FormatExtensions::CanBePrettified(std::numeric_limits<std::int32_t>::min()));
    EXPECT_FALSE(FormatExtensions::CanBePrettified(9999));
    EXPECT_FALSE(FormatExtensions::CanBePrettified(-9999));
    EXPECT_TRUE(FormatExtensions::CanBePrettified(10000u));
    EXPECT_FALSE(FormatExtensions::CanBePrettified(9999u));
}

TEST(FormatExtensionsTests, SuffixesAndSigns) {
    // The index counts factors of 1000: 1 is K, and 6 is the Qu that the largest int64, about
    // 9.22e18, gets. Index 0 and indexes outside 1 to 11 give an empty text instead of failing.
    EXPECT_EQ(FormatExtensions::ToAbbrInK(0), "");
    EXPECT_EQ(FormatExtensions::ToAbbrInK(1), "K");
    EXPECT_EQ(FormatExtensions::ToAbbrInK(6), "Qu");
    EXPECT_EQ(FormatExtensions::ToAbbrInK(11), "D");
    EXPECT_EQ(FormatExtensions::ToAbbrInK(12), "");
    EXPECT_EQ(FormatExtensions::ToAbbrInK(-1), "");
    EXPECT_EQ(FormatExtensions::AbbreviationsInK().size(), 11u);
    // The lookup uses the same numbering from 1, so 7 is the suffix right after Qu.
    EXPECT_EQ(FormatExtensions::AbbreviationsInK().at(7), "Sx");
    EXPECT_EQ(FormatExtensions::GetSign(true, true), "-");
    // The first argument says whether the value is negative, the second whether a plus sign is
    // wanted.
    EXPECT_EQ(FormatExtensions::GetSign(false, true), "+");
    EXPECT_EQ(FormatExtensions::GetSign(false, false), "");
}

TEST(FormatExtensionsTests, RichTextWrappers) {
    const test::CultureScope invariant("");
    EXPECT_EQ(FormatExtensions::Colorize("a", "FF0000FF"), "<color=#FF0000FF>a</color>");
    // Channels are scaled from 0..1 to a byte and written as RRGGBBAA. Half gives 127.5, which
    // rounds to 128, hex 80.
    EXPECT_EQ(FormatExtensions::Colorize(5, engine::Color(1.0f, 0.0f, 0.5f, 1.0f)),
              "<color=#FF0080FF>5</color>");
    // Channels outside 0..1 are clamped: 2 becomes FF and -1 becomes 00 instead of wrapping
    // around.
    EXPECT_EQ(FormatExtensions::Colorize(1.5f, engine::Color(2.0f, -1.0f, 0.0f, 0.0f)),
              "<color=#FF000000>1.5</color>");
    // A null value leaves the body empty but keeps both tags, so the markup stays balanced.
    EXPECT_EQ(FormatExtensions::Colorize(nullptr, "FFFFFFFF"), "<color=#FFFFFFFF></color>");
    EXPECT_EQ(FormatExtensions::Style("x", "Accent"), "<style=\"Accent\">x</style>");
    EXPECT_EQ(FormatExtensions::Underline("x"), "<u>x</u>");
    EXPECT_EQ(FormatExtensions::SetSize("t", 40), "<size=\"40\">t</size>");
    // An empty label falls back to the link target, so the link still has text to show.
    EXPECT_EQ(FormatExtensions::ToLink("url", ""), "<link=\"url\">url</link>");
    EXPECT_EQ(FormatExtensions::ToLink("url", "Label"), "<link=\"url\">Label</link>");
    EXPECT_EQ(FormatExtensions::MailTo("a@b.c"), "mailto:a@b.c");
    EXPECT_EQ(FormatExtensions::WithX("2"), "x2");
    EXPECT_EQ(FormatExtensions::AddPctSign("5", true), "5%");
    EXPECT_EQ(FormatExtensions::AddPctSign("5", false), "5");
}

// The appending form writes after what the text holds, and a kept text refilled with it keeps its buffer.
TEST(FormatExtensionsTests, ColourMarkupAppendsToAKeptText) {
    const test::CultureScope invariant("");
    std::string kept = "Time ";
    FormatExtensions::AppendColorized(kept, "00:05", engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(kept, "Time <color=#FF0000FF>00:05</color>");
    FormatExtensions::AppendColorized(kept, 7, "00FF00FF");
    EXPECT_EQ(kept, "Time <color=#FF0000FF>00:05</color><color=#00FF00FF>7</color>");
    // Counting starts here because the text has already grown to 61 characters. Each refill below
    // needs 26, so it fits in the buffer that clear() leaves in place.
    testing_support::AllocationCounter allocations;
    for (int second = 9; second >= 0; --second) {
        kept.clear();
        FormatExtensions::AppendColorized(kept, second, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // Read before the checks below, since Colorize builds a new string there and could add to the
    // count.
    const std::uint64_t count = allocations.Count();
    EXPECT_EQ(kept, FormatExtensions::Colorize(0, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(count, 0u);
}

TEST(FormatExtensionsTests, FixedStyleFloatAndGroupedIntegers) {
    const test::CultureScope invariant("");
    // The sign is decided after rounding to two decimals: 1.234 gets a plus as "+1.23", while
    // 0.001 rounds to zero and reads "0" without one.
    EXPECT_EQ(FormatExtensions::FixedStyleFloat(1.5f), "+1.5");
    EXPECT_EQ(FormatExtensions::FixedStyleFloat(-0.25f), "-0.25");
    EXPECT_EQ(FormatExtensions::FixedStyleFloat(0.0f), "0");
    EXPECT_EQ(FormatExtensions::FixedStyleFloat(1.234f), "+1.23");
    EXPECT_EQ(FormatExtensions::FixedStyleFloat(0.001f), "0");
    EXPECT_EQ(FormatExtensions::PrettifyWithSpace(1234567), "1 234 567");
    EXPECT_EQ(FormatExtensions::PrettifyWithSpace(-1234), "-1 234");
    EXPECT_EQ(FormatExtensions::PrettifyWithSpace(0), "0");
    // The magnitude of this value exceeds the largest int64, so negating it as a signed number
    // would overflow.
    EXPECT_EQ(FormatExtensions::PrettifyWithSpace(std::numeric_limits<std::int64_t>::min()),
              "-9 223 372 036 854 775 808");
}

TEST(FormatExtensionsTests, GadgetInfoFillsPlaceholdersOrAppendsTheFormat) {
    const test::CultureScope invariant("");
    EXPECT_TRUE(FormatExtensions::HasDigitPlaceholder("{0}"));
    EXPECT_TRUE(FormatExtensions::HasDigitPlaceholder("a {12} b"));
    // The scan looks for digits between braces and does not treat doubled braces as an escape, so
    // the inner {0} counts here.
    EXPECT_TRUE(FormatExtensions::HasDigitPlaceholder("{{0}}"));
    EXPECT_FALSE(FormatExtensions::HasDigitPlaceholder("{}"));
    EXPECT_FALSE(FormatExtensions::HasDigitPlaceholder("{a}"));
    EXPECT_FALSE(FormatExtensions::HasDigitPlaceholder("{0"));
    EXPECT_FALSE(FormatExtensions::HasDigitPlaceholder(""));
    EXPECT_EQ(FormatExtensions::TryFormattingAsGadgetInfo("+{0}%", 5), "+5%");
    // Without a placeholder the first value goes in front of the text and further values are left
    // out, as "1 units" shows. An empty text joins the values with spaces, and with no values the
    // text comes back unchanged.
    EXPECT_EQ(FormatExtensions::TryFormattingAsGadgetInfo("HP", 5), "5 HP");
    const FormatArg two[] = {1, 2};
    EXPECT_EQ(FormatExtensions::TryFormattingAsGadgetInfo("", two), "1 2");
    EXPECT_EQ(FormatExtensions::TryFormattingAsGadgetInfo("{0}/{1}", two), "1/2");
    EXPECT_EQ(FormatExtensions::TryFormattingAsGadgetInfo("units", two), "1 units");
    EXPECT_EQ(FormatExtensions::TryFormattingAsGadgetInfo("units", std::span<const FormatArg>()), "units");
}

}  // namespace game
