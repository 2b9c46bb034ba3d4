/*
 * Decodes the text one code point at a time and stops at the first that is not white space; empty
 * text skips the loop and gives true.
 */
#include "game/Utils/StringExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace game {

bool StringExtensions::IsNullOrWhiteSpace(std::string_view str) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(str.data());
    const auto length = static_cast<std::int32_t>(str.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // Malformed bytes are not white space.
        if (c < 0 || !u_isUWhiteSpace(c)) return false;
    }
    return true;
}

}  // namespace game
