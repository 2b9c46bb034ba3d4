/*
 * Implements a decimal number as a 96-bit integer mantissa, a scale of 0 to 28 and a sign, worth
 * mantissa / 10^scale. Text and binary values are first reduced to digits, rounded half to even
 * where they do not fit, and then go through FromParts, which checks the limits and splits the
 * mantissa into a 64-bit and a 32-bit part. Equal values can be stored with different scales, as
 * 1.5 and 1.50 are, so comparing and hashing both allow for that.
 */
#include "game/Utils/Decimal.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "engine/core/Exceptions.h"
#include "game/Utils/Formatting/NumberFormatter.h"
#include "game/Utils/Formatting/detail/NumberBuffer.h"

namespace game {

namespace {

using U128 = unsigned __int128;

// The first mantissa that does not fit. Working in 128 bits leaves room to multiply a valid
// mantissa by ten before testing it against this limit.
constexpr U128 kMantissaLimit = static_cast<U128>(1) << 96;

// Holds for n up to 38; 10^39 exceeds 128 bits.
constexpr U128 Pow10(int n) {
    U128 value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return value;
}

[[noreturn]] void ThrowOverflow() {
    throw engine::OverflowException("Value was either too large or too small for a Decimal.");
}

// Divides by 10^digits, rounding halves to even (or away from zero).
U128 DivideRounded(U128 value, int digits, bool awayFromZero) {
    if (digits <= 0) return value;
    // Any 128-bit value is below 3.5 x 10^38, less than half of 10^39, so it rounds to zero.
    if (digits > 38) return 0;
    const U128 divisor = Pow10(digits);
    U128 quotient = value / divisor;
    const U128 remainder = value % divisor;
    const U128 half = divisor / 2;
    // Dropping one digit turns 25 into 2, or into 3 away from zero; 35 becomes 4 either way.
    if (remainder > half || (remainder == half && (awayFromZero || (quotient & 1) != 0))) ++quotient;
    return quotient;
}

// Builds a decimal from exact digits 0.D x 10^scale, rounding past 28 decimals.
Decimal FromBuffer(const formatting_detail::NumberBuffer& number) {
    if (number.Count == 0) return Decimal();
    // Digits 125 with Scale 1 mean 1.25, hence 3 - 1 = 2 decimals.
    int decimals = number.Count - number.Scale;
    int keep = number.Count;
    if (decimals > Decimal::MaxScale) {
        keep -= decimals - Decimal::MaxScale;
        decimals = Decimal::MaxScale;
    }
    U128 mantissa = 0;
    for (int i = 0; i < keep && i < number.Count; ++i)
        mantissa = mantissa * 10 + static_cast<U128>(number.Digits[i] - '0');
    // With keep at 0 the first digit alone decides the result, so 6e-29 becomes 1e-28. A negative
    // keep means the value is under a tenth of the last decimal place, which is zero.
    if (keep < number.Count && keep >= 0) {
        // Round on the first dropped digit and whether anything follows it.
        const int first = number.Digits[keep] - '0';
        bool rest = false;
        for (int i = keep + 1; i < number.Count; ++i) rest = rest || number.Digits[i] != '0';
        if (first > 5 || (first == 5 && (rest || (mantissa & 1) != 0))) ++mantissa;
    } else if (keep < 0) {
        mantissa = 0;
    }
    // Negative decimals stand for missing trailing zeros: digits 12 with Scale 4 are 1200. Testing
    // after each step stops the mantissa before it can wrap 128 bits.
    for (; decimals < 0; ++decimals) {
        mantissa *= 10;
        if (mantissa >= kMantissaLimit) ThrowOverflow();
    }
    if (mantissa >= kMantissaLimit) ThrowOverflow();
    return Decimal::FromParts(mantissa, decimals, number.Negative);
}

Decimal FromBinary(double value, int digits) {
    // NaN and infinities have no decimal form, and the bound is about 2^96, where the mantissa
    // runs out.
    if (!std::isfinite(value) || std::fabs(value) >= 7.9228162514264338e28) ThrowOverflow();
    formatting_detail::NumberBuffer number;
    number.SetDouble(value, digits);
    const Decimal result = FromBuffer(number);
    // Values too small for 28 decimals are plain zero.
    return result.IsZero() ? Decimal() : result;
}

}  // namespace

// Asks for 15 digits, the precision a double holds for certain, so that noise as in
// 0.30000000000000004 is not carried over.
Decimal::Decimal(double value) : Decimal(FromBinary(value, 15)) {}

Decimal::Decimal(float value) : Decimal(FromBinary(value, 7)) {}

Decimal Decimal::FromParts(unsigned __int128 mantissa, int scale, bool negative) {
    if (scale < 0 || scale > MaxScale) {
        throw engine::ArgumentOutOfRangeException(
            "Decimal's scale value must be between 0 and 28, inclusive. (Parameter 'scale')");
    }
    if (mantissa >= kMantissaLimit) ThrowOverflow();
    Decimal result;
    result._low = static_cast<std::uint64_t>(mantissa);
    result._high = static_cast<std::uint32_t>(mantissa >> 64);
    result._scale = static_cast<std::uint8_t>(scale);
    result._negative = negative;
    return result;
}

// Builds the mantissa digit by digit and counts decimals in scale. Trailing zeros are kept: "1.50"
// gives mantissa 150 and scale 2.
std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    U128 mantissa = 0;
    int scale = 0;
    bool point = false;
    bool anyDigit = false;
    bool truncated = false;
    int firstDropped = 0;
    bool restNonZero = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Also rejects a second point, spaces, group separators and exponents. "5." and ".5" pass,
        // while a sign or point alone fails later for want of a digit.
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        const int digit = c - '0';
        if (truncated) {
            if (!point) return std::nullopt;
            restNonZero = restNonZero || digit != 0;
            continue;
        }
        const U128 next = mantissa * 10 + static_cast<U128>(digit);
        if ((point && scale == MaxScale) || next >= kMantissaLimit) {
            // Only decimals can be rounded off; a whole part that is too large fails.
            if (!point) return std::nullopt;
            // Digits past what a decimal holds are rounded off, halves to even.
            truncated = true;
            firstDropped = digit;
            continue;
        }
        mantissa = next;
        if (point) ++scale;
    }
    if (!anyDigit) return std::nullopt;
    if (truncated && (firstDropped > 5 || (firstDropped == 5 && (restNonZero || (mantissa & 1) != 0)))) {
        ++mantissa;
        // Rounding up can carry to exactly 2^96. Giving up one decimal brings the mantissa back
        // into range; without a decimal to give up, parsing fails.
        if (mantissa >= kMantissaLimit) {
            mantissa = DivideRounded(mantissa, 1, false);
            if (--scale < 0) return std::nullopt;
        }
    }
    return FromParts(mantissa, scale, negative);
}

Decimal Decimal::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw engine::FormatException("The input string '" + std::string(text) +
                                  "' was not in a correct format.");
}

namespace {

// The nearest binary value of mantissa / 10^scale, read back from its decimal text.
template <class F>
F NearestBinary(U128 mantissa, int scale, bool negative) {
    formatting_detail::NumberBuffer number;
    number.SetUnsigned128(mantissa);
    if (number.Count == 0) return 0;
    char text[64];
    int n = 0;
    for (int i = 0; i < number.Count; ++i) text[n++] = number.Digits[i];
    // Text such as 125e-2 for 1.25 lets from_chars round once, whereas converting the mantissa and
    // then dividing could round twice.
    text[n++] = 'e';
    const auto end = std::to_chars(text + n, text + sizeof text, -scale).ptr;
    F value = 0;
    std::from_chars(text, end, value);
    return negative ? -value : value;
}

}  // namespace

double Decimal::ToDouble() const {
    return NearestBinary<double>(Mantissa(), _scale, _negative);
}

float Decimal::ToFloat() const {
    return NearestBinary<float>(Mantissa(), _scale, _negative);
}

Decimal Decimal::Round(int decimals, bool awayFromZero) const {
    if (decimals < 0 || decimals > MaxScale) {
        throw engine::ArgumentOutOfRangeException(
            "Decimal can only round to between 0 and 28 digits of precision. (Parameter 'decimals')");
    }
    // Values are not padded: 1.5 rounded to 3 decimals keeps its scale of 1.
    if (decimals >= _scale) return *this;
    // 2.345 to 2 decimals divides 2345 by 10, giving 2.34 by default and 2.35 away from zero.
    return FromParts(DivideRounded(Mantissa(), _scale - decimals, awayFromZero), decimals, _negative);
}

std::string Decimal::ToString() const {
    return NumberFormatter::Format(*this, {});
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result._negative = !_negative;
    return result;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool aZero = a.IsZero();
    const bool bZero = b.IsZero();
    // Negation can leave a zero with its sign set, so signs count only for nonzero values.
    if (aZero && bZero) return 0;
    const bool aNegative = a._negative && !aZero;
    const bool bNegative = b._negative && !bZero;
    if (aNegative != bNegative) return aNegative ? -1 : 1;
    // Same sign: compare magnitudes by whole part, then by the fraction widened to 28 digits.
    const U128 aPower = Pow10(a._scale);
    const U128 bPower = Pow10(b._scale);
    // Scaling whole mantissas to a common 28 decimals could overflow 128 bits, while widened
    // fractions stay below 10^28. For 1.5 and 1.25 the whole parts tie and 5 x 10^27 beats 2.5 x
    // 10^27.
    const U128 aWhole = a.Mantissa() / aPower;
    const U128 bWhole = b.Mantissa() / bPower;
    int magnitude = 0;
    if (aWhole != bWhole) {
        magnitude = aWhole < bWhole ? -1 : 1;
    } else {
        const U128 aFraction = (a.Mantissa() % aPower) * Pow10(MaxScale - a._scale);
        const U128 bFraction = (b.Mantissa() % bPower) * Pow10(MaxScale - b._scale);
        magnitude = aFraction == bFraction ? 0 : aFraction < bFraction ? -1 : 1;
    }
    return aNegative ? -magnitude : magnitude;
}

std::size_t Decimal::Hash() const {
    // Zeros compare equal whatever their scale or sign, so they must share one hash.
    if (IsZero()) return 0;
    U128 mantissa = Mantissa();
    int scale = _scale;
    // Trailing zeros are stripped so that equal values hash alike: 150 with scale 2 becomes 15
    // with scale 1.
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    const std::size_t low = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(mantissa));
    const std::size_t high = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(mantissa >> 64));
    return low ^ (high * 31) ^ (static_cast<std::size_t>(scale) << 48) ^
           (_negative ? 0x9E3779B97F4A7C15ull : 0);
}

}  // namespace game
