#include "game/Utils/Extensions/IntToStringCache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

TEST(IntToStringCacheTests, TextsAreMemoised) {
    const test::CultureScope invariant("");
    EXPECT_EQ(IntToStringCache::GetString(5), "5");
    EXPECT_EQ(IntToStringCache::GetString(Decimal::Parse("1.50")), "1.50");
    EXPECT_EQ(&IntToStringCache::GetString(123456), &IntToStringCache::GetString(123456));
    EXPECT_EQ(IntToStringCache::GetPretty(12345), "12.3K");
    EXPECT_EQ(IntToStringCache::GetFormatted("{0} pts", 3), "3 pts");
    EXPECT_EQ(IntToStringCache::GetFormatted("[{0}]", 3), "[3]");
    EXPECT_EQ(&IntToStringCache::GetFormatted("{0} pts", 3), &IntToStringCache::GetFormatted("{0} pts", 3));
}

TEST(FloatToStringCacheTests, TwoDecimalsWithAPointInEveryCulture) {
    const test::CultureScope german("de-DE");
    EXPECT_EQ(FloatToStringCache::GetString(1.5f), "1.50");
    EXPECT_EQ(FloatToStringCache::GetString(1234.5f), "1234.50");
    EXPECT_EQ(FloatToStringCache::GetString(-0.125f), "-0.13");
    EXPECT_EQ(FloatToStringCache::GetString(std::nanf("")), "NaN");
    EXPECT_EQ(&FloatToStringCache::GetString(1.5f), &FloatToStringCache::GetString(1.5f));
}

}  // namespace game
