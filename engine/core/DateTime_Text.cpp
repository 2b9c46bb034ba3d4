// DateTime's text forms: formatting with the invariant culture and parsing of ISO 8601 and the
// invariant general form.

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/detail/Calendar.h"
#include "engine/core/detail/LocalTimeZone.h"
#include "engine/core/detail/TimeText.h"

namespace engine {
namespace {

// Indexed by month - 1, so the order is fixed; the short names below must match it.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kMonthShortNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed by the numeric value of DayOfWeek, so Sunday has to stay first.
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kDayShortNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

using detail::AppendPadded;

// From 0 to 9999999: one tick is 100 ns, so the fraction of a second has exactly seven digits.
std::int64_t FractionTicks(DateTime value) {
    return value.Ticks() % TimeSpan::TicksPerSecond;
}

// The first `digits` digits of the seven-digit fraction, as a number.
std::int64_t ShownFraction(DateTime value, int digits) {
    // Cuts digits off without rounding: 1234567 shown with three digits is 123. AppendCustom uses
    // this to tell whether an F run has anything to print.
    std::int64_t shown = FractionTicks(value);
    for (int k = digits; k < 7; ++k) shown /= 10;
    return shown;
}

// Offset for z/zz/zzz: zero for UTC, otherwise that of the local time zone at this wall-clock time.
std::int64_t FormatOffset(DateTime value) {
    return value.Kind() == DateTimeKind::Utc ? 0 : detail::LocalOffsetAtLocal(value.Ticks());
}

// `digits` is the length of the z run: for +5:30, 1 gives +5, 2 gives +05 and 3 gives +05:30. The
// sign is taken before the magnitude, so an offset of minus half an hour still shows its minus as
// -00:30.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int digits) {
    out.push_back(offsetTicks < 0 ? '-' : '+');
    const std::int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    AppendPadded(out, static_cast<std::uint64_t>(magnitude / TimeSpan::TicksPerHour), digits == 1 ? 1 : 2);
    if (digits >= 3) {
        out.push_back(':');
        AppendPadded(out, static_cast<std::uint64_t>(magnitude / TimeSpan::TicksPerMinute % 60), 2);
    }
}

// Writes nothing for Unspecified. This is what lets Parse restore the kind from the round-trip
// form.
void AppendKind(std::string& out, DateTime value) {
    if (value.Kind() == DateTimeKind::Utc) {
        out.push_back('Z');
    } else if (value.Kind() == DateTimeKind::Local) {
        AppendOffset(out, detail::LocalOffsetAtLocal(value.Ticks()), 3);
    }
}

// yyyy-MM-ddTHH:mm:ss
void AppendSortable(std::string& out, DateTime value, char separator) {
    // One split supplies year, month and day; calling the three accessors would repeat it each
    // time.
    const detail::CivilDate date = detail::CivilDateOfTicks(value.Ticks());
    AppendPadded(out, static_cast<std::uint64_t>(date.year), 4);
    out.push_back('-');
    AppendPadded(out, static_cast<std::uint64_t>(date.month), 2);
    out.push_back('-');
    AppendPadded(out, static_cast<std::uint64_t>(date.day), 2);
    out.push_back(separator);
    AppendPadded(out, static_cast<std::uint64_t>(value.Hour()), 2);
    out.push_back(':');
    AppendPadded(out, static_cast<std::uint64_t>(value.Minute()), 2);
    out.push_back(':');
    AppendPadded(out, static_cast<std::uint64_t>(value.Second()), 2);
}

// Walks the format one specifier at a time: `count` is the run length at i, and `consumed` is how
// far to move on. Text goes straight into `out`, so when a bad specifier throws midway, what came
// before it has already been appended.
void AppendCustom(std::string& out, DateTime value, std::string_view format) {
    const detail::CivilDate date = detail::CivilDateOfTicks(value.Ticks());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const int count = detail::RepeatCount(format, i);
        // By default the whole run is one specifier. Cases that handle a single character or an
        // escape overwrite this; "KK", for instance, writes the kind twice.
        std::size_t consumed = static_cast<std::size_t>(count);
        switch (c) {
            case 'g':
                out += "A.D.";
                break;
            case 'h': {
                // The 12-hour clock has no hour 0: midnight and noon both show 12, and 13 shows 1.
                const int hour = value.Hour() % 12;
                AppendPadded(out, static_cast<std::uint64_t>(hour == 0 ? 12 : hour), std::min(count, 2));
                break;
            }
            case 'H':
                AppendPadded(out, static_cast<std::uint64_t>(value.Hour()), std::min(count, 2));
                break;
            case 'm':
                AppendPadded(out, static_cast<std::uint64_t>(value.Minute()), std::min(count, 2));
                break;
            case 's':
                AppendPadded(out, static_cast<std::uint64_t>(value.Second()), std::min(count, 2));
                break;
            case 'f':
            case 'F':
                // Ticks hold seven fraction digits, so a longer run has nothing to print and is an
                // error. Other runs that are too long, such as HHH, are treated as two letters.
                if (count > 7) detail::ThrowBadFormat(format);
                if (c == 'F' && ShownFraction(value, count) == 0) {
                    // Nothing to show: the separator before it goes too.
                    if (!out.empty() && out.back() == '.') out.pop_back();
                } else {
                    detail::AppendFraction(out, FractionTicks(value), count, c == 'F');
                }
                break;
            case 't':
                if (count == 1)
                    out.push_back(value.Hour() < 12 ? 'A' : 'P');
                else
                    out += value.Hour() < 12 ? "AM" : "PM";
                break;
            case 'd':
                if (count <= 2)
                    AppendPadded(out, static_cast<std::uint64_t>(date.day), count);
                else
                    out += (count == 3 ? kDayShortNames : kDayNames)[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                if (count <= 2)
                    AppendPadded(out, static_cast<std::uint64_t>(date.month), count);
                else
                    out += (count == 3 ? kMonthShortNames : kMonthNames)[date.month - 1];
                break;
            case 'y': {
                const int year = date.year;
                // One or two letters keep the last two digits of the year, so 2024 gives 24.
                // Longer runs print the full year, with the run length as the minimum width: yyyyy
                // gives 02024.
                AppendPadded(out, static_cast<std::uint64_t>(count <= 2 ? year % 100 : year), count);
                break;
            }
            case 'z':
                AppendOffset(out, FormatOffset(value), std::min(count, 3));
                break;
            case 'K':
                // K is not affected by run length, unlike z, and depends on the kind: z prints an
                // offset for Unspecified too, K prints nothing.
                AppendKind(out, value);
                consumed = 1;
                break;
            case '\'':
            case '"':
                consumed = detail::AppendQuoted(format, i, out);
                break;
            case '%':
                // "%x" formats the single custom specifier x.
                if (i + 1 >= format.size() || format[i + 1] == '%') detail::ThrowBadFormat(format);
                // Needed because AppendTo reads a lone letter as a standard format: "d" is the
                // short date, "%d" the day number. The recursion goes one level deep, since the
                // piece passed on is a single character other than '%'.
                AppendCustom(out, value, format.substr(i + 1, 1));
                consumed = 2;
                break;
            case '\\':
                // A backslash at the end has nothing to escape.
                if (i + 1 >= format.size()) detail::ThrowBadFormat(format);
                out.push_back(format[i + 1]);
                consumed = 2;
                break;
            default:
                // ':' and '/' are the invariant culture's separators; everything else is literal.
                out.push_back(c);
                consumed = 1;
                break;
        }
        i += consumed;
    }
}

// The pattern of a standard format letter, or nullptr.
const char* StandardPattern(char letter) {
    // 'o' and 'u' are absent because AppendTo writes them directly. These patterns go to
    // AppendCustom, not back through AppendTo.
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        // Same text for both; AppendTo converts the value to UTC first for 'U'.
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'r':
        case 'R':
            // GMT has to be quoted, or its M would be replaced by the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return nullptr;
    }
}

// ---- parsing ----

struct TextCursor {
    // A view of the caller's text, which must outlive the cursor.
    std::string_view text;
    std::size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    // Returns '\0' at the end, which is no digit and matches none of the characters the parsers
    // ask for, so they need no bounds checks of their own.
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Reads between `minDigits` and `maxDigits` digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Stops after maxDigits and leaves further digits for the next step, which then usually
        // fails on them. Digits read stay consumed even when there are too few; the parsers give
        // up at that point, so nothing is rewound.
        int n = 0;
        value = 0;
        while (n < maxDigits && detail::IsDigit(Peek())) {
            value = value * 10 + (text[at++] - '0');
            ++n;
        }
        return n >= minDigits;
    }
    void SkipBlanks() {
        while (detail::IsSpace(Peek())) ++at;
    }
};

// The defaults stand for parts the text leaves out, so a date alone means midnight. ParseZone sets
// at most one of `utc` and `hasOffset`; with neither, the kind is Unspecified.
struct ParsedFields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    bool utc = false;
    bool hasOffset = false;
    std::int64_t offset = 0;  // ticks
};

// :ss, .fraction after HH:mm.
bool ParseSecondsAndFraction(TextCursor& c, ParsedFields& f) {
    // Seconds are optional, and so is the fraction after them. Returning true without consuming
    // anything leaves the next character to the caller.
    if (!c.Take(':')) return true;
    if (!c.Number(2, 2, f.second)) return false;
    if (!c.Take('.') && !c.Take(',')) return true;
    if (!detail::IsDigit(c.Peek())) return false;
    std::int64_t fraction = 0;
    int digits = 0;
    bool roundUp = false;
    // Seven digits are kept, the eighth decides the rounding, and later ones are read but ignored:
    // .12345675 gives 1234568 ticks.
    while (detail::IsDigit(c.Peek())) {
        const int digit = c.text[c.at++] - '0';
        if (digits < 7)
            fraction = fraction * 10 + digit;
        else if (digits == 7)
            roundUp = digit >= 5;
        ++digits;
    }
    // Scales short fractions up to ticks: .5 is read as 5 and becomes 5000000.
    for (int d = digits; d < 7; ++d) fraction *= 10;
    // May reach 10000000, a full second, as for .99999995. ParseDateTime adds it as ticks, so it
    // carries into the seconds, minutes and beyond.
    f.fraction = fraction + (roundUp ? 1 : 0);
    return true;
}

// The zone is optional: any other character is left in place and the call succeeds. ParseDateTime
// then rejects whatever remains, which includes an offset separated from the time by a blank.
bool ParseZone(TextCursor& c, ParsedFields& f) {
    if (c.Take('Z') || c.Take('z')) {
        f.utc = true;
        return true;
    }
    const char sign = c.Peek();
    if (sign != '+' && sign != '-') return true;
    ++c.at;
    int hours = 0, minutes = 0;
    if (!c.Number(2, 2, hours)) return false;
    if (c.Take(':')) {
        // Without a colon, a digit after the hours must begin two-digit minutes: +0530 and +05 are
        // accepted, +053 is not.
        if (!c.Number(2, 2, minutes)) return false;
    } else if (detail::IsDigit(c.Peek()) && !c.Number(2, 2, minutes)) {
        return false;
    }
    if (hours > 14 || minutes > 59) return false;
    f.hasOffset = true;
    // Positive means ahead of UTC, so ParseDateTime subtracts it to get UTC.
    f.offset = (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute) * (sign == '-' ? -1 : 1);
    return true;
}

bool ParseIso(TextCursor& c, ParsedFields& f) {
    if (!c.Number(4, 4, f.year) || !c.Take('-') || !c.Number(2, 2, f.month) || !c.Take('-') ||
        !c.Number(2, 2, f.day)) {
        return false;
    }
    // A date alone is complete. A zone is accepted only after a time, so 2024-01-01Z fails at the
    // next test.
    if (c.AtEnd()) return true;
    if (!c.Take('T') && !c.Take('t') && !c.Take(' ')) return false;
    if (!c.Number(2, 2, f.hour) || !c.Take(':') || !c.Number(2, 2, f.minute)) return false;
    return ParseSecondsAndFraction(c, f) && ParseZone(c, f);
}

bool ParseGeneral(TextCursor& c, ParsedFields& f) {
    // Month comes first: 3/4/2024 is March 4. This form never reads a zone, so its result is
    // Unspecified.
    if (!c.Number(1, 2, f.month) || !c.Take('/') || !c.Number(1, 2, f.day) || !c.Take('/') ||
        !c.Number(4, 4, f.year)) {
        return false;
    }
    c.SkipBlanks();
    if (c.AtEnd()) return true;
    if (!c.Number(1, 2, f.hour) || !c.Take(':') || !c.Number(2, 2, f.minute)) return false;
    if (!ParseSecondsAndFraction(c, f)) return false;
    c.SkipBlanks();
    const char designator = c.Peek();
    if (designator == 'A' || designator == 'a' || designator == 'P' || designator == 'p') {
        ++c.at;
        if (!c.Take('M') && !c.Take('m')) return false;
        // With AM or PM the hour has to be 1 to 12. Without one it counts as a 24-hour value and
        // is checked in ParseDateTime.
        if (f.hour < 1 || f.hour > 12) return false;
        const bool pm = designator == 'P' || designator == 'p';
        // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        f.hour = f.hour % 12 + (pm ? 12 : 0);
    }
    return true;
}

// Shared by Parse and both TryParse forms. It reports failure by returning false and writes
// `result` only on success.
bool ParseDateTime(std::string_view text, DateTime& result) noexcept {
    TextCursor c{detail::Trim(text)};
    ParsedFields f;
    // A dash as the fifth character means a four-digit year comes first; anything else is tried as
    // the general form.
    const bool iso = c.text.size() > 4 && c.text[4] == '-';
    if (!(iso ? ParseIso(c, f) : ParseGeneral(c, f))) return false;
    c.SkipBlanks();
    if (!c.AtEnd()) return false;
    // DaysInMonth and the constructor below throw on bad components, and an exception leaving this
    // noexcept function would end the process. Year and month are therefore tested before
    // DaysInMonth is called.
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59) {
        return false;
    }
    std::int64_t ticks = DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).Ticks() + f.fraction;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (f.utc) {
        kind = DateTimeKind::Utc;
    } else if (f.hasOffset) {
        // Goes through UTC: 12:00+02:00 is 10:00 UTC, and then the OS zone's offset at that
        // instant is added. The offset in the text is not kept.
        const std::int64_t utc = ticks - f.offset;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
        ticks = utc + detail::LocalOffsetAtUtc(utc);
        kind = DateTimeKind::Local;
    }
    // Checked again because a rounded-up fraction can pass the end of 9999-12-31, and the local
    // offset can move a valid UTC time out of range.
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return false;
    result = DateTime(ticks, kind);
    return true;
}

}  // namespace

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    // Length of the longest 'o' form: 19 characters of date and time, 8 of fraction and 6 of
    // offset. Longer custom output simply grows the string.
    out.reserve(33);
    AppendTo(out, format);
    return out;
}

void DateTime::AppendTo(std::string& out, std::string_view format) const {
    if (format.empty()) format = "G";
    // Length decides the meaning: one character is a standard format, anything longer a custom
    // one.
    if (format.size() != 1) {
        AppendCustom(out, *this, format);
        return;
    }
    const char letter = format[0];
    if (letter == 'o' || letter == 'O') {
        AppendSortable(out, *this, 'T');
        out.push_back('.');
        // All seven digits are written, so no tick is lost when the text is parsed back.
        AppendPadded(out, static_cast<std::uint64_t>(FractionTicks(*this)), 7);
        AppendKind(out, *this);
    } else if (letter == 'u') {
        AppendSortable(out, *this, ' ');
        out.push_back('Z');
    } else if (const char* pattern = StandardPattern(letter)) {
        // The RFC 1123 form converts only Local values; an Unspecified one is printed unchanged
        // with GMT after it. 'U' also converts Unspecified, taking it as local time.
        const bool toUniversal =
            letter == 'U' || ((letter == 'r' || letter == 'R') && Kind() == DateTimeKind::Local);
        AppendCustom(out, toUniversal ? ToUniversalTime() : *this, pattern);
    } else {
        detail::ThrowBadFormat(format);
    }
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!ParseDateTime(text, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) noexcept {
    DateTime result;
    if (!ParseDateTime(text, result)) return std::nullopt;
    return result;
}

// Parses into a temporary, so `result` keeps its old value when the text is not valid.
bool DateTime::TryParse(std::string_view text, DateTime& result) noexcept {
    DateTime parsed;
    if (!ParseDateTime(text, parsed)) return false;
    result = parsed;
    return true;
}

}  // namespace engine
