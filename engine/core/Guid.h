#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier with the text form of the saves: 32 lower-case hexadecimal digits in groups of
// 8-4-4-4-12 ("0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5f6"). The bytes are kept in the order the text shows
// them. Empty() is all zeros.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // A new random (version 4) identifier from the system's random source.
    static Guid NewGuid();

    // Reads the 8-4-4-4-12 form, upper or lower case, optionally in braces; throws FormatException
    // naming the text for anything else.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text) noexcept;

    std::string ToString() const;
    // ToString() appended to `out`, in its room.
    void AppendTo(std::string& out) const;
    const Bytes& ToBytes() const { return _bytes; }
    constexpr bool IsEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes _bytes{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept;
};
