/*
 * Builds the short time texts and makes outside text harmless to the rich-text parser. TimeText
 * works in two passes: the value becomes a rounded number text, which then fills the localised
 * pattern. Both functions work only on their arguments and keep no state.
 */
#include "game/UI/Framework/TextStyles.h"

#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

namespace {

// A zero-width space after "<": the parser then reads no tag name and keeps the characters as text.
constexpr std::string_view kTagBreak = "<\u200B";

}  // namespace

std::string TextStyles::TimeText(const FormatArg& value, FormatExtensions::DateTimeFormat format,
                                 ILocalizationManager& manager, bool insertSpaceBetween) {
    using Format = FormatExtensions::DateTimeFormat;
    // Other formats have no one-unit pattern to look up.
    if (format != Format::D && format != Format::H && format != Format::M && format != Format::S)
        return StringFormat::ToText(value);
    const std::string key = FormatExtensions::DateTimeFormatName(format);
    std::string text = manager.Localize(key);
    // With "{0}s" this gives "{0} s"; the length check keeps insert from throwing on a shorter
    // text.
    if (insertSpaceBetween && text.size() >= 3) text.insert(3, " ");
    // 1.256 becomes "1.26" and 2.0 becomes "2".
    const std::string number = StringFormat::Format("{0:0.##}", {value});
    const FormatArg values[] = {FormatArg(number)};
    return LocalizationExtensions::FormatLocalized(key, text, values);
}

std::string TextStyles::EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            escaped += kTagBreak;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace game
