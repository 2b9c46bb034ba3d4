#pragma once

#include <string>
#include <string_view>

namespace game {

class UiTextUtils {
public:
    // Turns the escaped line breaks of a text (backslash r backslash n, then backslash r) into real
    // ones; a backslash n alone stays.
    static std::string FixNewLinesForUiText(std::string_view text);
};

}  // namespace game
