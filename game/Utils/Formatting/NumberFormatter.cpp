/*
 * Appends numbers to a string as text, following a standard format (a letter with an optional
 * precision) or a custom pattern, with the symbols of a NumberFormatInfo. The public Append
 * overloads split a value into sign and magnitude or digits, and mostly load a NumberBuffer, where
 * Digits ends in a 0 character and the value reads as 0.Digits times ten to the power Scale:
 * 1234.5 is "12345" with Scale 4. ParseStandard then decides between FormatStandard and
 * FormatCustom. Both round and rescale the buffer in place before writing, so a filled buffer
 * serves one formatting only. A rejected format throws before any text is appended.
 */
#include "game/Utils/Formatting/NumberFormatter.h"

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "game/Utils/Formatting/detail/NumberBuffer.h"
#include "game/Utils/Formatting/detail/PatternTables.h"

namespace game {

using formatting_detail::NumberBuffer;
using formatting_detail::RoundNumber;
using namespace formatting_detail;

namespace {

// Largest precision a standard format may ask for: "F999" is accepted, "F1000" throws.
constexpr int kMaxPrecision = 999;
// Digits that G prints for a float when no precision is given; kDoubleDigits is the same for a
// double. FormatFloating also uses them as the limit above which it asks for more digits.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// Being [[noreturn]], it can end a branch of a function that returns a value without a return
// after it.
[[noreturn]] void ThrowBadFormat() {
    throw engine::FormatException("Format specifier was invalid.");
}

// Picks a row of a pattern table. The index comes from a plain int field of NumberFormatInfo that
// nothing here has checked, so a negative or too large one gives the fallback row instead of
// reading past the table. The fallback itself must be a valid row.
template <std::size_t N>
std::string_view Pattern(const std::string_view (&table)[N], int index, int fallback) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : table[fallback];
}

// A standard format is one ASCII letter with up to nine digits after it; anything else is custom.
// Returns the letter (0 for a custom format) and the precision (-1 when none is given).
char ParseStandard(std::string_view format, int& precision) {
    precision = -1;
    // An empty format means G without precision.
    if (format.empty()) return 'G';
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return 0;
    if (format.size() == 1) return letter;
    // More than nine digits after the letter makes the text a custom format, not an error. This
    // also keeps the sum below within nine digits, so it can't overflow.
    if (format.size() > 10) return 0;
    long long value = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return 0;
        value = value * 10 + (format[i] - '0');
    }
    // Tested only after every character proved to be a digit: "F1000" throws here, while "F1000x"
    // has already returned 0 as a custom format.
    if (value > kMaxPrecision) ThrowBadFormat();
    precision = static_cast<int>(value);
    return letter;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Writes the decimal digits, padded on the left with zeros to minDigits; 7 with minDigits 3 gives
// "007". A minDigits of 0 or -1 (no precision given) adds no padding.
void AppendUnsigned(std::string& out, std::uint64_t value, int minDigits) {
    // Room for the longest 64-bit value, which has 20 digits.
    char reversed[24];
    int n = 0;
    // The loop runs at least once, so that 0 gives "0" and not an empty text.
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i) out += '0';
    while (n > 0) out += reversed[--n];
}

// Writes the exponent letter, the sign and at least minDigits digits. A negative value always gets
// its sign, a positive one only on request: 4 with 'E', two digits and positiveSign gives "E+04".
void FormatExponent(std::string& out, const NumberFormatInfo& info, int value, char expChar, int minDigits,
                    bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += info.NegativeSign;
        value = -value;
    } else if (positiveSign) {
        out += info.PositiveSign;
    }
    AppendUnsigned(out, static_cast<std::uint64_t>(value), minDigits);
}

// Writes the magnitude with exactly maxDigits decimals and, when groupSizes is given, group
// separators. It never writes a sign; that is left to the caller or the pattern. The number must
// already be rounded, since surplus digits are simply cut off. groupSeparator may be null only
// when groupSizes is null too.
void FormatFixed(std::string& out, const NumberBuffer& number, int maxDigits,
                 const std::vector<int>* groupSizes, const std::string& decimalSeparator,
                 const std::string* groupSeparator) {
    int digPos = number.Scale;
    const char* dig = number.Digits;
    if (digPos > 0) {
        if (groupSizes != nullptr && !groupSizes->empty()) {
            // Digits are written into a scratch text from the right so that groups fall in place.
            const std::vector<int>& sizes = *groupSizes;
            // Integer digits the buffer really holds. Positions from here up to the decimal point
            // are written as '0': "5" with Scale 4 gives 5000.
            const int digStart = digPos < number.Count ? digPos : number.Count;
            std::string reversed;
            reversed.reserve(static_cast<std::size_t>(digPos) * 2);
            // The whole scratch text is turned round at the end, so a separator of several bytes
            // has to go in backwards to come out in its right order.
            std::string separatorReversed(groupSeparator->rbegin(), groupSeparator->rend());
            std::size_t sizeIndex = 0;
            int groupSize = sizes[0];
            int digitCount = 0;
            for (int i = digPos - 1; i >= 0; --i) {
                reversed += i < digStart ? dig[i] : '0';
                // A size of 0 ends grouping: with sizes {3, 0}, 1234567 becomes "1234,567".
                if (groupSize > 0) {
                    ++digitCount;
                    // The test of i keeps a separator from standing before the first digit, so 123
                    // stays "123". With sizes {3, 2} the last size repeats and 1234567 becomes
                    // "12,34,567".
                    if (digitCount == groupSize && i != 0) {
                        reversed += separatorReversed;
                        if (sizeIndex < sizes.size() - 1) groupSize = sizes[++sizeIndex];
                        digitCount = 0;
                    }
                }
            }
            out.append(reversed.rbegin(), reversed.rend());
            dig += digStart;
        } else {
            do {
                // The pointer never moves past the closing 0 character, so once the digits run out
                // every further position gets '0'.
                out += *dig != 0 ? *dig++ : '0';
            } while (--digPos > 0);
        }
        digPos = 0;
    } else {
        out += '0';
    }
    if (maxDigits > 0) {
        out += decimalSeparator;
        // A negative Scale means zeros directly after the decimal point. 0.00123 is "123" with
        // Scale -2; with four decimals, two zeros come first and the two digits left give
        // "0.0012".
        if (digPos < 0) {
            const int zeros = -digPos < maxDigits ? -digPos : maxDigits;
            out.append(static_cast<std::size_t>(zeros), '0');
            maxDigits -= zeros;
        }
        while (maxDigits > 0) {
            out += *dig != 0 ? *dig++ : '0';
            --maxDigits;
        }
    }
}

// maxDigits counts the digit before the separator too. 1234 with E2 arrives here as "123", Scale 4
// and maxDigits 3, and gives "1.23E+003". With maxDigits 1 there are no decimals and so no
// separator.
void FormatScientific(std::string& out, const NumberBuffer& number, int maxDigits,
                      const NumberFormatInfo& info, char expChar) {
    const char* dig = number.Digits;
    out += *dig != 0 ? *dig++ : '0';
    if (maxDigits != 1) out += info.NumberDecimalSeparator;
    while (--maxDigits > 0) out += *dig != 0 ? *dig++ : '0';
    // One digit stands before the separator, hence Scale - 1. For zero the exponent is fixed at 0
    // whatever Scale holds.
    const int exponent = number.Digits[0] == 0 ? 0 : number.Scale - 1;
    FormatExponent(out, info, exponent, expChar, 3, true);
}

// Writes the digits without padding decimals, and switches to an exponent when the number has more
// integer digits than maxDigits or more than three zeros after the decimal point. 0.0001 (Scale
// -3) stays as it is; 0.00001 (Scale -4) becomes "1E-05". The caller writes the sign.
void FormatGeneral(std::string& out, const NumberBuffer& number, int maxDigits, const NumberFormatInfo& info,
                   char expChar, bool suppressScientific) {
    int digPos = number.Scale;
    bool scientific = false;
    if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
        // From here on the number is laid out with one integer digit; the true position is read
        // again from number.Scale for the exponent at the end.
        digPos = 1;
        scientific = true;
    }
    const char* dig = number.Digits;
    if (digPos > 0) {
        do {
            out += *dig != 0 ? *dig++ : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The separator appears only if decimals follow: digits that are left, or the leading zeros of
    // a number such as 0.05. A whole number ends without it.
    if (*dig != 0 || digPos < 0) {
        out += info.NumberDecimalSeparator;
        for (; digPos < 0; ++digPos) out += '0';
        while (*dig != 0) out += *dig++;
    }
    if (scientific) FormatExponent(out, info, number.Scale - 1, expChar, 2, true);
}

// Expands a row of a pattern table: '#' becomes the grouped number, '-' the culture's negative
// sign, '$' or '%' the given symbol, and the rest, such as brackets and spaces, is copied. As
// FormatFixed writes no sign, the row alone decides how a negative number is marked.
void FormatPattern(std::string& out, std::string_view pattern, const NumberBuffer& number, int maxDigits,
                   const std::vector<int>& groupSizes, const std::string& decimalSeparator,
                   const std::string& groupSeparator, const NumberFormatInfo& info,
                   const std::string& symbol) {
    for (const char ch : pattern) {
        switch (ch) {
            case '#':
                FormatFixed(out, number, maxDigits, &groupSizes, decimalSeparator, &groupSeparator);
                break;
            case '-':
                out += info.NegativeSign;
                break;
            case '$':
            case '%':
                out += symbol;
                break;
            default:
                out += ch;
                break;
        }
    }
}

// The standard formats over digits. `generalDigits` is the digit count of G without precision
// (0 for a Decimal, which then prints every digit it holds).
void FormatStandard(std::string& out, NumberBuffer& number, char letter, int precision,
                    const NumberFormatInfo& info, int generalDigits) {
    int maxDigits = precision;
    switch (Upper(letter)) {
        case 'C': {
            if (maxDigits < 0) maxDigits = info.CurrencyDecimalDigits;
            // RoundNumber takes a count of digits from the first one, not of decimals, so the
            // integer digits in Scale are added: 1234.567 with two decimals keeps 4 + 2 digits,
            // "123457". F, N and P do the same.
            RoundNumber(number, number.Scale + maxDigits);
            const std::string_view pattern =
                number.Negative ? Pattern(kNegativeCurrency, info.CurrencyNegativePattern, 1)
                                : Pattern(kPositiveCurrency, info.CurrencyPositivePattern, 0);
            FormatPattern(out, pattern, number, maxDigits, info.CurrencyGroupSizes,
                          info.CurrencyDecimalSeparator, info.CurrencyGroupSeparator, info,
                          info.CurrencySymbol);
            return;
        }
        case 'F': {
            if (maxDigits < 0) maxDigits = info.NumberDecimalDigits;
            RoundNumber(number, number.Scale + maxDigits);
            if (number.Negative) out += info.NegativeSign;
            FormatFixed(out, number, maxDigits, nullptr, info.NumberDecimalSeparator, nullptr);
            return;
        }
        case 'N': {
            if (maxDigits < 0) maxDigits = info.NumberDecimalDigits;
            RoundNumber(number, number.Scale + maxDigits);
            const std::string_view pattern =
                number.Negative ? Pattern(kNegativeNumber, info.NumberNegativePattern, 1) : "#";
            FormatPattern(out, pattern, number, maxDigits, info.NumberGroupSizes, info.NumberDecimalSeparator,
                          info.NumberGroupSeparator, info, info.NegativeSign);
            return;
        }
        case 'E': {
            if (maxDigits < 0) maxDigits = 6;
            // The precision of E counts decimals only; one more digit is needed for the one before
            // the separator.
            ++maxDigits;
            RoundNumber(number, maxDigits);
            if (number.Negative) out += info.NegativeSign;
            FormatScientific(out, number, maxDigits, info, letter == 'e' ? 'e' : 'E');
            return;
        }
        case 'G': {
            bool noRounding = false;
            // G0 counts as G without precision.
            if (maxDigits < 1) {
                if (generalDigits == 0) {
                    // A Decimal keeps its digits as they are and never gets an exponent, because
                    // noRounding is also passed on as suppressScientific.
                    noRounding = true;
                    maxDigits = number.Count;
                } else {
                    maxDigits = generalDigits;
                }
            }
            if (!noRounding) RoundNumber(number, maxDigits);
            // Tested after rounding and only with digits present, so a zero shows no sign.
            if (number.Negative && number.Count > 0) out += info.NegativeSign;
            FormatGeneral(out, number, maxDigits, info, letter == 'g' ? 'e' : 'E', noRounding);
            return;
        }
        case 'P': {
            if (maxDigits < 0) maxDigits = info.PercentDecimalDigits;
            // Moves the decimal point two places, which multiplies by 100. It must come before
            // rounding so that the precision counts decimals of the percentage: 0.12345 with P1
            // becomes 12.345 and then 12.3.
            number.Scale += 2;
            RoundNumber(number, number.Scale + maxDigits);
            const std::string_view pattern = number.Negative
                                                 ? Pattern(kNegativePercent, info.PercentNegativePattern, 0)
                                                 : Pattern(kPositivePercent, info.PercentPositivePattern, 0);
            FormatPattern(out, pattern, number, maxDigits, info.PercentGroupSizes,
                          info.PercentDecimalSeparator, info.PercentGroupSeparator, info, info.PercentSymbol);
            return;
        }
        default:
            ThrowBadFormat();
    }
}

// Moves past a quoted literal or an escaped character whose first character `ch` was just read;
// false for any other character.
bool SkipLiteral(std::string_view format, std::size_t& src, char ch) {
    if (ch == '\'' || ch == '"') {
        // A literal that is never closed runs to the end of the format.
        while (src < format.size() && format[src++] != ch) {
        }
        return true;
    }
    if (ch == '\\') {
        if (src < format.size()) ++src;
        return true;
    }
    return false;
}

// Finds the start of section `section` (0 positive, 1 negative, 2 zero); 0 when it is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        // A ';' inside quotes or after a backslash is text and must not count as a section break.
        if (SkipLiteral(format, src, ch)) continue;
        switch (ch) {
            case ';':
                if (--section != 0) break;
                // In "0;(0);-" section 1 starts at index 2 and section 2 at index 6. In "0;;-"
                // section 1 is empty, so the result is 0 and negative numbers use the first
                // section.
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
    return 0;
}

constexpr std::string_view kPerMille = "\u2030";

// Appends the custom-format rendering of `number`.
void FormatCustom(std::string& out, NumberBuffer& number, std::string_view format,
                  const NumberFormatInfo& info) {
    // Looks ahead in the format; past the end it gives a 0 character, which matches no format
    // character, so the tests below need no bounds checks.
    const auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    // Digits[0] is 0 for a zero value, which takes the third section before its sign is looked at.
    std::size_t section = FindSection(format, number.Digits[0] == 0 ? 2 : number.Negative ? 1 : 0);

    int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust, thousandPos, thousandCount;
    bool thousandSeps, scientific;
    // First pass: measures the section without writing anything. It runs a second time only when
    // rounding turned the number into zero and zero has another section; the digits are then gone,
    // so the second run always ends in the break.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scaleAdjust = 0;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scientific = false;
        std::size_t src = section;
        while (src < format.size()) {
            const char ch = format[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit holds the number of placeholders before the first '0', lastDigit
                    // the number up to and including the last one. The start value of firstDigit
                    // means that no '0' was seen.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the decimal point. Commas
                    // at the same position are counted together; one at a later position proves
                    // that the earlier ones stood between digits and so ask for grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                case '\\':
                    SkipLiteral(format, src, ch);
                    break;
                case 'E':
                case 'e':
                    // An 'E' is an exponent only if a '0' follows, directly or after a sign;
                    // otherwise it is plain text. The zeros are skipped here so that they don't
                    // count as digit placeholders.
                    if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
                        while (at(++src) == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    // The per mille sign takes several bytes in UTF-8. Its first byte has been
                    // read already, hence src - 1 for the comparison and size - 1 for the skip.
                    if (format.substr(src - 1, kPerMille.size()) == kPerMille) {
                        scaleAdjust += 3;
                        src += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the decimal point each divide by 1000 instead of grouping: "0,,"
            // prints 1234567890 as "1235". In "#,##0" the comma stands after one placeholder of
            // four, so it asks for separators.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (number.Digits[0] != 0) {
            number.Scale += scaleAdjust;
            // Digits to keep. With an exponent these are as many as there are placeholders;
            // otherwise the integer digits plus the decimal placeholders: 3.14159 with "0.00"
            // keeps 1 + 3 - 1 = 3 digits, "314".
            const int pos = scientific ? digitCount : number.Scale + digitCount - decimalPos;
            RoundNumber(number, pos);
            if (number.Digits[0] == 0) {
                // A number that rounds to zero is shown like a zero. -0.001 with "0.0;(0.0)" has
                // no third section, so it goes back to the first and prints "0.0" without
                // brackets.
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.Negative = false;
            number.Scale = 0;
        }
        break;
    }

    // Both are now measured from the decimal point: firstDigit is how many integer digits must
    // appear, lastDigit minus the number of decimals that must appear. "#,##0.00" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific) {
        // With an exponent the digits fill the placeholders from the left, so there are neither
        // missing nor surplus integer digits.
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos counts down the integer positions and reaches 0 at the decimal point. adjust
        // compares number and placeholders: with "#,##0", 1234567 has 3 digits too many (adjust
        // 3), while 12 leaves 2 placeholders without a digit (adjust -2).
        digPos = number.Scale > decimalPos ? number.Scale : decimalPos;
        adjust = number.Scale - decimalPos;
    }

    // Positions (counted in integer digits from the decimal point) after which a group
    // separator goes, from the highest down.
    std::vector<int> separatorPositions;
    if (thousandSeps && !info.NumberGroupSeparator.empty() && !info.NumberGroupSizes.empty()) {
        const std::vector<int>& sizes = info.NumberGroupSizes;
        std::size_t sizeIndex = 0;
        int total = sizes[0];
        int groupSize = total;
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Forced zeros are grouped as well, so the larger of the two counts decides.
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        // For 1234567 and sizes {3} this stores 3 and 6. A size of 0 ends the loop, as nothing is
        // grouped beyond it.
        while (numDigits > total && groupSize != 0) {
            separatorPositions.push_back(total);
            if (sizeIndex < sizes.size() - 1) groupSize = sizes[++sizeIndex];
            total += groupSize;
        }
    }
    int separatorIndex = static_cast<int>(separatorPositions.size()) - 1;
    // Must be called after a digit is written and before digPos is lowered. With positions 3 and
    // 6, separators follow the digits at digPos 7 and 4: "1,234,567".
    const auto groupSeparatorAfter = [&]() {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorPositions[separatorIndex] + 1) {
            out += info.NumberGroupSeparator;
            --separatorIndex;
        }
    };

    // Only the first section gets the sign automatically; a separate negative section has to show
    // it by its own text.
    if (number.Negative && section == 0) out += info.NegativeSign;

    bool decimalWritten = false;
    const char* cur = number.Digits;
    std::size_t src = section;
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == ';') break;
        // Digits for which the format has no placeholder are all written at the first placeholder,
        // so none is lost. The '.' is included because a format such as ".00" has no integer
        // placeholder at all.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += *cur != 0 ? *cur++ : '0';
                groupSeparatorAfter();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                if (adjust < 0) {
                    ++adjust;
                    // The number has no digit this high. A '0' is written only from the first '0'
                    // placeholder on: 42 gives "00042" with "00000" but "42" with "#####".
                    ch = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits are used up, zeros go on up to the last '0' placeholder: 1.5
                    // with "0.00##" gives "1.50".
                    ch = *cur != 0 ? *cur++ : digPos > lastDigit ? '0' : '\0';
                }
                if (ch != 0) {
                    out += ch;
                    groupSeparatorAfter();
                }
                // Lowered even when nothing was written, since the placeholder has used up its
                // position.
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The separator is left out when no decimal would follow: 5 gives "5" with "0.##"
                // but "5.00" with "0.00".
                if (lastDigit < 0 || (decimalPos < digitCount && *cur != 0)) {
                    out += info.NumberDecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                out += info.PercentSymbol;
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int zeros = 0;
                if (scientific) {
                    if (at(src) == '0') {
                        ++zeros;
                    } else if (at(src) == '+' && at(src + 1) == '0') {
                        positiveSign = true;
                    } else if (at(src) == '-' && at(src + 1) == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (at(++src) == '0') ++zeros;
                    if (zeros > 10) zeros = 10;
                    // The decimalPos digits before the separator are already shown. 12345 with
                    // "0.00E+00" has Scale 5 and decimalPos 1, so the exponent is 4 and the text
                    // "1.23E+04".
                    const int exponent = number.Digits[0] == 0 ? 0 : number.Scale - decimalPos;
                    FormatExponent(out, info, exponent, ch, zeros, positiveSign);
                    // The exponent is written once; a later 'E' is copied as text.
                    scientific = false;
                } else {
                    out += ch;
                    // A sign and zeros after such an 'E' are copied with it, so that the zeros are
                    // not taken for digit placeholders.
                    if (at(src) == '+' || at(src) == '-') out += format[src++];
                    while (at(src) == '0') out += format[src++];
                }
                break;
            }
            default:
                if (format.substr(src - 1, kPerMille.size()) == kPerMille) {
                    out += info.PerMilleSymbol;
                    src += kPerMille.size() - 1;
                } else {
                    out += ch;
                }
                break;
        }
    }
}

// D, X and G without precision are written straight from the magnitude; the other formats go
// through a NumberBuffer. `bits` is the width of the caller's type and matters only for X.
void FormatInteger(std::string& out, std::uint64_t magnitude, bool negative, int bits,
                   std::string_view format, const NumberFormatInfo& info) {
    int precision;
    const char letter = ParseStandard(format, precision);
    const char upper = Upper(letter);
    if (upper == 'D' || (upper == 'G' && precision < 1)) {
        if (negative) out += info.NegativeSign;
        AppendUnsigned(out, magnitude, precision);
        return;
    }
    if (upper == 'X') {
        // X shows a negative number in two's complement, at the width of its type: for -1 the
        // 64-bit result is cut to "FFFFFFFF" when bits is 32.
        std::uint64_t bitsValue = negative ? 0 - magnitude : magnitude;
        if (bits == 32) bitsValue &= 0xFFFFFFFFull;
        const char* hex = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
        // Sixteen hex digits are the most that 64 bits can need.
        char reversed[16];
        int n = 0;
        do {
            reversed[n++] = hex[bitsValue & 15];
            bitsValue >>= 4;
        } while (bitsValue != 0);
        for (int i = n; i < precision; ++i) out += '0';
        while (n > 0) out += reversed[--n];
        return;
    }
    if (upper == 'R') ThrowBadFormat();
    NumberBuffer number;
    number.SetUnsigned(magnitude);
    number.Negative = negative && magnitude != 0;
    number.NumberKind = NumberBuffer::Kind::Integer;
    if (letter != 0) {
        FormatStandard(out, number, letter, precision, info, number.Count);
    } else {
        FormatCustom(out, number, format, info);
    }
}

// Returns true when it has written the text for NaN or an infinity, which have no digits for a
// NumberBuffer.
bool AppendNonFinite(std::string& out, double value, const NumberFormatInfo& info) {
    if (std::isnan(value)) {
        out += info.NaNSymbol;
        return true;
    }
    if (std::isinf(value)) {
        out += value > 0 ? info.PositiveInfinitySymbol : info.NegativeInfinitySymbol;
        return true;
    }
    return false;
}

void FormatFloating(std::string& out, double value, bool isFloat, std::string_view format,
                    const NumberFormatInfo& info) {
    // Comes before the format is parsed, so NaN and the infinities give their symbol even with a
    // format that would otherwise throw.
    if (AppendNonFinite(out, value, info)) return;
    int precision;
    const char letter = ParseStandard(format, precision);
    const char upper = Upper(letter);
    const int baseDigits = isFloat ? kFloatDigits : kDoubleDigits;
    const int extendedDigits = isFloat ? 9 : 17;
    NumberBuffer number;
    if (upper == 'R') {
        if (isFloat) {
            number.SetShortest(static_cast<float>(value));
        } else {
            number.SetShortest(value);
        }
        // Gives FormatGeneral room for every digit, and never less than the usual limit, so a
        // short number does not switch to an exponent early: 1e14 as a double is written out, 1e15
        // becomes "1E+15".
        const int maxDigits = number.Count > baseDigits ? number.Count : baseDigits;
        if (number.Negative) out += info.NegativeSign;
        FormatGeneral(out, number, maxDigits, info, letter == 'r' ? 'e' : 'E', false);
        return;
    }
    if (upper == 'D' || upper == 'X') ThrowBadFormat();
    int digits = baseDigits;
    // E needs one digit more than its precision, the one before the separator, so E15 of a double
    // already exceeds 15 digits while G15 does not; hence >= here and > there. Other formats stay
    // at the base count and fill further decimals with zeros.
    if ((upper == 'E' && precision >= baseDigits) || (upper == 'G' && precision > baseDigits))
        digits = extendedDigits;
    if (isFloat) {
        number.SetFloat(static_cast<float>(value), digits);
    } else {
        number.SetDouble(value, digits);
    }
    if (letter != 0) {
        FormatStandard(out, number, letter, precision, info, baseDigits);
    } else {
        FormatCustom(out, number, format, info);
    }
}

}  // namespace

// Entry for callers that filled a NumberBuffer themselves. The buffer is changed by rounding and
// scaling, so it must be filled again before another call. D, X and R are refused, and G without
// precision rounds to 15 digits.
void formatting_detail::FormatNumberBuffer(std::string& out, NumberBuffer& number, std::string_view format,
                                           const NumberFormatInfo& info) {
    int precision;
    const char letter = ParseStandard(format, precision);
    const char upper = Upper(letter);
    if (upper == 'D' || upper == 'X' || upper == 'R') ThrowBadFormat();
    if (letter != 0) {
        FormatStandard(out, number, letter, precision, info, kDoubleDigits);
    } else {
        FormatCustom(out, number, format, info);
    }
}

void NumberFormatter::Append(std::string& out, std::int32_t value, std::string_view format,
                             const NumberFormatInfo& info) {
    // Widened to 64 bits and negated as unsigned, because the smallest int32 has no positive
    // counterpart in its own type.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                     : static_cast<std::uint64_t>(value);
    FormatInteger(out, magnitude, value < 0, 32, format, info);
}

void NumberFormatter::Append(std::string& out, std::uint32_t value, std::string_view format,
                             const NumberFormatInfo& info) {
    FormatInteger(out, value, false, 32, format, info);
}

void NumberFormatter::Append(std::string& out, std::int64_t value, std::string_view format,
                             const NumberFormatInfo& info) {
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude, two to
    // the power 63, does not fit the signed type.
    const auto magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    FormatInteger(out, magnitude, value < 0, 64, format, info);
}

void NumberFormatter::Append(std::string& out, std::uint64_t value, std::string_view format,
                             const NumberFormatInfo& info) {
    FormatInteger(out, value, false, 64, format, info);
}

void NumberFormatter::Append(std::string& out, float value, std::string_view format,
                             const NumberFormatInfo& info) {
    // Every float is exactly representable as a double, so nothing is lost on the way and
    // FormatFloating can cast it back; the flag selects the digit counts of a float.
    FormatFloating(out, value, true, format, info);
}

void NumberFormatter::Append(std::string& out, double value, std::string_view format,
                             const NumberFormatInfo& info) {
    FormatFloating(out, value, false, format, info);
}

void NumberFormatter::Append(std::string& out, const Decimal& value, std::string_view format,
                             const NumberFormatInfo& info) {
    int precision;
    const char letter = ParseStandard(format, precision);
    const char upper = Upper(letter);
    if (upper == 'D' || upper == 'X' || upper == 'R') ThrowBadFormat();
    NumberBuffer number;
    number.NumberKind = NumberBuffer::Kind::Decimal;
    number.SetUnsigned128(value.Mantissa());
    // Count is known only once the mantissa is loaded. 12.50 has mantissa 1250 and two decimals: 4
    // - 2 gives Scale 2, and the last zero stays among the digits.
    number.Scale = number.Count - value.Scale();
    number.Negative = value.IsNegative() && !value.IsZero();
    if (letter != 0) {
        if (upper == 'G' && precision < 1 && number.Count == 0) {
            // A zero keeps its decimals ("0.00") and never shows a sign.
            number.Negative = false;
        }
        // A general digit count of 0 makes G without precision print the digits unrounded, so
        // 12.50 gives "12.50".
        FormatStandard(out, number, letter, precision, info, 0);
    } else {
        FormatCustom(out, number, format, info);
    }
}

}  // namespace game
