#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/math/Color.h"
#include "game/Utils/Decimal.h"
#include "game/Utils/Extensions/Localizer.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// The short number texts, duration texts and rich-text markup that every screen shows.
// Number texts use the current culture's separators unless an operation says otherwise.
class FormatExtensions {
public:
    // Duration forms; each name is also the localisation key of its composite format text.
    enum class DateTimeFormat : std::int32_t {
        DHMS = 0,
        DHM = 1,
        DH = 2,
        D = 3,
        HMS = 4,
        HM = 5,
        H = 6,
        MS = 7,
        M = 8,
        S = 9
    };

    // Suffix per number of thousand-steps: 1 "K", 2 "M", 3 "B", ... 11 "D".
    static const std::map<int, std::string>& AbbreviationsInK();
    // Invariant symbols with a blank as group separator and no decimals.
    static const NumberFormatInfo& SeparateBySpaceFormat();

    // The short number text: below 10000 the number with at most one decimal, above it three or
    // four digits and a suffix per power of a thousand ("12.3K", "1.0M"). "Infinity" for an
    // infinite value. The integer and Decimal forms go through the nearest float.
    static std::string Prettify(float value, bool forcePrettify = false, bool forceSign = false,
                                bool omitDecimal = false);
    static std::string Prettify(std::int32_t value, bool forcePrettify = false, bool forceSign = false,
                                bool omitDecimal = false);
    static std::string Prettify(std::uint32_t value, bool forcePrettify = false, bool forceSign = false,
                                bool omitDecimal = false);
    static std::string Prettify(std::int64_t value, bool forcePrettify = false, bool forceSign = false,
                                bool omitDecimal = false);
    static std::string Prettify(const Decimal& value, bool forcePrettify = false, bool forceSign = false,
                                bool omitDecimal = false);
    // Appends the short number text (no allocation for texts of up to 15 characters).
    static void AppendPrettified(std::string& out, float value, bool forcePrettify, bool forceSign,
                                 bool omitDecimal);
    // Two amounts in one style: both prettified when either can be.
    static std::pair<std::string, std::string> Prettify(std::pair<std::int32_t, std::int32_t> values);
    static std::pair<std::string, std::string> Prettify(std::pair<std::uint32_t, std::uint32_t> values);

    // True when |value| >= 10000 (the most negative value included).
    static bool CanBePrettified(std::int32_t value);
    static bool CanBePrettified(std::uint32_t value);
    // The suffix for `k` thousand-steps, or the empty text.
    static std::string_view ToAbbrInK(int k);
    // "-" when negative, else "+" when forcePlus, else "".
    static std::string_view GetSign(bool isNegative, bool forcePlus);

    // Clock forms: "59:05", "01:02:03" under a day; "1D 02:03" (with seconds "1D 02:03:04") from a
    // day up. The localised form writes the days with the text of key "D".
    static std::string Prettify(engine::TimeSpan time, bool displaySeconds);
    static std::string Prettify(engine::TimeSpan time, Localizer localizationManager, bool displaySeconds);
    // Two-unit forms: "2d 05h" ("2d 05h 07m" with alwaysDisplayMinutes), "03h 07m", "04m" ("04m 09s"
    // with displaySeconds). The localised form picks a DateTimeFormat and fills its text (its hour
    // case shows the minutes only with alwaysDisplayMinutes).
    static std::string PrettifyShort(engine::TimeSpan time, bool alwaysDisplayMinutes, bool displaySeconds);
    static std::string PrettifyShort(engine::TimeSpan time, Localizer localizationManager,
                                     bool alwaysDisplayMinutes, bool displaySeconds);
    // The largest whole unit alone, through key "D", "H", "M" or "S" (below a minute: 0 with key
    // "M" when minutesAreSmallest).
    static std::string PrettifyByLargestUnit(engine::TimeSpan time, Localizer localizationManager,
                                             bool minutesAreSmallest);
    // The localised text of the format's key filled with the values. A text that is not a valid
    // composite format, or wants more values, throws FormatException.
    static std::string LocalizeDateTimeFormat(Localizer localizationManager, DateTimeFormat format,
                                              std::span<const FormatArg> values);
    static std::string LocalizeDateTimeFormat(Localizer localizationManager, DateTimeFormat format,
                                              std::span<const std::int32_t> values);
    // The placeholder values of a format (days, hours 0-23, minutes, seconds as the format lists
    // them). ArgumentOutOfRangeException ("format") for D, S and values outside the enumeration.
    static std::vector<std::int32_t> ExtractValues(engine::TimeSpan time, DateTimeFormat format);
    // The format's name ("DHMS"), which is also its localisation key.
    static std::string DateTimeFormatName(DateTimeFormat format);

    // Rich-text markup. A value's text is its usual text; an absent value gives "".
    // The colour's channels (0 to 1) become RRGGBBAA in upper-case hexadecimal.
    static std::string Colorize(const FormatArg& value, const engine::Color& color);
    static std::string Colorize(const FormatArg& value, std::string_view colorHex);
    // Appends what Colorize returns, so that a text refilled every frame keeps its buffer.
    static void AppendColorized(std::string& out, const FormatArg& value, const engine::Color& color);
    static void AppendColorized(std::string& out, const FormatArg& value, std::string_view colorHex);
    static std::string Style(const FormatArg& value, std::string_view styleName);
    static std::string Underline(const FormatArg& value);
    static std::string SetSize(std::string_view text, int size);
    // "<link="value">label</link>", the label being the value when overrideLabel is empty.
    static std::string ToLink(const FormatArg& value, std::string_view overrideLabel = {});
    static std::string MailTo(std::string_view text);

    static std::string WithX(std::string_view text);
    static std::string AddPctSign(std::string_view text, bool isPct);
    // "+1.5", "-0.25", "0": at most two decimals, a sign on non-zero values.
    static std::string FixedStyleFloat(float value);
    // Groups of three digits separated by a blank, no decimals ("1 234 567").
    static std::string PrettifyWithSpace(std::int64_t value);
    // True when the text holds "{digits}" somewhere.
    static bool HasDigitPlaceholder(std::string_view text);
    static std::string TryFormattingAsGadgetInfo(std::string_view format, const FormatArg& value);
    static std::string TryFormattingAsGadgetInfo(std::string_view format, std::span<const FormatArg> values);
};

}  // namespace game
