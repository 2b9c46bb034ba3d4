/*
 * Checks that a byte count becomes a number with a unit, a given count of decimals and the current
 * culture's separator. The table covers the unit boundaries, rounding at those boundaries,
 * negative sizes and both ends of the 64-bit range.
 */
#include "game/Utils/Extensions/FileSizeExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

struct ByteSizeCase {
    std::int64_t value;
    int decimals;
    std::string expected;
};

TEST(FileSizeExtensionsTests, ToByteSizeMatchesTheTable) {
    const test::CultureScope invariant("");
    // Units divide by 1024, but a value moves up as soon as it would show four integer digits. So
    // 1000 bytes are 1000 / 1024 = 0.977, shown as "1.0 KB", and 1048575 bytes, almost 1024 KB,
    // become "1.0 MB". Zero ignores the decimals.
    const std::vector<ByteSizeCase> cases = {
        {0, 1, "0 bytes"},
        {0, 3, "0 bytes"},
        {1, 2, "1.00 bytes"},
        {500, 1, "500.0 bytes"},
        {999, 1, "999.0 bytes"},
        {1000, 1, "1.0 KB"},
        {1023, 2, "1.00 KB"},
        {1536, 1, "1.5 KB"},
        {1536, 0, "2 KB"},
        {5242880, 1, "5.0 MB"},
        {1048575, 1, "1.0 MB"},
        {-2048, 1, "-2.0 KB"},
        // 999.5 KB: halves to even reach 1000 and move up a unit; 998.5 KB stays and the text
        // rounds the half away from zero.
        {1023488, 0, "1 MB"},
        {1022464, 0, "999 KB"},
        {1024, 12, "1.000000000000 KB"},
        {1025, 20, "1.00097656250000000000 KB"},
        {std::numeric_limits<std::int64_t>::max(), 1, "8.0 EB"},
        {std::numeric_limits<std::int64_t>::min(), 1, "-8.0 EB"},
        {1099511627776, 2, "1.00 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileSizeExtensions::ToByteSize(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals;
    }
}

TEST(FileSizeExtensionsTests, NegativeDecimalPlacesThrow) {
    EXPECT_THROW(FileSizeExtensions::ToByteSize(10, -1), engine::ArgumentOutOfRangeException);
    // The count of decimals has an upper limit too, so 1000 is refused like -1.
    EXPECT_THROW(FileSizeExtensions::ToByteSize(10, 1000), engine::ArgumentOutOfRangeException);
}

TEST(FileSizeExtensionsTests, ToByteSizeUsesTheCurrentCulture) {
    const test::CultureScope german("de-DE");
    EXPECT_EQ(FileSizeExtensions::ToByteSize(1536, 1), "1,5 KB");
}

}  // namespace game
