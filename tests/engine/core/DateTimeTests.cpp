/*
 * Pins down DateTime, a count of 100 ns ticks since 1 January of year 1 joined with a kind: Utc,
 * Local or Unspecified. The tests go from components to ticks and back, through arithmetic and its
 * range limits, then through formatting and parsing, and last through conversion between local
 * time and UTC. Equality compares ticks alone, so a test that cares about the kind checks it
 * separately. Where a result depends on the local offset, a ScopedTimeZone is set up first, so
 * that the machine's own zone does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "tests/support/ScopedTimeZone.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;
using testing_support::ScopedTimeZone;

TEST(DateTimeTests, ComponentsOfKnownDates) {
    struct Case {
        DateTime date;
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The dates sit on the edges of the calendar rules. 1900 is not a leap year, so its 1 March is
    // day 31 + 28 + 1 = 60, the same number that 29 February has in 2024. 2000 is a leap year, so
    // its last day is number 366.
    const Case cases[] = {
        {DateTime::MinValue, 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
        {DateTime(2024, 2, 29, 13, 14, 15, 16), 2024, 2, 29, 13, 14, 15, 16, DayOfWeek::Thursday, 60},
        {DateTime(2024, 1, 7), 2024, 1, 7, 0, 0, 0, 0, DayOfWeek::Sunday, 7},
        {DateTime(2000, 12, 31, 23, 59, 59), 2000, 12, 31, 23, 59, 59, 0, DayOfWeek::Sunday, 366},
        {DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 60},
        {DateTime(1970, 1, 1), 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {DateTime(2023, 12, 31), 2023, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 365},
        {DateTime(2024, 12, 31), 2024, 12, 31, 0, 0, 0, 0, DayOfWeek::Tuesday, 366},
        {DateTime(1600, 2, 29), 1600, 2, 29, 0, 0, 0, 0, DayOfWeek::Tuesday, 60},
    };
    for (const Case& c : cases) {
        // Adds the date to the failure messages of this round, since the checks below show only
        // the differing numbers.
        SCOPED_TRACE(c.date.ToString("o"));
        EXPECT_EQ(c.date.Year(), c.year);
        EXPECT_EQ(c.date.Month(), c.month);
        EXPECT_EQ(c.date.Day(), c.day);
        EXPECT_EQ(c.date.Hour(), c.hour);
        EXPECT_EQ(c.date.Minute(), c.minute);
        EXPECT_EQ(c.date.Second(), c.second);
        EXPECT_EQ(c.date.Millisecond(), c.millisecond);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTimeTests, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    // 719,162 days lie between the two dates, and 719,162 × 864,000,000,000 ticks per day gives
    // this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // The constructor takes nothing finer than a millisecond, so the last 9,999 ticks before
    // MaxTicks have to be added by hand.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTests, EveryDayRoundTripsThroughItsComponents) {
    // Walks four centuries day by day: the date arithmetic and its inverse agree everywhere.
    DateTime day(1899, 12, 25);
    // The expected weekday is read from DateTime only once and then stepped by hand, so a later
    // slip in DayOfWeek cannot hide itself.
    DayOfWeek expected = day.DayOfWeek();
    // 400 Gregorian years have 400 × 365 + 97 = 146,097 days, after which the calendar repeats;
    // the 20 extra days carry the walk into January 2300.
    for (int i = 0; i < 146'097 + 20; ++i) {
        const DateTime rebuilt(day.Year(), day.Month(), day.Day());
        // The fatal form stops at the first wrong day, as one mistake could otherwise fail on
        // thousands of days after it.
        ASSERT_EQ(rebuilt, day) << day.ToString("o");
        ASSERT_EQ(day.DayOfWeek(), expected);
        day = day.AddDays(1);
        // The weekday values run from 0 to 6, and the remainder takes 6 back to 0.
        expected = static_cast<DayOfWeek>((static_cast<int>(expected) + 1) % 7);
    }
}

TEST(DateTimeTests, LeapYearsAndMonthLengths) {
    // A year divisible by 4 is a leap year unless it is a century not divisible by 400: 1600 and
    // 2000 pass here, while 100, 1900 and 2100 fail below.
    for (int year : {4, 400, 1600, 2000, 2024, 9996}) EXPECT_TRUE(DateTime::IsLeapYear(year)) << year;
    for (int year : {1, 100, 1900, 2023, 2100, 9999}) EXPECT_FALSE(DateTime::IsLeapYear(year)) << year;
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // Month and year are both checked, with values just outside 1 to 12 and 1 to 9999.
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::DaysInMonth(0, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(10000), engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTests, ConstructorsRejectUnrepresentableValues) {
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 0, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 12, 31), engine::ArgumentOutOfRangeException);
    // Hour 24 is refused, not read as midnight of the next day.
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), engine::ArgumentOutOfRangeException);
    // A single number is taken as ticks, whose valid range is 0 to MaxTicks with both ends
    // included.
    EXPECT_THROW(DateTime(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTests, AddingFractionalUnitsRoundsToWholeMilliseconds) {
    const DateTime start(2024, 1, 1, DateTimeKind::Utc);
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(start.AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    // Halves round away from zero: 2.5 ms becomes 3 ms, or 30,000 ticks, and the next line mirrors
    // this for -2.5. Rounding halves to even would give 20,000.
    EXPECT_EQ(start.AddMilliseconds(2.5) - start, TimeSpan(30'000));
    EXPECT_EQ(start.AddMilliseconds(-2.5) - start, TimeSpan(-30'000));
    // 1.0000004 s is 1000.0004 ms, which rounds to 1000, so the remainder is dropped.
    EXPECT_EQ(start.AddSeconds(1.0000004) - start, TimeSpan::FromSeconds(1));
    EXPECT_EQ(DateTime::UnixEpoch.AddSeconds(1'700'000'000.1234), DateTime(2023, 11, 14, 22, 13, 20, 123));
    // Whole ticks are added exactly, without the rounding to milliseconds.
    EXPECT_EQ(start.AddTicks(1).Ticks() - start.Ticks(), 1);
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTests, AddMonthsClampsTheDayAndKeepsTimeAndKind) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The target month is settled first and the day is then cut to that month's length: 31 January
    // plus one month is 29 February in 2024 but 28 February in 2023. Counting back 13 months from
    // January 2024 crosses two year boundaries and lands in December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 1, 15, 6, 7, 8), -13, DateTime(2022, 12, 15, 6, 7, 8)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 5, 31), 0, DateTime(2024, 5, 31)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString("s");
    // Years follow the same rule: 29 February falls back to the 28th in 2025 but stays in 2028,
    // which is a leap year.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
}

TEST(DateTimeTests, ResultsOutsideTheRangeThrow) {
    using engine::ArgumentOutOfRangeException;
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue.AddYears(1), ArgumentOutOfRangeException);
    // 200,000 months are more than 16,000 years, well past year 9999.
    EXPECT_THROW(DateTime::MinValue.AddMonths(200'000), ArgumentOutOfRangeException);
    // 1e10 days are 8.64e21 ticks, more than a 64-bit integer holds, so the size has to be judged
    // before the double is converted.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e10), ArgumentOutOfRangeException);
    // Ordered comparisons with NaN are false, so a check that only asks whether the value is too
    // small or too large would let it through.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), ArgumentOutOfRangeException);
    // With spans this extreme the sum must end in the exception, not in a wrapped tick count that
    // might look valid.
    EXPECT_THROW(DateTime::MaxValue + TimeSpan::MaxValue, ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::MaxTicks));
    EXPECT_EQ(DateTime::MaxValue.AddTicks(-DateTime::MaxTicks), DateTime::MinValue);
}

TEST(DateTimeTests, ComparisonsIgnoreTheKind) {
    // Equal ticks make equal values even where the kinds mean different moments, so convert both
    // to one kind before comparing real times.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(5, DateTimeKind::Local), DateTime(6, DateTimeKind::Utc));
    // SpecifyKind only changes the label; the ticks stay at 7 and no offset is applied.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime(7), DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime(7), DateTimeKind::Utc).Ticks(), 7);
}

TEST(DateTimeTests, DateAndTimeOfDaySplitTheValue) {
    const DateTime d(2024, 3, 9, 14, 5, 7, 89, DateTimeKind::Utc);
    // The expected value is Unspecified, so this line proves only the ticks; the next one shows
    // that the kind survives.
    EXPECT_EQ(d.Date(), DateTime(2024, 3, 9));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 14, 5, 7, 89));
    EXPECT_EQ(d.Date() + d.TimeOfDay(), d);
}

TEST(DateTimeTests, RoundTripTextOfEachKind) {
    ScopedTimeZone zone(ScopedTimeZone::CentralEurope);
    // These ticks are 0.1234567 s, finer than the component constructor accepts, so the cases add
    // them to the tick count.
    const std::int64_t fraction = 1'234'567;
    struct Case {
        DateTime value;
        const char* text;
    };
    // The suffix carries the kind: Z for Utc, an offset for Local and nothing for Unspecified. The
    // offset is the one in force on that date, +01:00 in January and +02:00 in July.
    const Case cases[] = {
        {DateTime(DateTime(2024, 1, 2, 3, 4, 5).Ticks() + fraction, DateTimeKind::Utc),
         "2024-01-02T03:04:05.1234567Z"},
        {DateTime(DateTime(2024, 1, 2, 3, 4, 5).Ticks() + fraction), "2024-01-02T03:04:05.1234567"},
        {DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Local), "2024-01-02T03:04:05.0000000+01:00"},
        {DateTime(2024, 7, 2, 3, 4, 5, DateTimeKind::Local), "2024-07-02T03:04:05.0000000+02:00"},
        {DateTime::MinValue, "0001-01-01T00:00:00.0000000"},
        {DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString("o"), c.text);
        EXPECT_EQ(c.value.ToString("O"), c.text);
        const DateTime back = DateTime::Parse(c.text);
        // A text with an offset is converted to local time on parsing, so the ticks match only
        // because the zone is the same as when it was written.
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
}

TEST(DateTimeTests, RoundTripTextWithANegativeOffset) {
    ScopedTimeZone zone(ScopedTimeZone::UsEastern);
    const DateTime local(2024, 1, 2, 3, 4, 5, DateTimeKind::Local);
    EXPECT_EQ(local.ToString("o"), "2024-01-02T03:04:05.0000000-05:00");
    EXPECT_EQ(DateTime::Parse(local.ToString("o")).Ticks(), local.Ticks());
}

TEST(DateTimeTests, UniversalSortableFormAppendsZWithoutConverting) {
    ScopedTimeZone zone(ScopedTimeZone::CentralEurope);
    const DateTime local(2024, 1, 2, 3, 4, 5, DateTimeKind::Local);
    // The local digits are written as they stand, although 03:04:05 here is 02:04:05 UTC. Reading
    // the text back therefore gives a Utc value one hour away from the original moment.
    EXPECT_EQ(local.ToString("u"), "2024-01-02 03:04:05Z");
    const DateTime parsed = DateTime::Parse("2024-01-02 03:04:05Z");
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(parsed, DateTime(2024, 1, 2, 3, 4, 5));
}

TEST(DateTimeTests, StandardFormatsOfTheInvariantCulture) {
    const DateTime d(2024, 3, 9, 14, 5, 7, 89, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* text;
    };
    // A single letter selects a whole pattern, and the empty format gives the same text as "G", as
    // does ToString without an argument.
    const Case cases[] = {
        {"d", "03/09/2024"},
        {"D", "Saturday, 09 March 2024"},
        {"f", "Saturday, 09 March 2024 14:05"},
        {"F", "Saturday, 09 March 2024 14:05:07"},
        {"g", "03/09/2024 14:05"},
        {"G", "03/09/2024 14:05:07"},
        {"", "03/09/2024 14:05:07"},
        {"M", "March 09"},
        {"s", "2024-03-09T14:05:07"},
        {"t", "14:05"},
        {"T", "14:05:07"},
        {"u", "2024-03-09 14:05:07Z"},
        {"U", "Saturday, 09 March 2024 14:05:07"},
        {"Y", "2024 March"},
        {"R", "Sat, 09 Mar 2024 14:05:07 GMT"},
    };
    for (const Case& c : cases) EXPECT_EQ(d.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(d.ToString(), "03/09/2024 14:05:07");
}

TEST(DateTimeTests, CustomFormats) {
    ScopedTimeZone zone(ScopedTimeZone::CentralEurope);
    const DateTime d(2024, 3, 9, 14, 5, 7, 89);
    // All three values share one clock reading, so differences in the K and z cases come from the
    // kind alone.
    const DateTime utc = DateTime::SpecifyKind(d, DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(d, DateTimeKind::Local);
    struct Case {
        DateTime value;
        const char* format;
        const char* text;
    };
    // A letter on its own is read as a standard format, so "y" gives "2005 January"; the percent
    // sign makes it a custom one, and "%y" gives "5". Lowercase f keeps trailing zeros, while
    // uppercase F drops them, along with the dot when no digit is left, as in "07". On the 12-hour
    // clock midnight is written as 12.
    const Case cases[] = {
        {d, "dd.MM", "09.03"},
        {d, "yyyy-MM-dd HH:mm:ss.fff", "2024-03-09 14:05:07.089"},
        {d, "d/M/yy", "9/3/24"},
        {DateTime(2005, 1, 1), "%y", "5"},
        {DateTime(2005, 1, 1), "y", "2005 January"},
        {d, "yyyyy", "02024"},
        {d, "h:mm tt", "2:05 PM"},
        {DateTime(2024, 1, 1), "hh t", "12 A"},
        {d, "ddd, MMM d", "Sat, Mar 9"},
        {d, "dddd MMMM", "Saturday March"},
        {d, "'at' HH\\h", "at 14h"},
        {d, "\"day\" %d", "day 9"},
        {d, "%M", "3"},
        {d, "ss.FFF", "07.089"},
        {DateTime(2024, 3, 9, 14, 5, 7), "ss.FFF", "07"},
        {d, "fffffff", "0890000"},
        {d, "FFFFFFF", "089"},
        {d, "HH:mm:ssK", "14:05:07"},
        {utc, "HH:mm:ssK", "14:05:07Z"},
        {local, "HH:mm:ssK", "14:05:07+01:00"},
        {utc, "zzz", "+00:00"},
        {local, "zzz", "+01:00"},
        {local, "zz", "+01"},
        {local, "%z", "+1"},
        {d, "g yyyy", "A.D. 2024"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
}

TEST(DateTimeTests, BadFormatsThrowFormatException) {
    const DateTime d(2024, 3, 9);
    // Seven fraction digits reach down to one tick, so eight are refused. The others are an open
    // quote, a backslash with nothing after it, a percent sign without a specifier, and single
    // letters that name no standard format.
    for (const char* format : {"ffffffff", "'unterminated", "yyyy\\", "%", "%%", "q", "x"}) {
        EXPECT_THROW(d.ToString(format), engine::FormatException) << format;
    }
}

TEST(DateTimeTests, ParseIsoAndTheInvariantGeneralForm) {
    ScopedTimeZone zone(ScopedTimeZone::CentralEurope);
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // A text with an offset goes to UTC and then to the zone's time: 03:04:05+02:00 is 01:04:05
    // UTC and so 02:04:05 here, and 03:04:05-0530 is 08:34:05 UTC and so 09:34:05. Dates with
    // slashes put the month first, so 1/2/2024 is 2 January, and 12:30 AM is half past midnight.
    const Case cases[] = {
        {"2024-01-02", DateTime(2024, 1, 2), DateTimeKind::Unspecified},
        {"2024-01-02T03:04", DateTime(2024, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05.5", DateTime(2024, 1, 2, 3, 4, 5, 500), DateTimeKind::Unspecified},
        {"2024-01-02T03:04:05.1Z", DateTime(2024, 1, 2, 3, 4, 5, 100), DateTimeKind::Utc},
        {"2024-01-02T03:04:05Z", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Utc},
        {"2024-01-02T03:04:05+02:00", DateTime(2024, 1, 2, 2, 4, 5), DateTimeKind::Local},
        {"2024-01-02T03:04:05-0530", DateTime(2024, 1, 2, 9, 34, 5), DateTimeKind::Local},
        {"2024-01-02T03:04:05+01", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Local},
        {"  2024-01-02 03:04:05Z  ", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Utc},
        {"01/02/2024 03:04:05", DateTime(2024, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"1/2/2024", DateTime(2024, 1, 2), DateTimeKind::Unspecified},
        {"1/2/2024 3:04 PM", DateTime(2024, 1, 2, 15, 4, 0), DateTimeKind::Unspecified},
        {"1/2/2024 12:30:00 AM", DateTime(2024, 1, 2, 0, 30, 0), DateTimeKind::Unspecified},
        {"12/31/9999 23:59:59", DateTime(9999, 12, 31, 23, 59, 59), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        const DateTime parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed, c.expected) << c.text << " gave " << parsed.ToString("o");
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
        EXPECT_EQ(DateTime::TryParse(c.text), c.expected) << c.text;
    }
    // Digits past the seventh round to the nearest tick.
    EXPECT_EQ(DateTime::Parse("2024-01-02T03:04:05.12345675Z").Ticks() % TimeSpan::TicksPerSecond, 1'234'568);
    // The "G" text has no fraction of a second, so this round trip is exact only for whole
    // seconds.
    EXPECT_EQ(DateTime::Parse(DateTime(2024, 1, 2, 3, 4, 5).ToString("G")), DateTime(2024, 1, 2, 3, 4, 5));
}

TEST(DateTimeTests, ParseRejectsMalformedTexts) {
    // Some of these are well formed but out of range, such as 30 February, or the last text, which
    // falls in year 10000 once its offset is applied. They raise FormatException too, not the
    // range exception of the constructors. Single-digit months pass only in the form with slashes,
    // and a dot needs at least one digit after it.
    for (const char* text : {"", "abc", "2024-13-01", "2024-02-30", "2024-01-02T24:00:00", "2024-01-02T03:60",
                             "2024-1-02", "2024-01-02X", "2024-01-02T03:04:05+15:00", "2024-01-02T03:04:05.Z",
                             "2024-01-02T", "0000-01-01", "13/01/2024", "1/2/2024 13:00 PM", "1/2/24",
                             "2024-01-02T03:04:05Z junk", "9999-12-31T23:59:59-01:00"}) {
        EXPECT_THROW(DateTime::Parse(text), engine::FormatException) << '"' << text << '"';
        // 42 ticks serve as a marker: a failed TryParse must leave the caller's value as it was.
        DateTime untouched(42);
        EXPECT_FALSE(DateTime::TryParse(text, untouched)) << text;
        EXPECT_EQ(untouched, DateTime(42));
    }
}

TEST(DateTimeTests, ConversionsThroughTheOsTimeZone) {
    ScopedTimeZone zone(ScopedTimeZone::CentralEurope);
    struct Case {
        DateTime local;
        DateTime utc;
    };
    // The offset is one hour in January and two in July, and half past midnight on 1 January falls
    // in the previous year in UTC. Both times around the clock changes use the standard offset:
    // 02:30 less one hour is 01:30.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 11, 0, 0)},
        {DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 10, 0, 0)},
        {DateTime(2024, 1, 1, 0, 30, 0), DateTime(2023, 12, 31, 23, 30, 0)},
        // The hour skipped in spring moves forward; the hour repeated in autumn is taken as standard time.
        {DateTime(2024, 3, 31, 2, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
        {DateTime(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0)},
    };
    for (const Case& c : cases) {
        const DateTime local = DateTime::SpecifyKind(c.local, DateTimeKind::Local);
        const DateTime utc = local.ToUniversalTime();
        EXPECT_EQ(utc, c.utc) << c.local.ToString("s");
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        // Unspecified counts as local time here.
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
    }
    const DateTime summerUtc(2024, 7, 15, 10, 0, 0, DateTimeKind::Utc);
    // Adding the summer offset of two hours turns 10:00 into 12:00.
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 15, 12, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime().Kind(), DateTimeKind::Local);
    // Unspecified counts as UTC here.
    EXPECT_EQ(DateTime(2024, 7, 15, 10, 0, 0).ToLocalTime(), DateTime(2024, 7, 15, 12, 0, 0));
    // A value that is already Utc comes back with the same ticks, so converting twice does no
    // harm.
    EXPECT_EQ(summerUtc.ToUniversalTime().Ticks(), summerUtc.Ticks());
}

TEST(DateTimeTests, ConversionsClampAtTheEndsOfTheRange) {
    {
        ScopedTimeZone zone(ScopedTimeZone::CentralEurope);
        // East of Greenwich, going to UTC subtracts, which would fall before year 1, and going to
        // local time adds, which would pass the end of 9999. Both results stop at the limit and do
        // not throw, unlike the Add methods.
        EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
        EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
        EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Kind(), DateTimeKind::Local);
    }
    {
        ScopedTimeZone zone(ScopedTimeZone::UsEastern);
        // West of Greenwich the signs turn round, so here the conversion to local time meets the
        // lower limit and the conversion to UTC the upper one.
        EXPECT_EQ(DateTime::MinValue.ToLocalTime(), DateTime::MinValue);
        EXPECT_EQ(DateTime::MaxValue.ToUniversalTime(), DateTime::MaxValue);
    }
}
