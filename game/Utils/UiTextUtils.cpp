/*
 * Replaces in two passes, longest escape first: the shorter one would otherwise consume the start
 * of a backslash r backslash n pair and leave its backslash n behind.
 */
#include "game/Utils/UiTextUtils.h"

namespace game {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

}  // namespace

std::string UiTextUtils::FixNewLinesForUiText(std::string_view text) {
    return ReplaceAll(ReplaceAll(std::string(text), "\\r\\n", "\n"), "\\r", "\n");
}

}  // namespace game
