/*
 * Supplies the digest behind redacted identifiers, the JSON quoting of strings and the number
 * format of floats, which the header's templates call while they walk a record's fields.
 */
#include "game/Core/VantorServerShared/Serialization/RecordLogText.h"

#include <cstdio>

namespace game {

std::string RecordLogText::ShortHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the
        // hash.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ULL;
    }
    char digits[17];
    std::snprintf(digits, sizeof(digits), "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

void RecordLogText::AppendText(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Compared as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control
                // characters and pass through unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void RecordLogText::Append(std::string& out, float value) {
    char text[32];
    // Nine significant digits are enough to read the same float back: 0.1f prints as 0.100000001.
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    out += text;
}

}  // namespace game
