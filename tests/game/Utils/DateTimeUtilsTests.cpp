/*
 * Checks date helpers on fixed dates in 1970 and 2024: Unix seconds to dates and back, week
 * starts, day and week steps, and a local hour expressed in UTC. Kinds are also asserted apart
 * from the values, so a right time of the wrong kind still fails.
 */
#include "game/Utils/DateTimeUtils.h"

#include <gtest/gtest.h>

namespace game {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTimeUtilsTests, UnixTimestampsBothWays) {
    // Half a millisecond past one day comes out as 1 ms, so the fraction is rounded and not cut.
    const DateTime date = DateTimeUtils::ConvertFromUnixTimestamp(86400.0005);
    EXPECT_EQ(date, DateTime(1970, 1, 2, 0, 0, 0, 1, DateTimeKind::Utc));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtils::ConvertFromUnixTimestamp(-0.5),
              DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc));
    EXPECT_EQ(DateTimeUtils::ConvertToUnixTimestamp(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)),
              TimeSpan::FromDays(1));
}

TEST(DateTimeUtilsTests, StartOfWeekClearsTheTimeAndKeepsTheKind) {
    const DateTime monday(2024, 5, 6, 15, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(monday.DayOfWeek(), DayOfWeek::Monday);
    const DateTime start = DateTimeUtils::StartOfWeek(monday, DayOfWeek::Monday);
    EXPECT_EQ(start, DateTime(2024, 5, 6, DateTimeKind::Utc));
    EXPECT_EQ(start.Kind(), DateTimeKind::Utc);
    // 12 May 2024 is a Sunday: a Monday week reaches six days back to 6 May, a Sunday week starts
    // that same day.
    EXPECT_EQ(DateTimeUtils::StartOfWeek(DateTime(2024, 5, 12, 8, 0, 0), DayOfWeek::Monday),
              DateTime(2024, 5, 6));
    EXPECT_EQ(DateTimeUtils::StartOfWeek(DateTime(2024, 5, 12, 8, 0, 0), DayOfWeek::Sunday),
              DateTime(2024, 5, 12));
    EXPECT_EQ(DateTimeUtils::NextDay(monday), DateTime(2024, 5, 7, 15, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTimeUtils::NextWeek(monday), DateTime(2024, 5, 13, 15, 30, 0, DateTimeKind::Utc));
}

TEST(DateTimeUtilsTests, LocalHoursOfADayInUtc) {
    const DateTime day(2024, 5, 6, 12, 0, 0, DateTimeKind::Utc);
    const DateTime utc = DateTimeUtils::AsLocalToUtc(day, TimeSpan(9, 0, 0));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // Converting back to local time keeps the checks independent of the machine's time zone.
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.TimeOfDay(), TimeSpan(9, 0, 0));
    EXPECT_EQ(local.Date(), day.ToLocalTime().Date());
}

}  // namespace game
