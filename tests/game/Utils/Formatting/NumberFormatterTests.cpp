/*
 * Checks number formatting with standard specifiers such as N2 and with custom patterns such as
 * "#,##0.00", for integers, floats, doubles and Decimal. The tables use the invariant symbols, and
 * later tests take symbols and group sizes from named cultures. Behind the floating-point texts
 * lies a digit buffer limited to 7 or 15 significant digits, and a long comparison checks it
 * against std::to_chars. Unlike the price and short-number helpers, the formatter is passed its
 * symbols as an argument, so no culture scope is needed.
 */
#include "game/Utils/Formatting/NumberFormatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/random/RandomGenerator.h"
#include "game/Utils/Formatting/Culture.h"
#include "game/Utils/Formatting/detail/NumberBuffer.h"

namespace game {

// The type a value is stored as is part of the case: -1 in "X" gives eight F digits as an int32
// and sixteen as an int64, and one third shows 7 digits as a float and 15 as a double.
struct NumberFormatCase {
    std::variant<std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float, double, Decimal> value;
    std::string format;
    std::string expected;
};

std::string FormatCaseValue(const NumberFormatCase& c, const NumberFormatInfo& info) {
    return std::visit([&](const auto& v) { return NumberFormatter::Format(v, c.format, info); }, c.value);
}

TEST(NumberFormatterTests, StandardFormatsMatchTheTable) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Floating-point values are first cut to 7 or 15 digits, and halves then round away from zero.
    // So 1.005, stored slightly below that, becomes 1.00500000000000 and "F2" gives "1.01"; "R"
    // instead keeps enough digits to read the same value back. With no format, a double turns to
    // exponent form at 1E+15 and below 0.0001. A value that rounds to zero loses its minus sign,
    // while a Decimal keeps its trailing zeros.
    const std::vector<NumberFormatCase> cases = {
        {0, "", "0"},
        {-5, "D3", "-005"},
        {std::numeric_limits<std::int32_t>::min(), "D", "-2147483648"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N0", "-1,234"},
        {1234, "N", "1,234.00"},
        {12, "F2", "12.00"},
        {1234, "G2", "1.2E+03"},
        {1234, "E", "1.234000E+003"},
        {0.5, "P", "50.00 %"},
        {0.1234, "P1", "12.3 %"},
        {-0.1234, "P0", "-12 %"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {0.0, "E", "0.000000E+000"},
        {0.00012, "E1", "1.2E-004"},
        {123456789.0, "G", "123456789"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {1.0f / 3.0f, "", "0.3333333"},
        {0.1 + 0.2, "", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1f, "R", "0.1"},
        {-1234.5, "G3", "-1.23E+03"},
        {1234.5678, "F2", "1234.57"},
        {1.005, "F2", "1.01"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {-0.001, "F2", "0.00"},
        {-0.0, "", "0"},
        {1234.5, "C", "\u00A41,234.50"},
        {-1234.5, "C", "(\u00A41,234.50)"},
        {1.5, "C0", "\u00A42"},
        {1234.5678, "N3", "1,234.568"},
        {std::nan(""), "F2", "NaN"},
        {inf, "0.##", "Infinity"},
        {-inf, "F2", "-Infinity"},
        {std::numeric_limits<double>::max(), "", "1.79769313486232E+308"},
        {std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
        {std::numeric_limits<float>::max(), "", "3.402823E+38"},
        {std::numeric_limits<double>::denorm_min(), "R", "5E-324"},
        {Decimal::Parse("1.50"), "", "1.50"},
        {Decimal::Parse("0.00"), "", "0.00"},
        {Decimal::Parse("-0.00"), "", "0.00"},
        {Decimal(2.5), "F0", "3"},
        {Decimal(-1234.5), "N1", "-1,234.5"},
        {Decimal::Parse("79228162514264337593543950335"), "N0", "79,228,162,514,264,337,593,543,950,335"},
        {Decimal::Parse("0.0000000000000000000000000001"), "", "0.0000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCaseValue(c, NumberFormatInfo::Invariant()), c.expected)
            << "format \"" << c.format << "\"";
    }
}

TEST(NumberFormatterTests, CustomFormatsMatchTheTable) {
    // Semicolons separate patterns for positive, negative and zero values. The choice respects
    // rounding: 0.001 under "+0.##;-0.##;0" rounds to zero and takes the third. An empty second
    // pattern falls back to the first with a minus sign. Each comma after the last digit place
    // divides by 1000, so 1234567 under "0," is 1234.567 and reads "1235". A "#" prints no lone
    // zero, which leaves 0.4 under "###" empty.
    const std::vector<NumberFormatCase> cases = {
        {1234.567, "0.##", "1234.57"},
        {0.5f, "0.##", "0.5"},
        {2, "0.##", "2"},
        {0, "0.##", "0"},
        {0.005, "0.##", "0.01"},
        {0.0049, "0.##", "0"},
        {1.5f, "+0.##;-0.##;0", "+1.5"},
        {-1.5f, "+0.##;-0.##;0", "-1.5"},
        {0.0f, "+0.##;-0.##;0", "0"},
        {0.001f, "+0.##;-0.##;0", "0"},
        {-0.001f, "+0.##;-0.##;0", "0"},
        {-0.001f, "0.00", "0.00"},
        {-5, "0;(0)", "(5)"},
        {-5, "0;", "-5"},
        {0, "0;-0;'zero'", "zero"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "0,", "1235"},
        {1234567890, "#,##0,,", "1,235"},
        {0.1234, "0.0%", "12.3%"},
        {0.1234, "0.0\u2030", "123.4\u2030"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.0e0", "1.2e-4"},
        {123, "\\#0", "#123"},
        {123, "'abc'0", "abc123"},
        {123, "\"q\"0", "q123"},
        {5, "00", "05"},
        {12345, "###", "12345"},
        {0.5, "###", "1"},
        {0.4, "###", ""},
        {1234.56f, "###0.#", "1234.6"},
        {0.0f, "###0.#", "0"},
        {1.5f, "#.0#", "1.5"},
        {1.25f, "#.0#", "1.25"},
        {1.0f, "#.0#", "1.0"},
        {12.45f, "##.0", "12.5"},
        {123.0f, "###.0", "123.0"},
        {99.95f, "##.0", "100.0"},
        {1.0 / 3.0, "0.00000000000000000", "0.33333333333333300"},
        {std::numeric_limits<std::int64_t>::max(), "#,##0", "9,223,372,036,854,775,807"},
        {42, "abc", "abc"},
        {42, "0 'items'", "42 items"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCaseValue(c, NumberFormatInfo::Invariant()), c.expected)
            << "format \"" << c.format << "\"";
    }
}

// The quick digit paths must agree with exact rounding to 7 (float) and 15 (double) digits.
TEST(NumberFormatterTests, QuickDigitsAgreeWithExactRounding) {
    using formatting_detail::NumberBuffer;
    // The reference side: to_chars rounds the exact binary value to the given number of digits.
    // The point and trailing zeros are removed so that the text matches the buffer's bare digits;
    // 0.5 at 7 digits goes from "5.000000e-01" to "5e-01".
    const auto exact = [](double value, int digits) {
        char text[48];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1).ptr;
        std::string mantissa;
        for (const char* p = text; p != end && *p != 'e'; ++p) {
            if (*p != '.') mantissa += *p;
        }
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        return mantissa + "e" + std::string(std::find(text, end, 'e') + 1, end);
    };
    // Scale counts the digits before the decimal point, so the scientific exponent is one less.
    // For 0.5 the scale is 0 and the exponent -1, padded to "-01" because to_chars writes at least
    // two exponent digits.
    const auto quick = [](const NumberBuffer& number) {
        return std::string(number.Digits) + "e" + (number.Scale - 1 >= 0 ? "+" : "-") +
               (std::abs(number.Scale - 1) < 10 ? "0" : "") + std::to_string(std::abs(number.Scale - 1));
    };
    // A constant seed, so that a failing value can be met again on the next run.
    engine::RandomGenerator random(99);
    for (int i = 0; i < 300000; ++i) {
        // Random bits rather than random numbers spread the values over the whole exponent range,
        // subnormals included. The mask clears the sign bit, because neither text helper deals
        // with a sign.
        float f = std::bit_cast<float>(random.NextUInt32() & 0x7FFFFFFFu);
        if (!std::isfinite(f) || f == 0.0f) continue;
        NumberBuffer number;
        // One buffer serves the float and then the double, so each Set call must fully replace the
        // digits and scale of the one before.
        number.SetFloat(f, 7);
        ASSERT_EQ(quick(number), exact(f, 7)) << std::bit_cast<std::uint32_t>(f);
        const double d = std::bit_cast<double>(random.NextUInt64() & 0x7FFFFFFFFFFFFFFFull);
        if (!std::isfinite(d) || d == 0.0) continue;
        number.SetDouble(d, 15);
        ASSERT_EQ(quick(number), exact(d, 15)) << d;
    }
    // Short decimals, where the quick paths apply most.
    for (int i = 1; i < 200000; ++i) {
        const float f = static_cast<float>(i) / 100.0f;
        NumberBuffer number;
        number.SetFloat(f, 7);
        ASSERT_EQ(quick(number), exact(f, 7)) << f;
        // These run from about 8e9 to 1.8e10 and have ten or eleven integer digits. Rounding to 7
        // must therefore drop digits in front of the decimal point, unlike the hundredths above.
        const float big = static_cast<float>(i) * 5.0e4f + 8.0e9f;
        number.SetFloat(big, 7);
        ASSERT_EQ(quick(number), exact(big, 7)) << big;
    }
}

TEST(NumberFormatterTests, BadFormatSpecifiersThrow) {
    const auto& inv = NumberFormatInfo::Invariant();
    // Which letters are allowed depends on the type: "R" is refused for integers, while "D" and
    // "X" are refused for fractional types. "Q" is unknown for an integer, and a precision of 1000
    // is over the limit.
    EXPECT_THROW(NumberFormatter::Format(1, "R", inv), engine::FormatException);
    EXPECT_THROW(NumberFormatter::Format(1.0, "D", inv), engine::FormatException);
    EXPECT_THROW(NumberFormatter::Format(1.0f, "X2", inv), engine::FormatException);
    EXPECT_THROW(NumberFormatter::Format(Decimal(1), "X", inv), engine::FormatException);
    EXPECT_THROW(NumberFormatter::Format(1, "Q", inv), engine::FormatException);
    EXPECT_THROW(NumberFormatter::Format(1.0, "F1000", inv), engine::FormatException);
    // The largest accepted precision: one digit, the point and 999 decimals make 1001 characters.
    EXPECT_EQ(NumberFormatter::Format(1.0, "F999", inv).size(), 1001u);
}

TEST(NumberFormatterTests, CultureSymbolsComeFromTheCultureDatabase) {
    const Culture* german = Culture::Find("de-DE");
    const Culture* american = Culture::Find("en-US");
    // Find returns null for a name it does not know, as the last line shows, so the pointers are
    // checked with ASSERT before they are used.
    ASSERT_NE(german, nullptr);
    ASSERT_NE(american, nullptr);
    EXPECT_EQ(NumberFormatter::Format(1234.5, "N2", german->NumberFormat()), "1.234,50");
    EXPECT_EQ(NumberFormatter::Format(1234.5f, "0.0", german->NumberFormat()), "1234,5");
    EXPECT_EQ(NumberFormatter::Format(1234.5, "C2", german->NumberFormat()), "1.234,50 \u20AC");
    EXPECT_EQ(NumberFormatter::Format(1234.5, "C2", american->NumberFormat()), "$1,234.50");
    // Where the minus goes belongs to the culture: American prices put it before the symbol, while
    // the invariant table above expects parentheses.
    EXPECT_EQ(NumberFormatter::Format(-1234.5, "C2", american->NumberFormat()), "-$1,234.50");
    EXPECT_EQ(german->IsoCurrencySymbol(), "EUR");
    EXPECT_EQ(american->IsoCurrencySymbol(), "USD");
    EXPECT_FALSE(german->IsNeutral());
    // A language without a region is neutral, and "de-DE" is not.
    EXPECT_TRUE(Culture::Find("de")->IsNeutral());
    EXPECT_EQ(Culture::Find("xx-YY"), nullptr);
}

TEST(NumberFormatterTests, IndianGroupingUsesTheCulturesGroupSizes) {
    const Culture* indian = Culture::Find("hi-IN");
    ASSERT_NE(indian, nullptr);
    // The last group has three digits and those before it two, which splits 123456789 into 12, 34,
    // 56 and 789.
    EXPECT_EQ(NumberFormatter::Format(123456789, "N0", indian->NumberFormat()), "12,34,56,789");
    // The comma in a custom pattern just turns grouping on; its position does not force groups of
    // three, so both formats agree.
    EXPECT_EQ(NumberFormatter::Format(123456789, "#,##0", indian->NumberFormat()), "12,34,56,789");
}

}  // namespace game
