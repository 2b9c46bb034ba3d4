/*
 * Parses the range text once, in the constructor, and answers lookups by scanning the stored
 * ranges. The text is cut at commas, each piece at hyphens, and HexToUint converts the parts. Its
 * exceptions pass through the constructor, so a malformed part yields no object.
 */
#include "game/Utils/UnicodeRanges.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

namespace {

bool IsHexSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Returns at least one part and keeps empty ones: "A,,B" gives "A", "" and "B". The parts are
// views into `text`, which must outlive them.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

}  // namespace

std::uint32_t UnicodeRanges::HexToUint(std::string_view hex) {
    while (!hex.empty() && IsHexSpace(hex.front())) hex.remove_prefix(1);
    while (!hex.empty() && IsHexSpace(hex.back())) hex.remove_suffix(1);
    if (hex.empty()) throw engine::FormatException("The input string '' was not in a correct format.");
    std::uint64_t value = 0;
    for (const char c : hex) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            throw engine::FormatException("The input string '" + std::string(hex) +
                                          "' was not in a correct format.");
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the 64-bit value cannot overflow however long the input is;
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFull)
            throw engine::OverflowException("Value was either too large or too small for a UInt32.");
    }
    return static_cast<std::uint32_t>(value);
}

UnicodeRanges::UnicodeRanges(std::string_view unicodeRanges) {
    for (const std::string_view piece : SplitText(unicodeRanges, ',')) {
        // Only a truly empty piece is skipped; one made of spaces reaches HexToUint and throws.
        if (piece.empty()) continue;
        const std::vector<std::string_view> parts = SplitText(piece, '-');
        if (parts.size() == 1) {
            const std::uint32_t value = HexToUint(parts[0]);
            _ranges.push_back({value, value});
        } else if (parts.size() == 2) {
            // "0041-005A" is stored as 65 to 90. A piece such as "-0041" has an empty left part
            // and throws.
            _ranges.push_back({HexToUint(parts[0]), HexToUint(parts[1])});
        }
    }
}

bool UnicodeRanges::IsCharacterInRanges(char16_t c) const {
    for (const UnicodeRange& range : _ranges) {
        if (range.IsCharacterInRange(c)) return true;
    }
    return false;
}

}  // namespace game
