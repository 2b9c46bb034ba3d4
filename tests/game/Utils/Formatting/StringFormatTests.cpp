/*
 * Checks composite formatting with the invariant number format. Items in braces pick an argument
 * by index and may add an alignment and a format text, while malformed input must end in
 * engine::FormatException. Two small structs act as arguments that format themselves, one without
 * a format text and one that receives it.
 */
#include "game/Utils/Formatting/StringFormat.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace game {

struct StringFormatTestsPoint {
    int x = 0;
    std::string ToString() const { return "P" + std::to_string(x); }
};

struct StringFormatTestsSpan {
    std::string ToString(std::string_view format) const { return "[" + std::string(format) + "]"; }
};

TEST(StringFormatTests, CompositeItemsTakeIndexAlignmentAndFormat) {
    const auto& inv = NumberFormatInfo::Invariant();
    EXPECT_EQ(StringFormat::Format(inv, "{0}/{1}", {3, 5}), "3/5");
    EXPECT_EQ(StringFormat::Format(inv, "({0}/{1})", {3, 5}), "(3/5)");
    EXPECT_EQ(StringFormat::Format(inv, "{0:00}:{1:00}", {5, 7}), "05:07");
    EXPECT_EQ(StringFormat::Format(inv, "{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces are literal text, so the argument goes unused: {{0}} gives {0} and }} gives
    // }.
    EXPECT_EQ(StringFormat::Format(inv, "{{0}} }}", {1}), "{0} }");
    EXPECT_EQ(StringFormat::Format(inv, "{0,5}|", {"ab"}), "   ab|");
    EXPECT_EQ(StringFormat::Format(inv, "{0,-5}|", {"ab"}), "ab   |");
    // Width counts characters and not UTF-8 bytes: the one accented letter takes two bytes, yet
    // width 3 still adds two spaces.
    EXPECT_EQ(StringFormat::Format(inv, "{0,3}", {"\u00E9"}), "  \u00E9");
    EXPECT_EQ(StringFormat::Format(inv, "{0:+0.##;-0.##;0}", {1.234f}), "+1.23");
    EXPECT_EQ(StringFormat::Format(inv, "{0:0.##}%", {12.5f}), "12.5%");
    // A null argument becomes empty text, which leaves the space after True at the end.
    EXPECT_EQ(StringFormat::Format(inv, "{0} {1}", {true, nullptr}), "True ");
    EXPECT_EQ(StringFormat::Format(inv, "{0}-{1:hh}", {StringFormatTestsPoint{4}, StringFormatTestsSpan{}}),
              "P4-[hh]");
    EXPECT_EQ(StringFormat::Format(inv, "no items", {}), "no items");
}

TEST(StringFormatTests, MalformedCompositesThrowFormatErrors) {
    const auto& inv = NumberFormatInfo::Invariant();
    for (const char* bad : {"{0", "}", "{x}", "{0,}", "{-1}", "{0:{}", "{ 0}", "{0,a}"}) {
        EXPECT_THROW(StringFormat::Format(inv, bad, {1}), engine::FormatException) << bad;
    }
    EXPECT_THROW(StringFormat::Format(inv, "{1}", {1}), engine::FormatException);
    EXPECT_THROW(StringFormat::Format(inv, "{0}", {}), engine::FormatException);
    // An index too large for 32 bits must fail like other bad items and not wrap round to a valid
    // one.
    EXPECT_THROW(StringFormat::Format(inv, "{99999999999}", {1}), engine::FormatException);
}

}  // namespace game
