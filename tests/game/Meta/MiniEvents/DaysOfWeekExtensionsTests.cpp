/*
 * Checks the arithmetic on days of the week that mini events rely on. Sets of days are bit flags
 * with Monday as 1 and Sunday as 64, and both runs and ranges may go on from Sunday into Monday.
 * The cases centre on that step over the week's end and on the sets without a clear first or last
 * day: none and all seven.
 */
#include "game/Meta/MiniEvents/DaysOfWeekExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace game {
namespace {

using engine::DayOfWeek;

struct MaxDayCase {
    std::int32_t flags;
    DayOfWeek day;
    bool crossesWeek;
};

TEST(DaysOfWeekExtensionsTests, GetMaxDayGivesTheLastDayOfTheFirstRunAndWhetherItCrossesTheWeek) {
    // 97 is 1 + 32 + 64, so Monday, Saturday and Sunday. The run starts on Saturday and its last
    // day is Monday, in the next week.
    const MaxDayCase cases[] = {
        {31, DayOfWeek::Friday, false},    // Monday to Friday
        {96, DayOfWeek::Sunday, false},    // Saturday and Sunday
        {97, DayOfWeek::Monday, true},     // Saturday, Sunday, Monday
        {127, DayOfWeek::Sunday, true},    // every day
        {4, DayOfWeek::Wednesday, false},  // one day
        {64, DayOfWeek::Sunday, false},    // Sunday alone
        {0, DayOfWeek::Sunday, false},     // none
    };
    for (const MaxDayCase& c : cases) {
        const auto [day, crosses] = DaysOfWeekExtensions::GetMaxDay(static_cast<DayOfWeekFlag>(c.flags));
        EXPECT_EQ(day, c.day) << c.flags;
        EXPECT_EQ(crosses, c.crossesWeek) << c.flags;
    }
}

TEST(DaysOfWeekExtensionsTests, RangesWrapOverTheWeekEndAndASingleDayRangeHoldsEveryDay) {
    // The arguments are the day, then the first and the last day of the range. Both ends belong to
    // it.
    EXPECT_FALSE(DaysOfWeekExtensions::IsInRange(DayOfWeek::Wednesday, DayOfWeek::Friday, DayOfWeek::Monday));
    EXPECT_TRUE(DaysOfWeekExtensions::IsInRange(DayOfWeek::Saturday, DayOfWeek::Friday, DayOfWeek::Monday));
    EXPECT_TRUE(DaysOfWeekExtensions::IsInRange(DayOfWeek::Monday, DayOfWeek::Friday, DayOfWeek::Monday));
    EXPECT_TRUE(DaysOfWeekExtensions::IsInRange(DayOfWeek::Tuesday, DayOfWeek::Monday, DayOfWeek::Friday));
    EXPECT_FALSE(DaysOfWeekExtensions::IsInRange(DayOfWeek::Saturday, DayOfWeek::Monday, DayOfWeek::Friday));
    // Equal ends mean the whole week, not just Tuesday.
    for (int d = 0; d < 7; ++d)
        EXPECT_TRUE(DaysOfWeekExtensions::IsInRange(static_cast<DayOfWeek>(d), DayOfWeek::Tuesday,
                                                    DayOfWeek::Tuesday));
}

TEST(DaysOfWeekExtensionsTests, DaysMapToFlagsAndMondayBasedIndexes) {
    EXPECT_EQ(DaysOfWeekExtensions::ToFlag(DayOfWeek::Sunday), DayOfWeekFlag::Sunday);
    EXPECT_EQ(DaysOfWeekExtensions::ToFlag(DayOfWeek::Monday), DayOfWeekFlag::Monday);
    EXPECT_EQ(DaysOfWeekExtensions::ToFlag(DayOfWeek::Saturday), DayOfWeekFlag::Saturday);
    // Valid days are 0 to 6, so 7 is the first value past the end.
    EXPECT_THROW(DaysOfWeekExtensions::ToFlag(static_cast<DayOfWeek>(7)),
                 engine::ArgumentOutOfRangeException);
    EXPECT_EQ(DaysOfWeekExtensions::DayInt(DayOfWeek::Sunday), 6);
    EXPECT_EQ(DaysOfWeekExtensions::DayInt(DayOfWeek::Monday), 0);
    EXPECT_EQ(DaysOfWeekExtensions::DayInt(DayOfWeek::Saturday), 5);
    EXPECT_EQ(DaysOfWeekExtensions::NextDay(DayOfWeek::Saturday), DayOfWeek::Sunday);
}

TEST(DaysOfWeekExtensionsTests, OnlyOneRunOfConsecutiveDaysCountsAsASingleRun) {
    // 64 | 1 | 2 is Sunday to Tuesday and 31 | 64 is Sunday to Friday: one run each once the week
    // wraps. The empty set passes too.
    for (std::int32_t flags : {0, 1, 31, 96, 97, 127, 64 | 1 | 2, 31 | 64})
        EXPECT_TRUE(DaysOfWeekExtensions::IsSingleRun(static_cast<DayOfWeekFlag>(flags))) << flags;
    // 2 | 64 is Tuesday and Sunday, which stay apart even around the week's end because Monday is
    // absent.
    for (std::int32_t flags : {1 | 4, 1 | 2 | 16, 2 | 64, 1 | 8 | 32})
        EXPECT_FALSE(DaysOfWeekExtensions::IsSingleRun(static_cast<DayOfWeekFlag>(flags))) << flags;
}

}  // namespace
}  // namespace game
