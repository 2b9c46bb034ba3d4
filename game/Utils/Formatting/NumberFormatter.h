#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Utils/Decimal.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"

namespace game {

// Numeric format strings, the one place where the game turns numbers into text.
//
// Standard formats: a letter with an optional precision of up to 999 -
//   C currency, D decimal digits (integers), E scientific, F fixed-point, G general, N number with
//   group separators, P percent, R round-trip (floating-point), X hexadecimal (integers).
// Custom formats: 0 (digit or zero), # (digit if any), . (decimal point), , (group separator, or
//   a scale of 1000 before the point), % (x100), per mille sign (x1000), E0 / E+0 / E-0
//   (exponent), \x (literal x), '...' and "..." (literal texts), ; (sections: positive;
//   negative;zero), any other character as it stands.
// An empty format is "G".
//
// Rounding: a float is first reduced to 7 significant digits and a double to 15 (more only where
// a format asks for more: R, E of 7 (15) digits or more, G of more than 7 (15) digits); the format
// then rounds those decimal digits to its last shown digit, halves away from zero. So 1.005 under
// "F2" gives 1.01 and 2.5 under "F0" gives 3. Integers and Decimals round their exact digits the
// same way. Negative values that round to zero print without a sign.
// NaN and infinities print the culture's symbols whatever the format.
//
// Bad formats (an unknown standard letter, D or X for a non-integer, R for an integer or Decimal)
// throw FormatException("Format specifier was invalid.").
class NumberFormatter {
public:
    static void Append(std::string& out, std::int32_t value, std::string_view format,
                       const NumberFormatInfo& info);
    static void Append(std::string& out, std::uint32_t value, std::string_view format,
                       const NumberFormatInfo& info);
    static void Append(std::string& out, std::int64_t value, std::string_view format,
                       const NumberFormatInfo& info);
    static void Append(std::string& out, std::uint64_t value, std::string_view format,
                       const NumberFormatInfo& info);
    static void Append(std::string& out, float value, std::string_view format, const NumberFormatInfo& info);
    static void Append(std::string& out, double value, std::string_view format, const NumberFormatInfo& info);
    static void Append(std::string& out, const Decimal& value, std::string_view format,
                       const NumberFormatInfo& info);

    // The formatted text; the info defaults to the current culture's.
    template <class T>
    static std::string Format(const T& value, std::string_view format = {}) {
        return Format(value, format, NumberFormatInfo::Current());
    }
    template <class T>
    static std::string Format(const T& value, std::string_view format, const NumberFormatInfo& info) {
        std::string out;
        Append(out, Widen(value), format, info);
        return out;
    }

private:
    // Narrow integer types use the 32-bit forms, as they would in the .NET-style formats.
    template <class T>
    static auto Widen(const T& value) {
        if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::int16_t>) {
            return static_cast<std::int32_t>(value);
        } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t>) {
            return static_cast<std::uint32_t>(value);
        } else if constexpr (std::is_same_v<T, long long> && !std::is_same_v<long long, std::int64_t>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, unsigned long long> &&
                             !std::is_same_v<unsigned long long, std::uint64_t>) {
            return static_cast<std::uint64_t>(value);
        } else {
            return value;
        }
    }
};

}  // namespace game
