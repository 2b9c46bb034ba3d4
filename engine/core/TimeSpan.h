#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in 100-nanosecond ticks, with the value semantics the saves, tables and wire
// formats were written with.
//
// Rounding: FromDays/FromHours/FromMinutes/FromSeconds/FromMilliseconds take a double and round it to
// the nearest whole millisecond, halves away from zero (FromSeconds(1.0005) is 1.001 s,
// FromSeconds(0.0004) is zero); FromTicks is exact. The Total* getters are exact ticks scaled to a
// double. The Days..Milliseconds components truncate toward zero and carry the sign of the span.
//
// Errors: arithmetic past MinValue/MaxValue and From* values outside the range throw
// OverflowException; a NaN argument throws ArgumentException; bad format strings and texts throw
// FormatException.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // Throws ArgumentOutOfRangeException when the sum does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // The absolute value; throws OverflowException for MinValue.
    TimeSpan Duration() const;
    // Throws OverflowException for MinValue.
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    // Rounds the product to the nearest tick; throws OverflowException past the range and
    // ArgumentException for NaN.
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    double Divide(TimeSpan divisor) const {
        return static_cast<double>(_ticks) / static_cast<double>(divisor._ticks);
    }

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator*(TimeSpan a, double f) { return a.Multiply(f); }
    friend TimeSpan operator*(double f, TimeSpan a) { return a.Multiply(f); }
    friend TimeSpan operator/(TimeSpan a, double d) { return a.Divide(d); }
    friend double operator/(TimeSpan a, TimeSpan b) { return a.Divide(b); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    // Standard formats "c", "t", "T" (constant), "g" ([-][d:]h:mm:ss[.FFFFFFF]) and "G"
    // ([-]d:hh:mm:ss.fffffff), or a custom format of d..dddddddd, h, hh, m, mm, s, ss, f..fffffff,
    // F..FFFFFFF, 'quoted' and "quoted" literals and \-escaped characters; any other character is a
    // FormatException (write "hh\:mm\:ss", not "hh:mm:ss"). Custom formats print no sign.
    std::string ToString(std::string_view format) const;

    // Parses [ws][-]{d | [d.]hh:mm[:ss[.fffffff]]}[ws], the form ToString() writes. Throws
    // FormatException for a malformed text and OverflowException for a component out of range
    // (hours over 23, minutes or seconds over 59) or a span past the range.
    static TimeSpan Parse(std::string_view text);
    static std::optional<TimeSpan> TryParse(std::string_view text) noexcept;
    static bool TryParse(std::string_view text, TimeSpan& result) noexcept;

private:
    std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace engine
