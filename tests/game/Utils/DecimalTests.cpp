/*
 * Pins the decimal type down by parsing, comparing, hashing, converting and rounding known values,
 * often read back as text. The written scale survives parsing and printing but plays no part in
 * equality or hashing. Digits that do not fit behind the point are rounded away, while a value too
 * large before the point is refused.
 */
#include "game/Utils/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

TEST(DecimalTests, ParseKeepsTheWrittenScale) {
    const test::CultureScope invariant("");
    EXPECT_EQ(Decimal::Parse("1.50").ToString(), "1.50");
    EXPECT_EQ(Decimal::Parse("-0.25").ToString(), "-0.25");
    EXPECT_EQ(Decimal::Parse("+12").ToString(), "12");
    EXPECT_EQ(Decimal::Parse(".5").ToString(), "0.5");
    // This is 2^96 - 1, the largest value that parses; one more is among the refused texts below.
    EXPECT_EQ(Decimal::Parse("79228162514264337593543950335").ToString(), "79228162514264337593543950335");
    // The 29th decimal is a tie and goes to the even neighbour: 15 at the end becomes 2, while the
    // 05 on the next line drops to zero and still prints all 28 decimals.
    EXPECT_EQ(Decimal::Parse("1.00000000000000000000000000015").ToString(), "1.0000000000000000000000000002");
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000005").ToString(), "0.0000000000000000000000000000");
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "abc", " 1", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(Decimal::Parse("x"), engine::FormatException);
}

TEST(DecimalTests, ComparisonAndHashIgnoreTheScale) {
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_EQ(Decimal::Parse("1.50").Hash(), Decimal::Parse("1.5").Hash());
    EXPECT_EQ(Decimal::Parse("-0.00"), Decimal(0));
    EXPECT_EQ(Decimal::Parse("-0.00").Hash(), Decimal(0).Hash());
    EXPECT_LT(Decimal::Parse("1.49"), Decimal::Parse("1.5"));
    EXPECT_LT(Decimal(-2), Decimal::Parse("-1.5"));
    EXPECT_GT(Decimal::Parse("100"), Decimal::Parse("99.9999999999999999999999999"));
    EXPECT_EQ(-Decimal(3), Decimal(-3));
}

TEST(DecimalTests, ConversionsFromAndToBinary) {
    const test::CultureScope invariant("");
    EXPECT_EQ(Decimal(0.1).ToString(), "0.1");
    // A double is taken at 15 significant digits, which also turns the inexact binary 0.1 into
    // exactly 0.1.
    EXPECT_EQ(Decimal(1.0 / 3.0).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal(100.0).ToString(), "100");
    EXPECT_EQ(Decimal(12.45f).ToString(), "12.45");
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(1e-30).ToString(), "0");
    EXPECT_THROW(Decimal(std::nan("")), engine::OverflowException);
    EXPECT_THROW(Decimal(1e30), engine::OverflowException);
    EXPECT_EQ(Decimal::Parse("9.99").ToDouble(), 9.99);
    EXPECT_EQ(Decimal::Parse("9.99").ToFloat(), 9.99f);
    // 16777217 is 2^24 + 1, which a float cannot hold; the tie goes to the even 16777216.
    EXPECT_EQ(Decimal::Parse("-16777217").ToFloat(), -16777216.0f);
}

TEST(DecimalTests, RoundingModes) {
    const test::CultureScope invariant("");
    EXPECT_EQ(Decimal::Parse("2.5").Round(0).ToString(), "2");
    EXPECT_EQ(Decimal::Parse("3.5").Round(0).ToString(), "4");
    EXPECT_EQ(Decimal::Parse("2.5").Round(0, true).ToString(), "3");
    // A tie at two decimals, and 4 is the even choice.
    EXPECT_EQ(Decimal::Parse("-1.235").Round(2).ToString(), "-1.24");
    EXPECT_EQ(Decimal::Parse("1.2").Round(5).ToString(), "1.2");
    EXPECT_THROW(Decimal(1).Round(29), engine::ArgumentOutOfRangeException);
}

}  // namespace game
