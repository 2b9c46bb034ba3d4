/*
 * Creates, reads, prints and hashes 128-bit identifiers held as sixteen bytes in text order.
 * TryParse does the reading and Parse turns its failure into an exception; AppendTo does the
 * printing and ToString gives it a fresh string. Both directions use the same dash positions, so
 * printed text parses back to the same bytes.
 */
#include "engine/core/Guid.h"

#include <random>

#include "engine/core/Exceptions.h"

namespace engine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewGuid() {
    // One random source per thread: random_device may be slow, so it only seeds.
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    Bytes bytes;
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t r = generator();
        for (int k = 0; k < 8; ++k)
            bytes[static_cast<std::size_t>(i + k)] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Only the high four bits are replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    // Only the top two bits are replaced: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) noexcept {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = HexValue(text[i]);
        // Reading i + 1 stays in range: every group has an even length, so the last pair starts at
        // 34 of 36. A misplaced dash yields -1 and is refused.
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (std::optional<Guid> guid = TryParse(text)) return *guid;
    throw FormatException("\"" + std::string(text) +
                          "\" is not a GUID (32 hexadecimal digits in groups 8-4-4-4-12)");
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    AppendTo(text);
    return text;
}

void Guid::AppendTo(std::string& out) const {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Bytes 4, 6, 8 and 10 open a new group, which puts the dashes at text positions 8, 13, 18
        // and 23.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[_bytes[i] >> 4]);
        out.push_back(kHex[_bytes[i] & 0xF]);
    }
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    const auto& bytes = guid.ToBytes();
    for (std::size_t i = 0; i < 8; ++i) {
        low = (low << 8) | bytes[i];
        high = (high << 8) | bytes[i + 8];
    }
    // Multiplying one half first keeps identifiers with two equal halves from all cancelling to 0
    // in the xor.
    return static_cast<std::size_t>(low ^ (high * 0x9E3779B97F4A7C15ull));
}
