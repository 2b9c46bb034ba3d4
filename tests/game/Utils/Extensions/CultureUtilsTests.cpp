/*
 * Checks how a price text follows from an ISO currency code and the current culture. FormatPrice
 * takes no culture argument, so each test first sets one through a CultureScope, and the expected
 * symbol and separators hold just while that scope is in force.
 */
#include "game/Utils/Extensions/CultureUtils.h"

#include <gtest/gtest.h>

#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

TEST(CultureUtilsTests, PriceUsesTheCurrentCultureWhenItPaysInThatCurrency) {
    const test::CultureScope american("en-US");
    EXPECT_EQ(CultureUtils::FormatPrice("USD", Decimal::Parse("9.99")), "$9.99");
    EXPECT_EQ(CultureUtils::FormatPrice("USD", Decimal(1234.5)), "$1,234.50");
    // Opened while the American scope is still alive, so it has to take over at once; C++ then
    // destroys the two in reverse order.
    const test::CultureScope german("de-DE");
    EXPECT_EQ(CultureUtils::FormatPrice("EUR", Decimal::Parse("9.99")), "9,99 \u20AC");
}

TEST(CultureUtilsTests, PriceInAForeignCurrencyUsesACultureOfThatCurrency) {
    const test::CultureScope american("en-US");
    const std::string yen = CultureUtils::FormatPrice("JPY", Decimal(1200));
    EXPECT_NE(yen.find("1,200.00"), std::string::npos) << yen;
    const std::string euro = CultureUtils::FormatPrice("EUR", Decimal::Parse("9.99"));
    EXPECT_NE(euro.find("9,99"), std::string::npos) << euro;
}

TEST(CultureUtilsTests, UnknownCurrencyLogsAndGivesEmptyText) {
    const test::CultureScope invariant("");
    const test::LogCapture log;
    EXPECT_EQ(CultureUtils::FormatPrice("ABC", Decimal(5)), "");
    // Codes match by case: "usd" is as unknown as "ABC", which is why two errors are counted
    // below.
    EXPECT_EQ(CultureUtils::FormatPrice("usd", Decimal(5)), "");
    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message, "Could not define culture info (iso currency code ABC)");
    CultureUtils::Init();
    EXPECT_NE(CultureUtils::FormatPrice("USD", Decimal(5)), "");
}

}  // namespace game
