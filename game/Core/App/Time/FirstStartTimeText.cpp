/*
 * Writes a UTC time as ISO text in whole seconds, and reads back both that form and a culture's
 * short date with time. Parse skips leading whitespace and lets the first five characters choose:
 * four digits and a dash take the ISO route, which has no fallback. Other text goes to
 * ParseInForm, with the field order and AM/PM words FormOf gets from ICU, and then to the engine's
 * general parser. Text that fails gives nullopt.
 */
#include "game/Core/App/Time/FirstStartTimeText.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Utils/Formatting/Culture.h"

namespace game {
namespace {

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The text must already be upper-cased by the caller; just the designator is converted here.
bool ContainsDesignator(const std::string& upperText, const std::string& designator) {
    // An empty string is found in every text, so a culture without a designator would otherwise
    // match always.
    if (designator.empty()) return false;
    return upperText.find(Upper(designator)) != std::string::npos;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

std::string FirstStartTimeText::Format(engine::DateTime utc) {
    // Integer division drops the fraction: 12:30:45.987 is written as 12:30:45.
    const std::int64_t seconds = utc.Ticks() / engine::TimeSpan::TicksPerSecond;
    const engine::DateTime whole(seconds * engine::TimeSpan::TicksPerSecond, engine::DateTimeKind::Utc);
    return whole.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'");
}

FirstStartTimeText::CultureForm FirstStartTimeText::FormOf(std::string_view cultureName) {
    CultureForm form;
    std::string name(cultureName);
    // ICU names locales with underscores, so "de-DE" becomes "de_DE".
    std::replace(name.begin(), name.end(), '-', '_');
    const icu::Locale locale(name.empty() ? "en_US_POSIX" : name.c_str());

    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    // A null format also fails this cast, and the form then keeps its default field order.
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        const std::string text = ToUtf8(pattern);
        // The order in which y, M and d first appear outside quoted literals.
        std::vector<char> order;
        bool quoted = false;
        for (char c : text) {
            if (c == '\'') quoted = !quoted;
            // L is the stand-alone month and counts as M. "dd.MM.yy" gives d, M, y, hence day 0,
            // month 1, year 2. A doubled quote flips the flag twice and changes nothing.
            if (quoted || (c != 'y' && c != 'M' && c != 'd' && c != 'L')) continue;
            const char field = c == 'L' ? 'M' : c;
            if (std::find(order.begin(), order.end(), field) == order.end()) order.push_back(field);
        }
        // The indexes are replaced together or not at all, since a partial change could point two
        // fields at the same number.
        if (order.size() == 3) {
            for (int i = 0; i < 3; ++i) {
                if (order[static_cast<std::size_t>(i)] == 'y') form.yearIndex = i;
                if (order[static_cast<std::size_t>(i)] == 'M') form.monthIndex = i;
                if (order[static_cast<std::size_t>(i)] == 'd') form.dayIndex = i;
            }
        }
    }

    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        int32_t count = 0;
        const icu::UnicodeString* strings = symbols.getAmPmStrings(count);
        if (strings != nullptr && count >= 2) {
            form.am = ToUtf8(strings[0]);
            form.pm = ToUtf8(strings[1]);
        }
    }
    return form;
}

std::optional<engine::DateTime> FirstStartTimeText::ParseInForm(std::string_view text,
                                                                const CultureForm& form) {
    // The general form is the short date's three numbers, then the time's hours, minutes and seconds,
    // with culture-specific separators and an optional AM/PM designator before or after the time.
    std::array<int, 6> numbers{};
    std::size_t count = 0;
    // Whatever is not a digit separates numbers: "31.12.2023 23:59:58" yields 31, 12, 2023, 23,
    // 59, 58.
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // Four digits at most keep the value within 9999, so it cannot overflow.
            if (++digits > 4) return std::nullopt;
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        // A seventh number, such as a fraction of a second, rejects the text.
        if (count == numbers.size()) return std::nullopt;
        numbers[count++] = value;
    }
    // Five numbers mean a time without seconds, which then count as 0.
    if (count != 5 && count != 6) return std::nullopt;

    int year = numbers[static_cast<std::size_t>(form.yearIndex)];
    const int month = numbers[static_cast<std::size_t>(form.monthIndex)];
    const int day = numbers[static_cast<std::size_t>(form.dayIndex)];
    int hour = numbers[3];
    const int minute = numbers[4];
    const int second = count == 6 ? numbers[5] : 0;
    if (year < 100) year += 2000;

    const std::string upper = Upper(text);
    // English "PM" is accepted beside the culture's own word; the inequality merely saves
    // repeating the same search.
    const bool pm =
        ContainsDesignator(upper, form.pm) || (form.pm != "PM" && ContainsDesignator(upper, "PM"));
    // PM wins when both designators occur in the text.
    const bool am =
        !pm && (ContainsDesignator(upper, form.am) || (form.am != "AM" && ContainsDesignator(upper, "AM")));
    if (pm || am) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 3 PM becomes 15 and 12 PM stays 12, while 12 AM becomes 0. Hours 0 and 13 with a
        // designator were refused above.
        if (pm && hour != 12) hour += 12;
        if (am && hour == 12) hour = 0;
    }
    if (year < 1 || year > 9999 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // Comes after the month check, so DaysInMonth gets a real month. 29 February passes for 2024
    // but not for 2023.
    if (day < 1 || day > engine::DateTime::DaysInMonth(year, month)) return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
}

std::optional<engine::DateTime> FirstStartTimeText::Parse(std::string_view text,
                                                          std::string_view cultureName) {
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    const std::string_view trimmed = text.substr(begin);
    // The length test must stay first: it guards both the four-character range and the index 4.
    const bool iso = trimmed.size() >= 5 &&
                     std::all_of(trimmed.begin(), trimmed.begin() + 4,
                                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
                     trimmed[4] == '-';
    if (iso) {
        if (auto parsed = engine::DateTime::TryParse(trimmed)) {
            // The text is UTC whether or not it carries the mark; an offset was converted to local time.
            if (parsed->Kind() == engine::DateTimeKind::Local) return parsed->ToUniversalTime();
            return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc);
        }
        return std::nullopt;
    }
    const std::string culture = cultureName.empty() ? Culture::Current().Name() : std::string(cultureName);
    // Tried before the general parser, which is not told the culture: "03/04/24 10:00" is 4 March
    // in month-first order but 3 April in day-first.
    if (auto parsed = ParseInForm(trimmed, FormOf(culture))) return parsed;
    if (auto parsed = engine::DateTime::TryParse(trimmed)) {
        return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc);
    }
    return std::nullopt;
}

}  // namespace game
