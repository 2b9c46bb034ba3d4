#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A decimal floating-point number: a 96-bit unsigned mantissa, a sign and a scale of 0 to 28
// (value = mantissa / 10^scale), so that prices and amounts keep their decimal digits exactly.
// The scale is kept as written: 1.50 and 1.5 are equal but print as "1.50" and "1.5".
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    constexpr Decimal(std::int32_t value) : Decimal(static_cast<std::int64_t>(value)) {}
    constexpr Decimal(std::uint32_t value) : Decimal(static_cast<std::uint64_t>(value)) {}
    constexpr Decimal(std::int64_t value)
        : _low(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)),
          _negative(value < 0) {}
    constexpr Decimal(std::uint64_t value) : _low(value) {}
    // The nearest decimal of 15 significant digits (7 for a float), trailing zeros dropped.
    // Throws OverflowException for NaN, infinity and magnitudes of 2^96 and more.
    explicit Decimal(double value);
    explicit Decimal(float value);

    // mantissa / 10^scale with the given sign. Throws ArgumentOutOfRangeException for a scale
    // above 28 or a mantissa of 2^96 or more.
    static Decimal FromParts(unsigned __int128 mantissa, int scale, bool negative);

    // Reads an invariant-culture decimal text: optional sign, digits, optional "." and digits.
    // Digits past 28 decimals are rounded half to even. nullopt on any other text or overflow.
    static std::optional<Decimal> TryParse(std::string_view text);
    // The same; throws FormatException or OverflowException.
    static Decimal Parse(std::string_view text);

    unsigned __int128 Mantissa() const { return (static_cast<unsigned __int128>(_high) << 64) | _low; }
    int Scale() const { return _scale; }
    bool IsNegative() const { return _negative; }
    bool IsZero() const { return _low == 0 && _high == 0; }

    double ToDouble() const;
    float ToFloat() const;

    // Rounds to `decimals` decimal digits (0 to 28), halves to the even neighbour or away from zero.
    Decimal Round(int decimals, bool awayFromZero = false) const;

    // The text in the general format of the current culture ("1.50", "-3").
    std::string ToString() const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return Compare(a, b) <=> 0;
    }
    Decimal operator-() const;

    // Equal values give equal hashes, whatever their scale.
    std::size_t Hash() const;

private:
    static int Compare(const Decimal& a, const Decimal& b);

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace game

template <>
struct std::hash<game::Decimal> {
    std::size_t operator()(const game::Decimal& value) const noexcept { return value.Hash(); }
};
