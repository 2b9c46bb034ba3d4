#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// The named rich-text styles of the UI's style sheet, and the short time texts. Each style wraps the
// value's text in the style's tag.
class TextStyles {
public:
    static std::string ClickableStyle(const FormatArg& value) {
        return FormatExtensions::Style(value, "Clickable");
    }
    static std::string AccentStyle(const FormatArg& value) {
        return FormatExtensions::Style(value, "Accent");
    }
    static std::string DiffStyle(const FormatArg& value) { return FormatExtensions::Style(value, "Diff"); }
    static std::string Outline(const FormatArg& value) { return FormatExtensions::Style(value, "Outline"); }
    static std::string Shadow(const FormatArg& value) { return FormatExtensions::Style(value, "Shadow"); }
    static std::string NegativeStyle(const FormatArg& value) { return FormatExtensions::Style(value, "Red"); }
    static std::string ListElementStyle(const FormatArg& value) {
        return FormatExtensions::Style(value, "ListElement");
    }

    // For the one-unit formats D, H, M and S: the localised text of the format's key (with one blank
    // put at index 3, after a leading "{0}", when `insertSpaceBetween`) filled with the value written
    // with at most two decimals. Any other format gives the value's plain text.
    template <class T>
    static std::string Time(const T& value, FormatExtensions::DateTimeFormat format,
                            ILocalizationManager& manager, bool insertSpaceBetween) {
        return TimeText(FormatArg(value), format, manager, insertSpaceBetween);
    }
    template <class T>
    static std::string Seconds(const T& value, ILocalizationManager& manager, bool insertSpaceBetween) {
        return Time(value, FormatExtensions::DateTimeFormat::S, manager, insertSpaceBetween);
    }

    // `text` with every tag opening broken up, so that text from outside (a player's input, a value in
    // a message) shows as written and cannot start rich-text markup.
    static std::string EscapeRichText(std::string_view text);

private:
    static std::string TimeText(const FormatArg& value, FormatExtensions::DateTimeFormat format,
                                ILocalizationManager& manager, bool insertSpaceBetween);
};

}  // namespace game
