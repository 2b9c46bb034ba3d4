#pragma once

#include <string>
#include <string_view>

namespace game {

// The rich-text styles of the UI's style sheet.
class TextStyles {
public:
    // `text` in the style named "Accent".
    static std::string AccentStyle(std::string_view text) {
        return "<style=\"Accent\">" + std::string(text) + "</style>";
    }
};

}  // namespace game
