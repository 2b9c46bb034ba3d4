#include "game/Utils/Formatting/detail/NumberBuffer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace game::formatting_detail {

namespace {

// Reads the output of to_chars in scientific form ("d.ddde+XX") into the buffer.
void ReadScientific(NumberBuffer& number, const char* first, const char* last) {
    int count = 0;
    int exponent = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < NumberBuffer::Capacity) number.Digits[count++] = *p;
    }
    if (p != last) {
        ++p;
        bool negativeExponent = false;
        if (p != last && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        for (; p != last; ++p) exponent = exponent * 10 + (*p - '0');
        if (negativeExponent) exponent = -exponent;
    }
    number.Count = count;
    number.Digits[count] = 0;
    number.Scale = exponent + 1;
    number.DropTrailingZeros();
}

}  // namespace

void NumberBuffer::SetUnsigned(std::uint64_t value) {
    char reversed[24];
    int n = 0;
    while (value != 0) {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    for (int i = 0; i < n; ++i) Digits[i] = reversed[n - 1 - i];
    Count = n;
    Digits[n] = 0;
    Scale = n;
}

void NumberBuffer::SetUnsigned128(unsigned __int128 value) {
    char reversed[44];
    int n = 0;
    while (value != 0) {
        reversed[n++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    for (int i = 0; i < n; ++i) Digits[i] = reversed[n - 1 - i];
    Count = n;
    Digits[n] = 0;
    Scale = n;
}

void NumberBuffer::SetDouble(double value, int significantDigits) {
    NumberKind = Kind::FloatingPoint;
    Negative = false;
    if (value == 0.0) {
        Count = 0;
        Digits[0] = 0;
        Scale = 0;
        return;
    }
    if (value < 0) {
        Negative = true;
        value = -value;
    }
    // Whole numbers that fit the digits exactly need no conversion (the common case of counters).
    if (value < 1e15 && value == static_cast<double>(static_cast<std::uint64_t>(value))) {
        const auto whole = static_cast<std::uint64_t>(value);
        int length = 1;
        for (std::uint64_t limit = 10; length < 16 && whole >= limit; limit *= 10) ++length;
        if (length <= significantDigits) {
            SetUnsigned(whole);
            DropTrailingZeros();
            return;
        }
    }
    char text[48];
    if (significantDigits == 15 && value >= std::numeric_limits<double>::min()) {
        // Shortest digits of 15 or fewer are also the nearest 15 (a step of 15 digits is always
        // wider than one between normal doubles); finding them is much cheaper than exact rounding.
        const auto shortest = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
        const auto digitCount =
            static_cast<int>(std::find(text, shortest.ptr, 'e') - text) - (text[1] == '.' ? 1 : 0);
        if (digitCount <= 15) {
            ReadScientific(*this, text, shortest.ptr);
            return;
        }
    }
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, significantDigits - 1);
    ReadScientific(*this, text, result.ptr);
}

namespace {

// Whether a float in [2^e, 10^d) with 2^e above 0.8388608 x 10^d: there one step between floats
// is wider than one step of seven significant digits, and the shortest digits of six or fewer may
// not be the nearest seven.
bool InWideFloatStep(float value) {
    static constexpr float starts[] = {0x1p-40f, 0x1p-30f, 0x1p-20f, 0x1p-10f, 0x1p33f, 0x1p43f,
                                       0x1p53f,  0x1p63f,  0x1p73f,  0x1p83f,  0x1p93f, 0x1p126f};
    static constexpr float ends[] = {1e-12f, 1e-9f, 1e-6f, 1e-3f, 1e10f, 1e13f,
                                     1e16f,  1e19f, 1e22f, 1e25f, 1e28f, 1e38f};
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        if (value >= starts[i] && value < ends[i]) return true;
    }
    return value < 0x1p-40f;
}

}  // namespace

void NumberBuffer::SetFloat(float value, int significantDigits) {
    // Zero, whole numbers and the wider precisions take the double's paths.
    if (value == 0.0f || significantDigits > 7 ||
        (value < 1e7f && value > -1e7f && value == std::trunc(value))) {
        SetDouble(value, significantDigits);
        return;
    }
    NumberKind = Kind::FloatingPoint;
    Negative = value < 0;
    const float magnitude = Negative ? -value : value;
    // The shortest digits that read back as the float are also its nearest `significantDigits`
    // digits when there are exactly that many, or fewer outside the wide steps. Finding them is
    // much cheaper than exact rounding, which stays the fallback.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const auto digitCount =
        static_cast<int>(std::find(text, result.ptr, 'e') - text) - (text[1] == '.' ? 1 : 0);
    if (digitCount == significantDigits ||
        (digitCount < significantDigits && significantDigits == 7 && !InWideFloatStep(magnitude))) {
        ReadScientific(*this, text, result.ptr);
        Negative = Negative && Count > 0;
        return;
    }
    SetDouble(value, significantDigits);
}

namespace {

template <class F>
void SetShortestOf(NumberBuffer& number, F value) {
    number.NumberKind = NumberBuffer::Kind::FloatingPoint;
    number.Negative = value < 0;
    if (value == 0) {
        number.Negative = false;
        number.Count = 0;
        number.Digits[0] = 0;
        number.Scale = 0;
        return;
    }
    char text[48];
    const auto result = std::to_chars(text, text + sizeof text, number.Negative ? -value : value,
                                      std::chars_format::scientific);
    ReadScientific(number, text, result.ptr);
}

}  // namespace

void NumberBuffer::SetShortest(double value) {
    SetShortestOf(*this, value);
}

void NumberBuffer::SetShortest(float value) {
    SetShortestOf(*this, value);
}

void NumberBuffer::DropTrailingZeros() {
    while (Count > 0 && Digits[Count - 1] == '0') --Count;
    Digits[Count] = 0;
    if (Count == 0) {
        Scale = 0;
        Negative = false;
    }
}

void RoundNumber(NumberBuffer& number, int pos) {
    char* dig = number.Digits;
    int i = 0;
    while (i < pos && dig[i] != 0) ++i;
    if (i == pos && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            ++dig[i - 1];
        } else {
            ++number.Scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    if (i == 0) {
        number.Scale = 0;
        number.Negative = false;
    }
    dig[i] = 0;
    number.Count = i;
}

}  // namespace game::formatting_detail
