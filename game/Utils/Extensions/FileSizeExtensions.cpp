#include "game/Utils/Extensions/FileSizeExtensions.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"
#include "game/Utils/Formatting/detail/NumberBuffer.h"

namespace game {

namespace {

using formatting_detail::NumberBuffer;

// value / 2^shift as exact decimal digits (a fraction of 2^shift has at most `shift` decimals).
void ExactQuotient(NumberBuffer& number, std::uint64_t value, int shift) {
    const std::uint64_t whole = shift >= 64 ? 0 : value >> shift;
    number.SetUnsigned(whole);
    number.NumberKind = NumberBuffer::Kind::Decimal;
    const unsigned __int128 mask = (static_cast<unsigned __int128>(1) << shift) - 1;
    unsigned __int128 fraction = static_cast<unsigned __int128>(value) & mask;
    if (whole == 0) {
        // Leading zeros of the fraction move the scale instead of taking digits.
        number.Scale = 0;
        while (fraction != 0 && ((fraction * 10) >> shift) == 0) {
            fraction *= 10;
            --number.Scale;
        }
    }
    while (fraction != 0 && number.Count < NumberBuffer::Capacity) {
        fraction *= 10;
        number.Digits[number.Count++] = static_cast<char>('0' + static_cast<int>(fraction >> shift));
        fraction &= mask;
    }
    number.Digits[number.Count] = 0;
    number.DropTrailingZeros();
}

// Whether the digits rounded to `decimals` decimals, halves to even, reach 1000. The digits are
// exact, so a half is a true tie.
bool RoundsToThousandOrMore(const NumberBuffer& number, int decimals) {
    if (number.Scale >= 4) return true;
    if (number.Scale < 3) return false;
    // Here the whole part has three digits; only a carry through all nines can reach 1000.
    const int pos = number.Scale + decimals;
    for (int i = 0; i < pos; ++i) {
        if (i >= number.Count || number.Digits[i] != '9') return false;
    }
    // The next digit decides; at an exact half the kept 9 is odd, so halves to even round up too.
    return pos < number.Count && number.Digits[pos] >= '5';
}

}  // namespace

std::string FileSizeExtensions::ToByteSize(std::int64_t value, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 999) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'decimalPlaces')");
    }
    if (value < 0) {
        // The magnitude of the most negative value does not fit; 2^63 bytes is exactly 8 EB.
        const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
        if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
            std::string out = "-";
            NumberBuffer number;
            ExactQuotient(number, magnitude, 60);
            formatting_detail::FormatNumberBuffer(out, number, "N" + std::to_string(decimalPlaces),
                                                  NumberFormatInfo::Current());
            out += " ";
            out += SizeSuffixes[6];
            return out;
        }
        return "-" + ToByteSize(static_cast<std::int64_t>(magnitude), decimalPlaces);
    }
    if (value == 0) return "0 bytes";
    int mag = static_cast<int>(std::log(static_cast<double>(value)) / std::log(1024.0));
    NumberBuffer number;
    ExactQuotient(number, static_cast<std::uint64_t>(value), 10 * mag);
    if (RoundsToThousandOrMore(number, decimalPlaces)) {
        ++mag;
        ExactQuotient(number, static_cast<std::uint64_t>(value), 10 * mag);
    }
    std::string out;
    formatting_detail::FormatNumberBuffer(out, number, "N" + std::to_string(decimalPlaces),
                                          NumberFormatInfo::Current());
    out += ' ';
    out += SizeSuffixes[static_cast<std::size_t>(mag)];
    return out;
}

}  // namespace game
