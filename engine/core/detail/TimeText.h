#pragma once

// Text helpers shared by the DateTime and TimeSpan formatters and parsers. Private to engine/core.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"

namespace engine::detail {

// Appends `value` in decimal with at least `minDigits` digits (zero-padded).
inline void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
    char buffer[24];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i) out.push_back('0');
    while (n > 0) out.push_back(buffer[--n]);
}

// Appends the first `digits` digits (1..7) of a 7-digit tick fraction. With `trimZeros`, trailing zeros
// are dropped (possibly all of them).
inline void AppendFraction(std::string& out, std::int64_t fractionTicks, int digits, bool trimZeros) {
    std::int64_t value = fractionTicks;
    for (int i = digits; i < 7; ++i) value /= 10;
    int shown = digits;
    if (trimZeros) {
        while (shown > 0 && value % 10 == 0) {
            value /= 10;
            --shown;
        }
        if (shown == 0) return;
    }
    AppendPadded(out, static_cast<std::uint64_t>(value), shown);
}

// The number of times format[pos] repeats from pos on.
inline int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Reads the literal quoted by format[pos] (' or "), with \-escapes inside, into `out`; returns the
// number of characters consumed, closing quote included. Throws FormatException when unterminated.
inline std::size_t AppendQuoted(std::string_view format, std::size_t pos, std::string& out) {
    const char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\') {
            if (++i >= format.size()) break;
        }
        out.push_back(format[i++]);
    }
    if (i >= format.size()) {
        throw FormatException("Input string was not in a correct format: unterminated quote in format '" +
                              std::string(format) + "'");
    }
    return i + 1 - pos;
}

[[noreturn]] inline void ThrowBadFormat(std::string_view format) {
    throw FormatException("Input string was not in a correct format: '" + std::string(format) + "'");
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace engine::detail
