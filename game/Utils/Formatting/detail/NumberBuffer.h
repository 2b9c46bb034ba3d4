#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Utils/Formatting/NumberFormatInfo.h"

namespace game::formatting_detail {

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^Scale, with the sign apart. Digits are
// ASCII, NUL-terminated; a zero has no digits.
struct NumberBuffer {
    enum class Kind : std::uint8_t { Integer, Decimal, FloatingPoint };
    static constexpr int Capacity = 96;

    char Digits[Capacity + 1] = {};
    int Count = 0;
    int Scale = 0;
    bool Negative = false;
    Kind NumberKind = Kind::Integer;

    void SetUnsigned(std::uint64_t value);
    void SetUnsigned128(unsigned __int128 value);
    // The value rounded to `significantDigits` (1 to 17) digits, trailing zeros dropped. Finite only.
    void SetDouble(double value, int significantDigits);
    // The same for a float (1 to 9 digits).
    void SetFloat(float value, int significantDigits);
    // The shortest digits that read back as the same double (or float).
    void SetShortest(double value);
    void SetShortest(float value);
    void DropTrailingZeros();
};

// Rounds to `pos` digits, halves away from zero (the digits are exact decimal digits), and drops
// trailing zeros. A result of zero has no digits, scale 0 and no sign.
void RoundNumber(NumberBuffer& number, int pos);

// Formats exact digits under a standard or custom numeric format (as a double would be, with 15
// digits for G). For callers that compute digits themselves.
void FormatNumberBuffer(std::string& out, NumberBuffer& number, std::string_view format,
                        const NumberFormatInfo& info);

}  // namespace game::formatting_detail
