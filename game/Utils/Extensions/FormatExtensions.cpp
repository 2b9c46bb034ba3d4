/*
 * Turns numbers, time spans and tagged values into short display texts. The numeric Prettify
 * overloads narrow to float and meet in AppendPrettified, which divides by 1000 and picks the
 * suffix by the count of divisions. The localized PrettifyShort chooses a DateTimeFormat, whose
 * name is the localization key and whose letters decide which values ExtractValues supplies.
 * Nothing is kept between calls except constant tables built on first use.
 */
#include "game/Utils/Extensions/FormatExtensions.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {

namespace {

// Indexed by the number of divisions by 1000, so the order matters: 1 is K, 2 is M, up to 11 for
// D. Entry 0 is empty because an undivided number has no suffix.
constexpr std::string_view kAbbreviations[] = {"", "K", "M", "B", "T", "Q", "Qu", "Sx", "Sp", "Oc", "N", "D"};

std::string Wrap(std::string_view open, const FormatArg& value, std::string_view close) {
    std::string out(open);
    value.AppendTo(out, {}, NumberFormatInfo::Current());
    out += close;
    return out;
}

}  // namespace

const std::map<int, std::string>& FormatExtensions::AbbreviationsInK() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> result;
        for (int k = 1; k < static_cast<int>(std::size(kAbbreviations)); ++k)
            result.emplace(k, std::string(kAbbreviations[k]));
        return result;
    }();
    return table;
}

const NumberFormatInfo& FormatExtensions::SeparateBySpaceFormat() {
    static const NumberFormatInfo format = [] {
        NumberFormatInfo info;
        info.NumberGroupSeparator = " ";
        info.NumberDecimalDigits = 0;
        return info;
    }();
    return format;
}

// Any index outside 1 to 11 gives an empty view, so AppendPrettified can append the result without
// a test for zero steps.
std::string_view FormatExtensions::ToAbbrInK(int k) {
    return k >= 1 && k < static_cast<int>(std::size(kAbbreviations)) ? kAbbreviations[k] : std::string_view();
}

std::string_view FormatExtensions::GetSign(bool isNegative, bool forcePlus) {
    if (isNegative) return "-";
    return forcePlus ? "+" : "";
}

// Mirrors the limit of 10000 in AppendPrettified, so the two must change together. Comparing both
// ends avoids negating the smallest 32-bit value, which has no positive counterpart.
bool FormatExtensions::CanBePrettified(std::int32_t value) {
    return value <= -10000 || value >= 10000;
}

bool FormatExtensions::CanBePrettified(std::uint32_t value) {
    return value > 9999;
}

// Works on the magnitude after writing the sign. 12345 becomes 12.345 in one step and prints as
// 12.3K; 999999 becomes 999.999, rounds to 1000, is carried to 1 with two steps and prints as
// 1.0M.
void FormatExtensions::AppendPrettified(std::string& out, float value, bool forcePrettify, bool forceSign,
                                        bool omitDecimal) {
    float a = std::fabs(value);
    // Infinity has to leave before the loop below: divided by 1000 it stays infinite, and the loop
    // would never end.
    if (std::isinf(a)) {
        out += "Infinity";
        return;
    }
    out += GetSign(value < 0.0f, forceSign);
    const NumberFormatInfo& info = NumberFormatInfo::Current();
    // Unforced numbers below 10000 are not abbreviated: 1234.56 gives 1234.6, or 1235 with
    // omitDecimal. Not-a-number fails this comparison and goes on to the last branches.
    if (a < 10000.0f && !forcePrettify) {
        if (omitDecimal) {
            NumberFormatter::Append(out, std::nearbyint(a), "0", info);
        } else {
            NumberFormatter::Append(out, a, "###0.#", info);
        }
        return;
    }
    int steps = 0;
    while (a >= 1000.0f) {
        a /= 1000.0f;
        ++steps;
    }
    // Rounded before the suffix is settled, since 999.6 would otherwise print as 1000 with the
    // lower suffix; the carry turns it into 1 of the next unit.
    if (a >= 100.0f) {
        float whole = std::nearbyint(a);
        if (whole >= 1000.0f) {
            whole /= 1000.0f;
            ++steps;
        }
        a = whole;
    }
    // Tested again instead of joined to the block above, because a carried number is now 1 and
    // belongs to the one-digit branch.
    if (a >= 100.0f) {
        // A whole number of three digits here: what "###" and "###.0" print, without parsing them.
        const auto whole = static_cast<int>(a);
        out += static_cast<char>('0' + whole / 100);
        out += static_cast<char>('0' + whole / 10 % 10);
        out += static_cast<char>('0' + whole % 10);
        if (!omitDecimal) {
            out += info.NumberDecimalSeparator;
            out += '0';
        }
    } else if (a >= 10.0f) {
        if (omitDecimal) {
            // Truncated, while three-digit numbers are rounded: 19999 gives 19K, but 199999 gives
            // 200K.
            NumberFormatter::Append(out, std::trunc(a), "##", info);
        } else {
            NumberFormatter::Append(out, a, "##.0", info);
        }
    } else if (a >= 1.0f) {
        if (omitDecimal) {
            NumberFormatter::Append(out, std::trunc(a), "#", info);
        } else {
            // The first decimal is always printed, the second only when it is not zero: 2000000
            // gives 2.0M and 1250000 gives 1.25M.
            NumberFormatter::Append(out, a, "#.0#", info);
        }
    } else if (omitDecimal) {
        // Not-a-number lands here too and prints as 0.
        NumberFormatter::Append(out, std::isnan(a) ? 0.0f : std::trunc(a), "0", info);
    } else {
        // Only a forced number below 1, or not-a-number, comes here; the invariant culture makes
        // the decimal separator a point whatever the current culture.
        NumberFormatter::Append(out, a, {}, NumberFormatInfo::Invariant());
    }
    out += ToAbbrInK(steps);
}

std::string FormatExtensions::Prettify(float value, bool forcePrettify, bool forceSign, bool omitDecimal) {
    std::string out;
    AppendPrettified(out, value, forcePrettify, forceSign, omitDecimal);
    return out;
}

// Integers up to 2^24 are exact as floats, so numbers printed unabbreviated lose nothing in the
// conversion.
std::string FormatExtensions::Prettify(std::int32_t value, bool forcePrettify, bool forceSign,
                                       bool omitDecimal) {
    return Prettify(static_cast<float>(value), forcePrettify, forceSign, omitDecimal);
}

std::string FormatExtensions::Prettify(std::uint32_t value, bool forcePrettify, bool forceSign,
                                       bool omitDecimal) {
    return Prettify(static_cast<float>(value), forcePrettify, forceSign, omitDecimal);
}

std::string FormatExtensions::Prettify(std::int64_t value, bool forcePrettify, bool forceSign,
                                       bool omitDecimal) {
    return Prettify(static_cast<float>(value), forcePrettify, forceSign, omitDecimal);
}

std::string FormatExtensions::Prettify(const Decimal& value, bool forcePrettify, bool forceSign,
                                       bool omitDecimal) {
    return Prettify(value.ToFloat(), forcePrettify, forceSign, omitDecimal);
}

// If either number reaches the limit, both are forced, so the pair reads in one style: 5000 beside
// 20000 is shown in thousands too.
std::pair<std::string, std::string> FormatExtensions::Prettify(std::pair<std::int32_t, std::int32_t> values) {
    const bool force = CanBePrettified(values.first) || CanBePrettified(values.second);
    return {Prettify(values.first, force), Prettify(values.second, force)};
}

std::pair<std::string, std::string> FormatExtensions::Prettify(
    std::pair<std::uint32_t, std::uint32_t> values) {
    const bool force = CanBePrettified(values.first) || CanBePrettified(values.second);
    return {Prettify(values.first, force), Prettify(values.second, force)};
}

// displaySeconds matters only from one day up; shorter spans end in seconds regardless. 90 minutes
// gives 01:30:00, 59 seconds gives 00:59, and 26 hours gives 1D 02:00 without seconds.
std::string FormatExtensions::Prettify(engine::TimeSpan time, bool displaySeconds) {
    const std::int32_t days = time.Days();
    if (days < 1) {
        if (time.TotalHours() >= 1.0)
            return StringFormat::Format("{0:00}:{1:00}:{2:00}",
                                        {time.Hours(), time.Minutes(), time.Seconds()});
        return StringFormat::Format("{0:00}:{1:00}", {time.Minutes(), time.Seconds()});
    }
    if (displaySeconds)
        return StringFormat::Format("{0}D {1:00}:{2:00}:{3:00}",
                                    {days, time.Hours(), time.Minutes(), time.Seconds()});
    return StringFormat::Format("{0}D {1:00}:{2:00}", {days, time.Hours(), time.Minutes()});
}

std::string FormatExtensions::Prettify(engine::TimeSpan time, Localizer localizationManager,
                                       bool displaySeconds) {
    const std::int32_t days = time.Days();
    if (days < 1) return Prettify(time, displaySeconds);
    // The translated day pattern is filled in on its own and then passed as an argument; only the
    // day part is translated, the clock part stays fixed.
    const std::string dayText = StringFormat::Format(localizationManager.Localize("D"), {days});
    if (displaySeconds)
        return StringFormat::Format("{0} {1:00}:{2:00}:{3:00}",
                                    {dayText, time.Hours(), time.Minutes(), time.Seconds()});
    return StringFormat::Format("{0} {1:00}:{2:00}", {dayText, time.Hours(), time.Minutes()});
}

// alwaysDisplayMinutes acts only on spans of a day or more; hours come with minutes regardless.
// Units are cut, not rounded: 45 seconds without displaySeconds gives 00m.
std::string FormatExtensions::PrettifyShort(engine::TimeSpan time, bool alwaysDisplayMinutes,
                                            bool displaySeconds) {
    if (time.TotalDays() >= 1.0) {
        if (alwaysDisplayMinutes)
            return StringFormat::Format("{0}d {1:00}h {2:00}m", {time.Days(), time.Hours(), time.Minutes()});
        return StringFormat::Format("{0}d {1:00}h", {time.Days(), time.Hours()});
    }
    if (time.TotalHours() >= 1.0)
        return StringFormat::Format("{0:00}h {1:00}m", {time.Hours(), time.Minutes()});
    if (displaySeconds) return StringFormat::Format("{0:00}m {1:00}s", {time.Minutes(), time.Seconds()});
    return StringFormat::Format("{0:00}m", {time.Minutes()});
}

// Here alwaysDisplayMinutes also decides whether hours come with minutes. 26 hours 5 minutes gives
// DH with 1 and 2, or DHM with 1, 2 and 5. Each format chosen is one ExtractValues accepts.
std::string FormatExtensions::PrettifyShort(engine::TimeSpan time, Localizer localizationManager,
                                            bool alwaysDisplayMinutes, bool displaySeconds) {
    DateTimeFormat format;
    if (time.TotalDays() >= 1.0) {
        format = alwaysDisplayMinutes ? DateTimeFormat::DHM : DateTimeFormat::DH;
    } else if (time.TotalHours() >= 1.0) {
        format = alwaysDisplayMinutes ? DateTimeFormat::HM : DateTimeFormat::H;
    } else {
        format = displaySeconds ? DateTimeFormat::MS : DateTimeFormat::M;
    }
    const std::vector<std::int32_t> values = ExtractValues(time, format);
    return LocalizeDateTimeFormat(localizationManager, format, values);
}

std::string FormatExtensions::PrettifyByLargestUnit(engine::TimeSpan time, Localizer localizationManager,
                                                    bool minutesAreSmallest) {
    std::int32_t value;
    std::string_view key;
    if (time.TotalDays() >= 1.0) {
        value = time.Days();
        key = "D";
    } else if (time.TotalHours() >= 1.0) {
        value = time.Hours();
        key = "H";
    } else if (time.TotalMinutes() >= 1.0 || minutesAreSmallest) {
        // A span below one minute gets here only through minutesAreSmallest and counts as 0, so 45
        // seconds shows as 0 minutes.
        value = time.TotalMinutes() >= 1.0 ? time.Minutes() : 0;
        key = "M";
    } else {
        value = time.Seconds();
        key = "S";
    }
    return StringFormat::Format(localizationManager.Localize(key), {value});
}

// The table is indexed by the enumeration's number and must keep its order, since the name serves
// as localization key. Numbers outside it come back as digits.
std::string FormatExtensions::DateTimeFormatName(DateTimeFormat format) {
    static constexpr std::string_view names[] = {"DHMS", "DHM", "DH", "D", "HMS", "HM", "H", "MS", "M", "S"};
    const auto index = static_cast<std::int32_t>(format);
    if (index >= 0 && index < static_cast<std::int32_t>(std::size(names))) return std::string(names[index]);
    return std::to_string(index);
}

std::string FormatExtensions::LocalizeDateTimeFormat(Localizer localizationManager, DateTimeFormat format,
                                                     std::span<const FormatArg> values) {
    return StringFormat::Format(localizationManager.Localize(DateTimeFormatName(format)), values);
}

// Wraps plain integers for the overload above. Four is the most ExtractValues returns (DHMS);
// values past the fourth are not passed on.
std::string FormatExtensions::LocalizeDateTimeFormat(Localizer localizationManager, DateTimeFormat format,
                                                     std::span<const std::int32_t> values) {
    FormatArg args[4];
    const std::size_t count = values.size() < 4 ? values.size() : 4;
    for (std::size_t i = 0; i < count; ++i) args[i] = values[i];
    return LocalizeDateTimeFormat(localizationManager, format, std::span<const FormatArg>(args, count));
}

// Values follow the order of the format's letters, so {0} in a translation is the first letter's
// unit. They are components, not totals: 26 hours gives 2 for H, so the format's largest unit must
// cover the span.
std::vector<std::int32_t> FormatExtensions::ExtractValues(engine::TimeSpan time, DateTimeFormat format) {
    const std::int32_t d = time.Days();
    const std::int32_t h = time.Hours();
    const std::int32_t m = time.Minutes();
    const std::int32_t s = time.Seconds();
    switch (format) {
        case DateTimeFormat::DHMS:
            return {d, h, m, s};
        case DateTimeFormat::DHM:
            return {d, h, m};
        case DateTimeFormat::DH:
            return {d, h};
        case DateTimeFormat::HMS:
            return {h, m, s};
        case DateTimeFormat::HM:
            return {h, m};
        case DateTimeFormat::H:
            return {h};
        case DateTimeFormat::MS:
            return {m, s};
        case DateTimeFormat::M:
            return {m};
        case DateTimeFormat::D:
        case DateTimeFormat::S:
            break;
    }
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'format') Actual value was " +
        DateTimeFormatName(format) + ".");
}

std::string FormatExtensions::Colorize(const FormatArg& value, const engine::Color& color) {
    std::string out;
    AppendColorized(out, value, color);
    return out;
}

std::string FormatExtensions::Colorize(const FormatArg& value, std::string_view colorHex) {
    std::string out;
    AppendColorized(out, value, colorHex);
    return out;
}

void FormatExtensions::AppendColorized(std::string& out, const FormatArg& value, const engine::Color& color) {
    AppendColorized(out, value, color.ToHexRGBA());
}

// Expects colorHex without the leading #, which is written here.
void FormatExtensions::AppendColorized(std::string& out, const FormatArg& value, std::string_view colorHex) {
    out += "<color=#";
    out += colorHex;
    out += '>';
    value.AppendTo(out, {}, NumberFormatInfo::Current());
    out += "</color>";
}

std::string FormatExtensions::Style(const FormatArg& value, std::string_view styleName) {
    std::string open = "<style=\"";
    open += styleName;
    open += "\">";
    return Wrap(open, value, "</style>");
}

std::string FormatExtensions::Underline(const FormatArg& value) {
    return Wrap("<u>", value, "</u>");
}

std::string FormatExtensions::SetSize(std::string_view text, int size) {
    std::string out = "<size=\"";
    out += std::to_string(size);
    out += "\">";
    out += text;
    out += "</size>";
    return out;
}

std::string FormatExtensions::ToLink(const FormatArg& value, std::string_view overrideLabel) {
    const std::string target = StringFormat::ToText(value);
    std::string out = "<link=\"";
    out += target;
    out += "\">";
    out += overrideLabel.empty() ? std::string_view(target) : overrideLabel;
    out += "</link>";
    return out;
}

std::string FormatExtensions::MailTo(std::string_view text) {
    return "mailto:" + std::string(text);
}

std::string FormatExtensions::WithX(std::string_view text) {
    return "x" + std::string(text);
}

// Adds the sign without scaling the number: "0.5" becomes "0.5%".
std::string FormatExtensions::AddPctSign(std::string_view text, bool isPct) {
    std::string out(text);
    if (isPct) out += '%';
    return out;
}

std::string FormatExtensions::FixedStyleFloat(float value) {
    return NumberFormatter::Format(value, "+0.##;-0.##;0");
}

std::string FormatExtensions::PrettifyWithSpace(std::int64_t value) {
    return NumberFormatter::Format(value, "N", SeparateBySpaceFormat());
}

// Needs an opening brace, at least one digit and a closing brace right after them: {0} and {12}
// count, while {}, {name} and {0:00} do not.
bool FormatExtensions::HasDigitPlaceholder(std::string_view text) {
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > open + 1 && end < text.size() && text[end] == '}') return true;
    }
    return false;
}

// A format without a placeholder is treated as a label after the value: 5 with "+{0} HP" gives "+5
// HP", with "HP" it gives "5 HP".
std::string FormatExtensions::TryFormattingAsGadgetInfo(std::string_view format, const FormatArg& value) {
    if (HasDigitPlaceholder(format))
        return StringFormat::Format(format, std::span<const FormatArg>(&value, 1));
    std::string out = StringFormat::ToText(value);
    out += ' ';
    out += format;
    return out;
}

std::string FormatExtensions::TryFormattingAsGadgetInfo(std::string_view format,
                                                        std::span<const FormatArg> values) {
    // Handled first, because an empty format has no placeholder and would otherwise show only the
    // first value.
    if (format.empty()) {
        std::string out;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ' ';
            values[i].AppendTo(out, {}, NumberFormatInfo::Current());
        }
        return out;
    }
    if (HasDigitPlaceholder(format)) return StringFormat::Format(format, values);
    // Without values there is nothing to put before the format.
    if (values.empty()) return std::string(format);
    return TryFormattingAsGadgetInfo(format, values[0]);
}

}  // namespace game
