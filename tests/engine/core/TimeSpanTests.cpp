/*
 * Checks engine::TimeSpan, a signed 64-bit count of ticks of 100 nanoseconds, so 10'000 ticks make
 * a millisecond and 10'000'000 a second. The tests go from splitting a span into components and
 * totals, through building it from fractional units and doing arithmetic up to both ends of the
 * range, to writing and parsing text. Most are tables of input and expected value run through one
 * loop, so a new case is usually one new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"

using engine::TimeSpan;

namespace {

// Adds a part finer than a millisecond to whole components. With 5'678'901 the span ends in
// .5678901 seconds.
TimeSpan Span(int days, int hours, int minutes, int seconds, std::int64_t fractionTicks = 0) {
    return TimeSpan(days, hours, minutes, seconds) + TimeSpan(fractionTicks);
}

}  // namespace

// A component is what is left after the larger units are taken out, cut rather than rounded:
// .5678901 seconds gives 567 milliseconds, and its negative gives -567. Inputs are carried over
// first, so 90 minutes read as 1 hour and 30 minutes.
TEST(TimeSpanTests, ComponentsTruncateTowardZeroAndCarryTheSign) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    const Case cases[] = {
        {TimeSpan::Zero, 0, 0, 0, 0, 0},
        {Span(1, 2, 3, 4, 5'678'901), 1, 2, 3, 4, 567},
        {-Span(1, 2, 3, 4, 5'678'901), -1, -2, -3, -4, -567},
        {TimeSpan(0, 0, 90, 0), 0, 1, 30, 0, 0},
        {TimeSpan::MaxValue, 10675199, 2, 48, 5, 477},
        {TimeSpan::MinValue, -10675199, -2, -48, -5, -477},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span.ToString());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

// Unlike the components, a total is the whole span in one unit: a day and a half is 36 hours, and
// 15'000 ticks are 1.5 milliseconds.
TEST(TimeSpanTests, TotalsAreExactTicksScaled) {
    const TimeSpan s = TimeSpan(1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(s.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 36);
    EXPECT_DOUBLE_EQ(s.TotalMinutes(), 2160);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 129600);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(-19'000'000).TotalSeconds(), -1.9);
}

// The value is rounded to whole milliseconds before it becomes ticks: 2.5 ms becomes 3 ms, or
// 30'000 ticks, and 0.0004 s is 0.4 ms, which becomes 0. The same rounding absorbs the error of
// 0.1f, which is slightly more than 0.1 once widened to double.
TEST(TimeSpanTests, FromUnitsRoundToTheNearestMillisecondHalvesAwayFromZero) {
    struct Case {
        TimeSpan actual;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {TimeSpan::FromMilliseconds(2.5), 30'000},
        {TimeSpan::FromMilliseconds(-2.5), -30'000},
        {TimeSpan::FromMilliseconds(1.4999), 10'000},
        {TimeSpan::FromSeconds(0.0004), 0},
        {TimeSpan::FromSeconds(1.9), 19'000'000},
        {TimeSpan::FromSeconds(-1.9), -19'000'000},
        {TimeSpan::FromSeconds(static_cast<double>(0.1f)), 1'000'000},
        {TimeSpan::FromMinutes(1.5), 900'000'000},
        {TimeSpan::FromHours(-0.25), -9'000'000'000},
        {TimeSpan::FromDays(0.5), 432'000'000'000},
        {TimeSpan::FromTicks(12'345), 12'345},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].actual.Ticks(), cases[i].ticks);
    }
}

// Infinity counts as too large, while NaN is on neither side of the range and is reported as a bad
// argument. Components too large for the constructor raise a third kind,
// ArgumentOutOfRangeException.
TEST(TimeSpanTests, FromUnitsOutsideTheRangeOrNaNThrow) {
    EXPECT_THROW(TimeSpan::FromDays(1e9), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromMilliseconds(-1e18), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::ArgumentException);
    EXPECT_THROW(TimeSpan(0, 0, 0, 0) * std::nan(""), engine::ArgumentException);
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), engine::ArgumentOutOfRangeException);
}

TEST(TimeSpanTests, ArithmeticPastTheRangeThrowsOverflow) {
    const TimeSpan tick(1);
    EXPECT_THROW(TimeSpan::MaxValue + tick, engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - tick, engine::OverflowException);
    // The negative side reaches one tick further than the positive, so MinValue has no counterpart
    // and neither Negate nor Duration can return one.
    EXPECT_THROW(TimeSpan::MinValue.Negate(), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, engine::OverflowException);
    EXPECT_THROW(TimeSpan(1) / 0.0, engine::OverflowException);
    EXPECT_EQ((TimeSpan::MaxValue - tick + tick), TimeSpan::MaxValue);
    EXPECT_EQ((-TimeSpan::MaxValue - tick), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
}

// Ties go to the even tick here, unlike in the From functions: 2.5 becomes 2 and 3.5 becomes 4.
// Dividing a span by a span gives a plain ratio, 90 s over 60 s being 1.5.
TEST(TimeSpanTests, MultiplyAndDivideRoundToTheNearestTickHalvesToEven) {
    EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);
    EXPECT_EQ((TimeSpan(7) * 0.5).Ticks(), 4);
    EXPECT_EQ((TimeSpan(10) / 4.0).Ticks(), 2);
    EXPECT_EQ((TimeSpan(0, 1, 0) * 1.5), TimeSpan(0, 1, 30));
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30) / TimeSpan(0, 1, 0), 1.5);
}

// Days appear only when they are not zero, and the fraction is either absent or seven digits long.
// MinValue must survive parsing too, although its digits without the sign are one tick past
// MaxValue.
TEST(TimeSpanTests, ConstantTextRoundTrips) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {Span(0, 1, 2, 3), "01:02:03"},
        {Span(1, 2, 3, 4, 5'000'000), "1.02:03:04.5000000"},
        {-TimeSpan(0, 0, 1), "-00:00:01"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(c.span.ToString("c"), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
}

// The number of parts decides their meaning: one is days, two are hours and minutes, three add
// seconds, and four with colons start with days. Spaces around the text are accepted, and a
// fraction is read by place, so .25 is 2'500'000 ticks.
TEST(TimeSpanTests, ParseAcceptsTheGeneralShapes) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    const Case cases[] = {
        {"3", TimeSpan(3, 0, 0, 0)},
        {"1:2", TimeSpan(1, 2, 0)},
        {"1:02:03", TimeSpan(1, 2, 3)},
        {"  -1.2:3:4.5  ", -Span(1, 2, 3, 4, 5'000'000)},
        {"1:02:03:04.25", Span(1, 2, 3, 4, 2'500'000)},
        {"0:0:0.0000001", TimeSpan(1)},
        {"23:59:59", TimeSpan(23, 59, 59)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan::Parse(c.text), c.expected) << c.text;
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.expected) << c.text;
    }
}

TEST(TimeSpanTests, ParseRejectsMalformedTextsAndOutOfRangeComponents) {
    for (const char* text :
         {"", " ", "abc", "1:", ":1", "1.2", "1:2:3:4:5", "1::2", "1:2:3.", "1 :2", "--1", "1:2:3.x", "+1"}) {
        EXPECT_THROW(TimeSpan::Parse(text), engine::FormatException) << '"' << text << '"';
        EXPECT_FALSE(TimeSpan::TryParse(text).has_value()) << text;
    }
    // These have a valid shape but a value that does not fit, hence OverflowException instead of
    // FormatException: hour 24, minute or second 60, eight fraction digits, or a total beyond
    // MaxValue, in one case by a single tick.
    for (const char* text : {"24:00", "0:60", "0:0:60", "0:0:0.12345678", "10675200",
                             "10675199.02:48:05.4775808", "99999999999999999999"}) {
        EXPECT_THROW(TimeSpan::Parse(text), engine::OverflowException) << text;
        // A failed TryParse must leave its output alone; starting from 42 shows up even a reset to
        // zero.
        TimeSpan untouched(42);
        EXPECT_FALSE(TimeSpan::TryParse(text, untouched)) << text;
        EXPECT_EQ(untouched, TimeSpan(42));
    }
}

// Literals need a backslash or quotes, and % lets a single letter stand as a custom format. A run
// of f prints that many digits, while F drops trailing zeros but leaves the escaped dot, as in
// "01.". Custom formats print no sign, so -s gives "04:05", whereas g writes the minus.
TEST(TimeSpanTests, CustomFormats) {
    const TimeSpan s = Span(3, 4, 5, 6, 7'080'000);
    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {Span(0, 1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {s, "d\\.hh\\:mm\\:ss", "3.04:05:06"},
        {s, "%d", "3"},
        {s, "dddd", "0003"},
        {s, "h\\:m\\:s", "4:5:6"},
        {s, "'days: 'd", "days: 3"},
        {s, "\"h=\"h", "h=4"},
        {s, "mm\\:ss\\.fff", "05:06.708"},
        {s, "ss\\.fffffff", "06.7080000"},
        {s, "ss\\.FFFFFFF", "06.708"},
        {Span(0, 0, 0, 1), "ss\\.FF", "01."},
        {Span(0, 0, 0, 0, 5'000'000), "FF", "5"},
        {-s, "hh\\:mm", "04:05"},
        {s, "g", "3:4:05:06.708"},
        {Span(0, 1, 2, 3), "g", "1:02:03"},
        {-Span(0, 1, 2, 3), "g", "-1:02:03"},
        {Span(0, 1, 2, 3), "G", "0:01:02:03.0000000"},
        {s, "T", "3.04:05:06.7080000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
}

// Covers unescaped separators, runs longer than a specifier allows, unknown letters, and a quote,
// backslash or % with nothing to complete it. A lone "d" fails because a single letter is taken as
// a standard format name; "%d" is the way to ask for days.
TEST(TimeSpanTests, BadCustomFormatsThrowFormatException) {
    const TimeSpan s = Span(1, 2, 3, 4);
    for (const char* format : {"hh:mm", "hhh", "mmm", "sss", "fffffffff", "FFFFFFFF", "ddddddddd", "x", "d",
                               "'abc", "hh\\", "%", "%%", "hh mm"}) {
        EXPECT_THROW(s.ToString(format), engine::FormatException) << format;
    }
}

TEST(TimeSpanTests, ComparisonsFollowTicks) {
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
    EXPECT_GT(TimeSpan::FromSeconds(1), TimeSpan::FromMilliseconds(999));
    // Equal spans built from different components hold the same ticks, so 60 seconds and 1 minute
    // cannot be told apart.
    EXPECT_EQ(TimeSpan(0, 0, 60), TimeSpan(0, 1, 0));
}
