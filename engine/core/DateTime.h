#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

// Whether a DateTime is UTC, local time (the OS time zone) or unmarked.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of the Gregorian calendar from 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999 in
// 100-nanosecond ticks, with a kind. The tick count and its text forms are what saves, tables and the
// wire store. Equality and ordering compare ticks only; the kind is ignored.
//
// Rounding: AddDays/AddHours/AddMinutes/AddSeconds/AddMilliseconds round the added amount to the
// nearest whole millisecond, halves away from zero (as TimeSpan::FromSeconds does); AddTicks and
// Add(TimeSpan) are exact.
//
// Errors: a result outside MinValue..MaxValue and out-of-range components throw
// ArgumentOutOfRangeException; bad format strings and texts throw FormatException.
// ToUniversalTime/ToLocalTime use the OS time zone (TZ) and clamp to MinValue/MaxValue instead.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01T00:00:00Z.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr std::int64_t Ticks() const { return static_cast<std::int64_t>(_data & kTicksMask); }
    constexpr DateTimeKind Kind() const { return static_cast<DateTimeKind>(_data >> kKindShift); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
    }
    // 1 to 366.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return FromRaw(Ticks() - Ticks() % TimeSpan::TicksPerDay, Kind()); }
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddTicks(std::int64_t value) const;
    // The day is clamped to the last day of the resulting month (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(Ticks() - other.Ticks()); }
    DateTime Subtract(TimeSpan value) const;

    friend DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
    friend DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
    DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.Ticks() == b.Ticks(); }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.Ticks() <=> b.Ticks();
    }

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return FromRaw(value.Ticks(), kind); }
    // Throw ArgumentOutOfRangeException for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    // Utc stays as it is; Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    // Local stays as it is; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    // The invariant general form "G": MM/dd/yyyy HH:mm:ss.
    std::string ToString() const;
    // Standard formats of the invariant culture: "d" MM/dd/yyyy, "D" dddd, dd MMMM yyyy, "f", "F", "g"
    // MM/dd/yyyy HH:mm, "G" MM/dd/yyyy HH:mm:ss, "m"/"M" MMMM dd, "o"/"O" round trip
    // yyyy-MM-ddTHH:mm:ss.fffffffK, "r"/"R" RFC 1123 (converted to UTC), "s" yyyy-MM-ddTHH:mm:ss,
    // "t" HH:mm, "T" HH:mm:ss, "u" yyyy-MM-dd HH:mm:ssZ (not converted), "U" F in UTC, "y"/"Y"
    // yyyy MMMM. Otherwise a custom format: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy yyyyy, h hh, H HH,
    // m mm, s ss, f..fffffff, F..FFFFFFF, t tt, g, z zz zzz (offset of local time; zero for UTC), K
    // (Z, +hh:mm or nothing by kind), : and /, 'quoted' and "quoted" literals, \x, %x; other characters
    // are copied.
    std::string ToString(std::string_view format) const;
    // ToString(format) appended to `out`, in its room: a caller that formats often keeps the text.
    void AppendTo(std::string& out, std::string_view format) const;

    // Parses ISO 8601 (yyyy-MM-dd, optionally followed by T or a blank and HH:mm[:ss[.fraction]] and Z or
    // an offset ±hh[:mm]) and the invariant general form (M/d/yyyy [h:mm[:ss[.fraction]]] [AM|PM]),
    // with blanks around. The kind is restored as the round-trip form wrote it: Z gives Utc, an offset
    // gives Local (converted to local time), nothing gives Unspecified. Throws FormatException.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text) noexcept;
    static bool TryParse(std::string_view text, DateTime& result) noexcept;

private:
    static constexpr int kKindShift = 62;
    static constexpr std::uint64_t kTicksMask = (1ULL << kKindShift) - 1;

    static constexpr DateTime FromRaw(std::int64_t ticks, DateTimeKind kind) {
        DateTime d;
        d._data = static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << kKindShift);
        return d;
    }
    DateTime AddScaled(double value, double millisecondsPerUnit) const;

    std::uint64_t _data = 0;
};

inline constexpr DateTime DateTime::MinValue =
    DateTime::FromRaw(DateTime::MinTicks, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::MaxValue =
    DateTime::FromRaw(DateTime::MaxTicks, DateTimeKind::Unspecified);
inline constexpr DateTime DateTime::UnixEpoch = DateTime::FromRaw(621'355'968'000'000'000, DateTimeKind::Utc);

}  // namespace engine
