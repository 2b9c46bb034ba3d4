/*
 * Checks the texts made from a TimeSpan: the clock form, the short form, the form with one unit,
 * and the number lists behind the localised ones. Plain overloads carry their own unit letters,
 * while localised ones look up a pattern by key in a fake localisation manager and fill it with
 * the duration's components. The tables run ordinary values first and then zero, negative values
 * and both ends of the TimeSpan range, under the invariant culture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

namespace game {

using engine::TimeSpan;
using Format = FormatExtensions::DateTimeFormat;

namespace {

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan(days, hours, minutes, seconds);
}

// Whether a number is padded is up to the pattern, not the caller. HM has {1:00} and DHM has a
// bare {2}, so seven minutes read "3h 07m" in one and "2d 5h 7m" in the other.
test::FakeLocalizationManager EnglishUnits() {
    return test::FakeLocalizationManager({{"D", "{0}d"},
                                          {"H", "{0}h"},
                                          {"M", "{0}m"},
                                          {"S", "{0}s"},
                                          {"DHMS", "{0}d {1}h {2}m {3}s"},
                                          {"DHM", "{0}d {1}h {2}m"},
                                          {"DH", "{0}d {1}h"},
                                          {"HMS", "{0}:{1:00}:{2:00}"},
                                          {"HM", "{0}h {1:00}m"},
                                          {"MS", "{0}m {1:00}s"}});
}

}  // namespace

struct ClockCase {
    TimeSpan time;
    bool displaySeconds;
    std::string expected;
};

TEST(DurationFormatTests, ClockFormMatchesTheTable) {
    const test::CultureScope invariant("");
    // The flag matters just when there are whole days: 23:59:59 keeps its seconds with the flag
    // off, while 1D 02:03 drops them. Each component carries its own sign, so minus 5:30 reads
    // "-05:-30". TimeSpan::MinValue has negative days and hours, which do not count as present,
    // and so it shrinks to "-48:-05".
    const std::vector<ClockCase> cases = {
        {Span(0, 0, 59, 5), false, "59:05"},
        {Span(0, 1, 2, 3), false, "01:02:03"},
        {Span(1, 2, 3, 4), false, "1D 02:03"},
        {Span(1, 2, 3, 4), true, "1D 02:03:04"},
        {Span(0, 0, 0, 0), false, "00:00"},
        {Span(0, 23, 59, 59), false, "23:59:59"},
        {Span(123, 0, 0, 0), true, "123D 00:00:00"},
        {-Span(0, 0, 5, 30), false, "-05:-30"},
        {TimeSpan::MaxValue, true, "10675199D 02:48:05"},
        {TimeSpan::MinValue, true, "-48:-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatExtensions::Prettify(c.time, c.displaySeconds), c.expected);
}

TEST(DurationFormatTests, LocalisedClockFormWritesTheDaysThroughKeyD) {
    const test::CultureScope invariant("");
    auto loc = EnglishUnits();
    EXPECT_EQ(FormatExtensions::Prettify(Span(0, 1, 2, 3), loc, true), "01:02:03");
    // Below one day the localised clock needs no key at all. This has to be checked before the
    // next calls, which do ask for the day text.
    EXPECT_TRUE(loc.Asked().empty());
    EXPECT_EQ(FormatExtensions::Prettify(Span(2, 3, 4, 5), loc, false), "2d 03:04");
    EXPECT_EQ(FormatExtensions::Prettify(Span(2, 3, 4, 5), loc, true), "2d 03:04:05");
}

struct ShortCase {
    TimeSpan time;
    bool alwaysDisplayMinutes;
    bool displaySeconds;
    std::string expected;
    std::string expectedLocalised;
};

TEST(DurationFormatTests, ShortFormsMatchTheTable) {
    const test::CultureScope invariant("");
    auto loc = EnglishUnits();
    // The two overloads differ on 3 h 7 min with both flags off: the plain form keeps the minutes
    // ("03h 07m"), the localised one drops them ("3h"). With days present both leave the minutes
    // out unless alwaysDisplayMinutes is set.
    const std::vector<ShortCase> cases = {
        {Span(2, 5, 0, 0), false, false, "2d 05h", "2d 5h"},
        {Span(2, 5, 7, 0), true, false, "2d 05h 07m", "2d 5h 7m"},
        {Span(0, 3, 7, 0), false, false, "03h 07m", "3h"},
        {Span(0, 3, 7, 0), true, false, "03h 07m", "3h 07m"},
        {Span(0, 0, 4, 9), false, false, "04m", "4m"},
        {Span(0, 0, 4, 9), false, true, "04m 09s", "4m 09s"},
        {Span(0, 0, 0, 0), false, true, "00m 00s", "0m 00s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatExtensions::PrettifyShort(c.time, c.alwaysDisplayMinutes, c.displaySeconds),
                  c.expected);
        EXPECT_EQ(FormatExtensions::PrettifyShort(c.time, loc, c.alwaysDisplayMinutes, c.displaySeconds),
                  c.expectedLocalised);
    }
}

TEST(DurationFormatTests, LargestUnitPicksOneKey) {
    const test::CultureScope invariant("");
    auto loc = EnglishUnits();
    // Smaller units are cut off, not rounded: 1 min 30 s gives "1m" and 5 h 59 min gives "5h". The
    // last argument makes minutes the smallest unit, so 30 s turns from "30s" into "0m".
    EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(Span(0, 0, 1, 30), loc, false), "1m");
    EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(Span(0, 0, 0, 30), loc, false), "30s");
    EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(Span(0, 0, 0, 30), loc, true), "0m");
    EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(Span(0, 5, 59, 0), loc, false), "5h");
    EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(Span(3, 5, 0, 0), loc, true), "3d");
    EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(-Span(0, 0, 0, 30), loc, false), "-30s");
}

TEST(DurationFormatTests, ExtractValuesGivesComponentsNotTotals) {
    // TimeSpan normalises 26 hours to 1 day and 2 hours. HMS therefore yields 2 for the hours, not
    // 26, and the day is lost unless the format includes it.
    const TimeSpan time = Span(0, 26, 3, 4);
    EXPECT_EQ(FormatExtensions::ExtractValues(time, Format::HMS), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(FormatExtensions::ExtractValues(time, Format::DHMS), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(FormatExtensions::ExtractValues(time, Format::DH), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(FormatExtensions::ExtractValues(time, Format::M), (std::vector<std::int32_t>{3}));
    // A single M is accepted, but D and S alone are refused in the same way as a value outside the
    // enum.
    EXPECT_THROW(FormatExtensions::ExtractValues(time, Format::D), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(FormatExtensions::ExtractValues(time, Format::S), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(FormatExtensions::ExtractValues(time, static_cast<Format>(42)),
                 engine::ArgumentOutOfRangeException);
}

TEST(DurationFormatTests, BadLocalisedTextsRaiseFormatErrors) {
    const test::CultureScope invariant("");
    // MS asks for argument 5 though two values are passed, and M never closes its brace. The
    // displaySeconds flag picks which of the two is used for 4 min 9 s.
    test::FakeLocalizationManager broken({{"MS", "{0} {5}"}, {"M", "{0"}});
    EXPECT_THROW(FormatExtensions::PrettifyShort(Span(0, 0, 4, 9), broken, false, true),
                 engine::FormatException);
    EXPECT_THROW(FormatExtensions::PrettifyShort(Span(0, 0, 4, 9), broken, false, false),
                 engine::FormatException);
    const std::int32_t values[] = {1, 2};
    // A key without a text is no error: the result is the key behind a "#".
    EXPECT_EQ(FormatExtensions::LocalizeDateTimeFormat(broken, Format::DH, values), "#DH");
}

TEST(DurationFormatTests, TheShortAndOneUnitFormsAtTheEdgesOfTheRange) {
    const test::CultureScope invariant("");
    auto loc = EnglishUnits();
    struct Case {
        TimeSpan time;
        bool displaySeconds;
        std::string expected;
        std::string expectedLocalised;
        std::string largestUnit;
    };
    // Negative durations have no whole days or hours worth showing: they fall to minutes and seconds.
    const Case cases[] = {
        {TimeSpan::MaxValue, false, "10675199d 02h", "10675199d 2h", "10675199d"},
        {TimeSpan::MaxValue, true, "10675199d 02h", "10675199d 2h", "10675199d"},
        {TimeSpan::MinValue, false, "-48m", "-48m", "-5s"},
        {TimeSpan::MinValue, true, "-48m -05s", "-48m -05s", "-5s"},
        {-Span(1, 2, 3, 4), true, "-03m -04s", "-3m -04s", "-4s"},
        {TimeSpan(), false, "00m", "0m", "0s"},
    };
    // With whole days the seconds flag changes nothing, so both TimeSpan::MaxValue rows agree. The
    // one-unit form goes one step further down than the short form for negative values: minus 1
    // day 02:03:04 becomes "-4s", its seconds component alone.
    for (const Case& c : cases) {
        EXPECT_EQ(FormatExtensions::PrettifyShort(c.time, false, c.displaySeconds), c.expected);
        EXPECT_EQ(FormatExtensions::PrettifyShort(c.time, loc, false, c.displaySeconds), c.expectedLocalised);
        EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(c.time, loc, false), c.largestUnit);
        // The comparison is signed, so it takes in the negative rows as well as zero. With minutes
        // as the smallest unit they all end at "0m", even TimeSpan::MinValue with its -48 minutes.
        if (c.time < TimeSpan::FromMinutes(1)) {
            EXPECT_EQ(FormatExtensions::PrettifyByLargestUnit(c.time, loc, true), "0m");
        }
    }
}

}  // namespace game
