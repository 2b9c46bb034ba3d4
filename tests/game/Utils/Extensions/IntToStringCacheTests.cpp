/*
 * Checks caches that hand out number texts by reference. Two calls that return the same address
 * show that the text was stored, which equal characters alone would not. Integer and decimal texts
 * are kept apart by culture, while the float cache writes a point whatever the culture is.
 */
#include "game/Utils/Extensions/IntToStringCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

TEST(IntToStringCacheTests, TextsAreMemoised) {
    const test::CultureScope invariant("");
    EXPECT_EQ(IntToStringCache::GetString(5), "5");
    EXPECT_EQ(IntToStringCache::GetString(Decimal::Parse("1.50")), "1.50");
    EXPECT_EQ(&IntToStringCache::GetString(123456), &IntToStringCache::GetString(123456));
    EXPECT_EQ(IntToStringCache::GetPretty(12345), "12.3K");
    EXPECT_EQ(IntToStringCache::GetFormatted("{0} pts", 3), "3 pts");
    // Same number, other pattern: the pattern has to be part of the key, or this would return "3
    // pts".
    EXPECT_EQ(IntToStringCache::GetFormatted("[{0}]", 3), "[3]");
    EXPECT_EQ(&IntToStringCache::GetFormatted("{0} pts", 3), &IntToStringCache::GetFormatted("{0} pts", 3));
}

TEST(IntToStringCacheTests, EachCultureKeepsItsOwnTexts) {
    const Decimal value = Decimal::Parse("12345.5");
    const Decimal fraction = Decimal::Parse("2.25");
    std::string invariantPretty, invariantPlain;
    {
        // The results are copied into strings, so the later comparison does not depend on what the
        // cache holds after the culture changes.
        const test::CultureScope invariant("");
        invariantPretty = IntToStringCache::GetPretty(value);
        invariantPlain = IntToStringCache::GetString(fraction);
    }
    {
        const test::CultureScope german("de-DE");
        EXPECT_EQ(IntToStringCache::GetPretty(value), "12,3K");
        EXPECT_EQ(IntToStringCache::GetString(fraction), "2,25");
        EXPECT_EQ(IntToStringCache::GetString(7), "7");
    }
    // Going back to the first culture shows that the German texts did not replace the ones stored
    // earlier.
    const test::CultureScope invariant("");
    EXPECT_EQ(invariantPretty, "12.3K");
    EXPECT_EQ(IntToStringCache::GetPretty(value), "12.3K");
    EXPECT_EQ(IntToStringCache::GetString(fraction), invariantPlain);
    EXPECT_EQ(invariantPlain, "2.25");
}

TEST(FloatToStringCacheTests, TwoDecimalsWithAPointInEveryCulture) {
    const test::CultureScope german("de-DE");
    EXPECT_EQ(FloatToStringCache::GetString(1.5f), "1.50");
    EXPECT_EQ(FloatToStringCache::GetString(1234.5f), "1234.50");
    // The half -0.125 is exact in binary, and it rounds away from zero.
    EXPECT_EQ(FloatToStringCache::GetString(-0.125f), "-0.13");
    EXPECT_EQ(FloatToStringCache::GetString(std::nanf("")), "NaN");
    EXPECT_EQ(&FloatToStringCache::GetString(1.5f), &FloatToStringCache::GetString(1.5f));
}

}  // namespace game
