#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// A code point range, both ends inclusive.
struct UnicodeRange {
    std::uint32_t _left = 0;
    std::uint32_t _right = 0;

    bool IsCharacterInRange(char16_t c) const { return _left <= c && c <= _right; }
};

// A set of code point ranges read from a text such as "0020-007E,00A0": pieces separated by ",",
// each one hexadecimal value or two joined by "-" (pieces of three or more parts are skipped, empty
// pieces too). Ranges keep their text order; a reversed range holds nothing. Immutable once built.
class UnicodeRanges {
public:
    // Throws FormatException on an empty or non-hexadecimal part, OverflowException on one past
    // 32 bits.
    explicit UnicodeRanges(std::string_view unicodeRanges);

    bool IsEmpty() const { return _ranges.empty(); }
    bool IsCharacterInRanges(char16_t c) const;
    const std::vector<UnicodeRange>& Ranges() const { return _ranges; }

    // Hexadecimal digits without prefix, surrounding white space allowed. Throws FormatException or
    // OverflowException.
    static std::uint32_t HexToUint(std::string_view hex);

private:
    std::vector<UnicodeRange> _ranges;
};

}  // namespace game
