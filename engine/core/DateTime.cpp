/*
 * Turns a count of 100-ns ticks since 0001-01-01 into calendar fields and back, and does the
 * arithmetic and time-zone conversion built on that. Constructors turn checked components into
 * ticks, while the calendar accessors and AddMonths split the ticks again through DateOfTicks. The
 * fractional Add methods go through AddScaled into AddTicks, and AddYears goes through AddMonths.
 * Results are packed by FromRaw, which checks nothing, so the code here checks or clamps the range
 * first. Local offsets are asked of the OS at each conversion and are not cached.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Exceptions.h"
#include "engine/core/detail/Calendar.h"
#include "engine/core/detail/LocalTimeZone.h"

namespace engine {
namespace {

// Lengths of the Gregorian cycles. Four 100-year spans make 146096 days, one less than the
// 400-year cycle, and four 365-day years are one less than 1461. DateOfTicks has to correct for
// both odd days.
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;
constexpr std::int64_t kDaysPerYear = 365;
// Milliseconds from 0001-01-01 to 10000-01-01: the bound of an added amount.
constexpr double kMaxAddMilliseconds = 315'537'897'600'000.0;

// Entry m - 1 is the number of days before month m and entry m the number up to its end. The 13th
// entry gives December a length and ends the month search in DateOfTicks.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Does not check the range; IsLeapYear does that for callers outside. 1900 is not a leap year,
// 2000 is.
bool LeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

using detail::CivilDate;

// Peels off 400-, 100-, 4- and 1-year cycles, leaving n as the zero-based day of the year. Day
// 146095 + 1 shows both corrections: y100 comes out as 4 and is set to 3, leaving 36524; y4 is 24,
// leaving 1460; y1 comes out as 4 and is set to 3, leaving 365. That is December 31 of year 400.
CivilDate DateOfTicks(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * kDaysPerYear;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Dividing by 32 gives a first guess without a search from January. March 1 of a common year
    // has n = 59: the guess is month 2, and since table[2] is 59 the loop steps to 3.
    int month = static_cast<int>(n >> 5) + 1;  // never past the month; at most one step short
    while (n >= table[month]) ++month;
    return CivilDate{year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

// The inverse of DateOfTicks, for components already checked. For 1970-01-01, y is 1969 and the
// sum is 718685 + 492 - 19 + 4 = 719162 days, which is UnixEpoch.
std::int64_t DaysOfDate(int year, int month, int day) {
    const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

std::int64_t DateTicks(int year, int month, int day) {
    // The order matters: DaysInMonth throws its own error for a bad year or month, so it is
    // reached only once both are known to be in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return DaysOfDate(year, month, day) * TimeSpan::TicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second) {
    // Hour 24 and a leap second written as 60 are rejected, so the result stays below one day.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw ArgumentOutOfRangeException(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException(
        "The added or subtracted value results in an un-representable DateTime. (Parameter 'value')");
}

// Used by the zone conversions, where a value near either end may be pushed outside the range by
// the offset.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < DateTime::MinTicks   ? DateTime::MinTicks
           : ticks > DateTime::MaxTicks ? DateTime::MaxTicks
                                        : ticks;
}

// Rounds towards negative infinity, where C++ division rounds towards zero: -1 / 10 gives -1 here,
// not 0. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

namespace detail {

CivilDate CivilDateOfTicks(std::int64_t ticks) {
    return DateOfTicks(ticks);
}

// Accepts ticks outside the DateTime range, which LocalOffsetAtLocal may pass near the ends. The
// floor division puts an instant a fraction of a second before 1970 in second -1 rather than in
// second 0.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpoch.Ticks(), TimeSpan::TicksPerSecond));
    std::tm local{};
    // A time the C library cannot convert is treated as having no offset, rather than as an error.
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

std::int64_t LocalOffsetAtLocal(std::int64_t localTicks) {
    // The offset o with offset(local - o) == o. Around a change of offset there may be two (the hour
    // that repeats: the later, standard one is found first) or none (the hour that is skipped: the
    // offset before the change is used, so the time moves forward).
    const std::int64_t first = LocalOffsetAtUtc(localTicks);
    // The first probe reads local time as if it were UTC, so it can land on the wrong side of a
    // change. Probing again with that offset removed confirms or corrects it.
    const std::int64_t second = LocalOffsetAtUtc(localTicks - first);
    if (second == first) return first;
    const std::int64_t third = LocalOffsetAtUtc(localTicks - second);
    if (third == second) return second;
    // No offset fits, so this is a skipped hour. With +1h before and +2h after the change, +1h is
    // taken: 02:30 becomes 01:30 UTC, which local clocks show as 03:30.
    return first < second ? first : second;
}

}  // namespace detail

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) {
    // Must come before FromRaw, which only ORs the bits together: a negative or too large count
    // would spill into the two kind bits.
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. "
            "(Parameter 'ticks')");
    }
    *this = FromRaw(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) {
    *this = FromRaw(DateTicks(year, month, day), kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    *this = FromRaw(DateTicks(year, month, day) + TimeTicks(hour, minute, second), kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw ArgumentOutOfRangeException(
            "Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')");
    }
    *this = FromRaw(DateTicks(year, month, day) + TimeTicks(hour, minute, second) +
                        millisecond * TimeSpan::TicksPerMillisecond,
                    kind);
}

// Year, Month, Day and DayOfYear each repeat the whole split. Code needing several fields can call
// detail::CivilDateOfTicks once, as the formatter does.
int DateTime::Year() const {
    return DateOfTicks(Ticks()).year;
}
int DateTime::Month() const {
    return DateOfTicks(Ticks()).month;
}
int DateTime::Day() const {
    return DateOfTicks(Ticks()).day;
}
int DateTime::DayOfYear() const {
    return DateOfTicks(Ticks()).dayOfYear;
}

DateTime DateTime::AddScaled(double value, double millisecondsPerUnit) const {
    // Adding half a unit away from zero lets the truncating cast below round: -2.5 ms becomes -3.0
    // and then -3.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // The bound also keeps the cast and the multiplication below within 64 bits.
    if (!(millis > -kMaxAddMilliseconds && millis < kMaxAddMilliseconds)) {
        throw ArgumentOutOfRangeException("Value to add was out of range. (Parameter 'value')");
    }
    return AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, 86'400'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3'600'000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60'000.0);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1'000.0);
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1.0);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    const std::int64_t ticks = Ticks();
    // Compares against the room left on each side instead of testing the sum, which could overflow
    // for a large value.
    if (value > MaxTicks - ticks || value < MinTicks - ticks) ThrowUnrepresentable();
    return FromRaw(ticks + value, Kind());
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t ticks = Ticks();
    const std::int64_t v = value.Ticks();
    // Not written as AddTicks(-v), since the smallest 64-bit value has no negation.
    if (v < ticks - MaxTicks || v > ticks - MinTicks) ThrowUnrepresentable();
    return FromRaw(ticks - v, Kind());
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("Months value must be between +/-120000. (Parameter 'months')");
    }
    const CivilDate date = DateOfTicks(Ticks());
    int year = date.year;
    // Zero-based month counted from January of the starting year; negative when the result falls
    // in an earlier year.
    const int index = date.month - 1 + months;
    int month;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // C++ division truncates towards zero, so negative indexes need shifting. January minus
        // one month has index -1, giving month 12 and year - 1; index -12 gives month 1, also year
        // - 1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime. (Parameter 'months')");
    }
    const int day = std::min(date.day, DaysInMonth(year, month));
    return FromRaw(DaysOfDate(year, month, day) * TimeSpan::TicksPerDay + Ticks() % TimeSpan::TicksPerDay,
                   Kind());
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 from overflowing and within the limit of AddMonths, which then checks the
    // resulting year. February 29 plus one year becomes February 28 through its day clamp.
    if (years < -10000 || years > 10000) {
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime. (Parameter 'years')");
    }
    return AddMonths(years * 12);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("Month must be between one and twelve. (Parameter 'month')");
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("Year must be between 1 and 9999. (Parameter 'year')");
    const int* table = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("Year must be between 1 and 9999. (Parameter 'year')");
    return LeapYear(year);
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    const std::int64_t ticks = Ticks();
    // In a zone east of UTC, MinValue minus the offset would be negative and corrupt the kind
    // bits, so it stays at MinTicks.
    return FromRaw(Clamp(ticks - detail::LocalOffsetAtLocal(ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    const std::int64_t ticks = Ticks();
    return FromRaw(Clamp(ticks + detail::LocalOffsetAtUtc(ticks)), DateTimeKind::Local);
}

}  // namespace engine
