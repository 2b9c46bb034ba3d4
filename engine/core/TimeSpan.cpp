/*
 * Turns numbers and text into 100 ns tick counts and back. Factories and arithmetic test for a
 * result outside the 64-bit range and throw instead of wrapping. The text writers share one split
 * of the ticks into a sign and unsigned parts. Parsing runs through a single non-throwing function
 * that returns a result code, which Parse turns into an exception and TryParse into a failure
 * value.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/core/detail/TimeText.h"

namespace engine {
namespace {

// Rounded down, so any count within plus or minus this limit can be multiplied by
// TicksPerMillisecond without overflow.
constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay;
// 2^63 is exact as a double, while INT64_MAX is not and would round up to it.
constexpr double kTwoTo63 = 9223372036854775808.0;

[[noreturn]] void ThrowTooLong() {
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
}

void ThrowIfNaN(double value) {
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
}

// value * millisecondsPerUnit, rounded to whole milliseconds (halves away from zero).
TimeSpan FromUnits(double value, double millisecondsPerUnit) {
    // Has to come first: the negated comparisons below also catch NaN, but would report it as an
    // overflow.
    ThrowIfNaN(value);
    // The cast below cuts toward zero, so the half is added away from zero: 2.5 ms becomes 3.0 and
    // gives 3, -2.5 becomes -3.0 and gives -3.
    double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (!(millis <= static_cast<double>(kMaxMilliseconds)) ||
        !(millis >= -static_cast<double>(kMaxMilliseconds))) {
        ThrowTooLong();
    }
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Expects ticks already rounded. NaN can still arrive after the callers' own checks, from a zero
// span times infinity or divided by 0, and counts as an overflow.
TimeSpan FromDoubleTicks(double ticks) {
    if (std::isnan(ticks) || ticks > kTwoTo63 || ticks < -kTwoTo63) ThrowTooLong();
    // MaxValue times 1.0 arrives as exactly 2^63, which a cast to int64 cannot hold. -2^63 needs
    // no such case, as it is MinValue.
    if (ticks == kTwoTo63) return TimeSpan::MaxValue;
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Negates in unsigned arithmetic, so INT64_MIN gives 2^63 where -ticks would overflow.
std::uint64_t Magnitude(std::int64_t ticks) {
    return ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
}

// The magnitude in parts, with the sign kept apart: hours is 0..23, minutes and seconds 0..59, and
// fraction the ticks below a second, 0..9'999'999.
struct SpanParts {
    bool negative;
    std::uint64_t days, hours, minutes, seconds, fraction;
};

// For 937'845'000'000 ticks, days is 1 and inDay 73'845'000'000, which gives 2 hours, 123 % 60 = 3
// minutes, 7384 % 60 = 4 seconds and a fraction of 5'000'000.
SpanParts Split(std::int64_t ticks) {
    const std::uint64_t m = Magnitude(ticks);
    const auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
    const std::uint64_t inDay = m % perDay;
    return SpanParts{ticks < 0,
                     m / perDay,
                     inDay / static_cast<std::uint64_t>(TimeSpan::TicksPerHour),
                     inDay / static_cast<std::uint64_t>(TimeSpan::TicksPerMinute) % 60,
                     inDay / perSecond % 60,
                     m % perSecond};
}

// Writes the form ParseSpan reads back, such as 1.02:03:04.5000000. Zero days or a zero fraction
// are left out together with their separator.
void AppendConstant(std::string& out, std::int64_t ticks) {
    SpanParts p = Split(ticks);
    if (p.negative) out.push_back('-');
    if (p.days != 0) {
        detail::AppendPadded(out, p.days, 1);
        out.push_back('.');
    }
    detail::AppendPadded(out, p.hours, 2);
    out.push_back(':');
    detail::AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    detail::AppendPadded(out, p.seconds, 2);
    if (p.fraction != 0) {
        out.push_back('.');
        detail::AppendPadded(out, p.fraction, 7);
    }
}

// The same span is 1:2:03:04.5 in the short form and 1:02:03:04.5000000 in the long one.
void AppendGeneral(std::string& out, std::int64_t ticks, bool longForm) {
    SpanParts p = Split(ticks);
    if (p.negative) out.push_back('-');
    if (longForm || p.days != 0) {
        detail::AppendPadded(out, p.days, 1);
        out.push_back(':');
    }
    detail::AppendPadded(out, p.hours, longForm ? 2 : 1);
    out.push_back(':');
    detail::AppendPadded(out, p.minutes, 2);
    out.push_back(':');
    detail::AppendPadded(out, p.seconds, 2);
    // The short form has to skip a zero fraction here: AppendFraction would trim it to nothing and
    // leave a bare point.
    if (longForm || p.fraction != 0) {
        out.push_back('.');
        detail::AppendFraction(out, static_cast<std::int64_t>(p.fraction), 7, !longForm);
    }
}

// Each case sets count to the number of format characters it used, and the loop moves on by that
// much. p.negative is not written, so a caller who needs the sign has to add it.
void AppendCustom(std::string& out, std::int64_t ticks, std::string_view format) {
    const SpanParts p = Split(ticks);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int count = 1;
        switch (c) {
            case 'd':
                count = detail::RepeatCount(format, i);
                if (count > 8) detail::ThrowBadFormat(format);
                // The count is a minimum width: 12 days print as 12 with d and as 012 with ddd.
                detail::AppendPadded(out, p.days, count);
                break;
            case 'h':
            case 'm':
            case 's': {
                count = detail::RepeatCount(format, i);
                if (count > 2) detail::ThrowBadFormat(format);
                const std::uint64_t v = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                detail::AppendPadded(out, v, count);
                break;
            }
            case 'f':
            case 'F':
                count = detail::RepeatCount(format, i);
                if (count > 7) detail::ThrowBadFormat(format);
                // F may write nothing, but a point escaped before it stays: s\.FF prints 3 seconds
                // as "3.".
                detail::AppendFraction(out, static_cast<std::int64_t>(p.fraction), count, c == 'F');
                break;
            case '\'':
            case '"':
                count = static_cast<int>(detail::AppendQuoted(format, i, out));
                break;
            case '%':
                // "%x" formats the single specifier x.
                if (i + 1 >= format.size() || format[i + 1] == '%') detail::ThrowBadFormat(format);
                // Lets a lone specifier be used, since ToString refuses other one-character
                // formats. The recursion is one level deep, because a second % was refused above.
                AppendCustom(out, ticks, format.substr(i + 1, 1));
                count = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) detail::ThrowBadFormat(format);
                out.push_back(format[i + 1]);
                count = 2;
                break;
            default:
                detail::ThrowBadFormat(format);
        }
        i += static_cast<std::size_t>(count);
    }
}

// BadFormat means the text has the wrong shape, Overflow that the shape is right but a number or
// the whole span is too large.
enum class SpanParseResult { Ok, BadFormat, Overflow };

// digits is kept beside value because leading zeros count in a fraction: .5 and .05 differ.
struct SpanNumber {
    std::uint64_t value = 0;
    int digits = 0;
};

// Collects up to five digit runs and the separators between them, then lets the separators decide
// what each number means: 1.02:03:04.5 has the shape ".::." and so days, hours, minutes, seconds
// and fraction. result is written only on Ok.
SpanParseResult ParseSpan(std::string_view text, TimeSpan& result) noexcept {
    text = detail::Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    SpanNumber numbers[5];
    char separators[4] = {};
    int count = 0;
    std::size_t i = 0;
    bool tooBig = false;
    while (true) {
        if (count == 5) return SpanParseResult::BadFormat;
        SpanNumber& n = numbers[count];
        while (i < text.size() && detail::IsDigit(text[i])) {
            // value stops growing after about 10^12 and cannot wrap. Scanning goes on, so that a
            // malformed text is still reported as BadFormat rather than Overflow.
            if (n.value > 100'000'000'000ULL)
                tooBig = true;
            else
                n.value = n.value * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++n.digits;
            ++i;
        }
        if (n.digits == 0) return SpanParseResult::BadFormat;
        ++count;
        if (i == text.size()) break;
        // The test for five numbers also keeps the write to separators within its four places.
        if (count == 5 || (text[i] != ':' && text[i] != '.')) return SpanParseResult::BadFormat;
        separators[count - 1] = text[i++];
    }
    const std::string_view shape(separators, static_cast<std::size_t>(count - 1));
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    const SpanNumber* fraction = nullptr;
    const SpanNumber* n = numbers;
    // A lone number is days: "5" is five days, not five seconds.
    if (shape.empty()) {
        days = n[0].value;
    } else if (shape == ":" || shape == "::" || shape == "::.") {
        hours = n[0].value;
        minutes = n[1].value;
        if (count > 2) seconds = n[2].value;
        if (count > 3) fraction = &n[3];
    } else if (shape == ".:" || shape == ".::" || shape == ".::." || shape == ":::" || shape == ":::.") {
        days = n[0].value;
        hours = n[1].value;
        minutes = n[2].value;
        if (count > 3) seconds = n[3].value;
        if (count > 4) fraction = &n[4];
    } else {
        return SpanParseResult::BadFormat;
    }
    // Components do not carry, so 24:00 is an overflow, not one day. The limit on days also keeps
    // the unsigned sum below from wrapping.
    if (tooBig || days > static_cast<std::uint64_t>(kMaxDays) || hours > 23 || minutes > 59 || seconds > 59) {
        return SpanParseResult::Overflow;
    }
    std::uint64_t fractionTicks = 0;
    if (fraction != nullptr) {
        if (fraction->digits > 7) return SpanParseResult::Overflow;
        fractionTicks = fraction->value;
        // Scales the digits to ticks: .5 becomes 5'000'000 and .05 becomes 500'000.
        for (int d = fraction->digits; d < 7; ++d) fractionTicks *= 10;
    }
    const std::uint64_t magnitude = days * static_cast<std::uint64_t>(TimeSpan::TicksPerDay) +
                                    hours * static_cast<std::uint64_t>(TimeSpan::TicksPerHour) +
                                    minutes * static_cast<std::uint64_t>(TimeSpan::TicksPerMinute) +
                                    seconds * static_cast<std::uint64_t>(TimeSpan::TicksPerSecond) +
                                    fractionTicks;
    // The negative side reaches one tick further, so the text of MinValue,
    // -10675199.02:48:05.4775808, parses back.
    const std::uint64_t limit = negative ? (1ULL << 63) : (1ULL << 63) - 1;
    if (magnitude > limit) return SpanParseResult::Overflow;
    result =
        TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    return SpanParseResult::Ok;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts may exceed their usual range or differ in sign: 1 hour and -30 minutes make 30 minutes.
// They are widened before multiplying, and even INT_MAX days stay near 1.9 * 10^17 ms, so one
// check on the total is enough.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t totalMilliseconds =
        (static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < -kMaxMilliseconds) {
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    }
    _ticks = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, 1.0);
}

TimeSpan TimeSpan::Duration() const {
    // MinValue has no positive counterpart in 64 bits.
    if (_ticks == INT64_MIN)
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) ThrowTooLong();
    return TimeSpan(sum);
}

// Subtracts directly instead of adding Negate(), which would throw for MinValue even where the
// difference fits: -1 tick minus MinValue is MaxValue.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) ThrowTooLong();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    ThrowIfNaN(factor);
    // In the default rounding mode halves go to the even tick, unlike in FromUnits: 5 ticks times
    // 0.5 is 2.5 and gives 2. Beyond 2^53 ticks, about 28 years, the double can no longer hold
    // every tick.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(_ticks) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    ThrowIfNaN(divisor);
    // Dividing by 0 gives an infinity, or NaN for a zero span; both end as an OverflowException.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(_ticks) / divisor));
}

std::string TimeSpan::ToString() const {
    std::string out;
    // 26 characters hold the longest constant form, that of MinValue.
    out.reserve(26);
    AppendConstant(out, _ticks);
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        AppendConstant(out, _ticks);
    } else if (format == "g" || format == "G") {
        AppendGeneral(out, _ticks, format == "G");
    } else if (format.size() == 1) {
        // One-character formats are reserved for the standard ones, so "d" fails here while "%d"
        // reaches AppendCustom.
        detail::ThrowBadFormat(format);
    } else {
        AppendCustom(out, _ticks, format);
    }
    return out;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    switch (ParseSpan(text, result)) {
        case SpanParseResult::Ok:
            return result;
        case SpanParseResult::Overflow:
            throw OverflowException(
                "The TimeSpan string '" + std::string(text) +
                "' could not be parsed because at least one of the numeric components is out of "
                "range or contains too many digits.");
        case SpanParseResult::BadFormat:
            break;
    }
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) noexcept {
    TimeSpan result;
    if (ParseSpan(text, result) != SpanParseResult::Ok) return std::nullopt;
    return result;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) noexcept {
    TimeSpan parsed;
    if (ParseSpan(text, parsed) != SpanParseResult::Ok) return false;
    // Assigned only after success, so the caller's value survives a failed parse.
    result = parsed;
    return true;
}

}  // namespace engine
