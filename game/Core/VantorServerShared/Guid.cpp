/*
 * Makes, prints and parses 16-byte identifiers. ToString and TryParse both go through the bytes in
 * array order, high half first, so parsing printed text gives back the same bytes.
 */
#include "game/Core/VantorServerShared/Guid.h"

#include <random>

namespace game {

Guid Guid::NewGuid() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    Guid guid;
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t v = generator();
        for (int j = 0; j < 8; ++j) guid.bytes[i + j] = static_cast<std::uint8_t>(v >> (8 * j));
    }
    // Puts 4 in the high half of byte 6 and binary 10 in the top two bits of byte 8: 0xAB becomes
    // 0x4B, and 0xFF becomes 0xBF.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40);
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 0x0F]);
    }
    return text;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        // Hyphens stand at these offsets of the text, ahead of bytes 4, 6, 8 and 10. The length
        // check keeps each read in bounds: 32 digits and 4 hyphens make 36.
        if (at == 8 || at == 13 || at == 18 || at == 23) {
            if (text[at] != '-') return std::nullopt;
            ++at;
        }
        int value = 0;
        for (int k = 0; k < 2; ++k, ++at) {
            const char c = text[at];
            int d = 0;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + d;
        }
        guid.bytes[i] = static_cast<std::uint8_t>(value);
    }
    return guid;
}

}  // namespace game
