#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A 128-bit identifier. Its text is the 32 lowercase hexadecimal digits in groups of 8, 4, 4, 4 and
// 12 joined by hyphens, which is also how it travels to the game server.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // A random (version 4) identifier from the system's random source.
    static Guid NewGuid();
    // The hyphenated text in either case; empty for anything else.
    static std::optional<Guid> TryParse(std::string_view text);

    std::string ToString() const;
    bool IsEmpty() const { return bytes == std::array<std::uint8_t, 16>{}; }

    friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace game
