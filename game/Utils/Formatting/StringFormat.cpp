/*
 * Expands a composite text in a single left-to-right pass, copying literal characters to the
 * output and replacing each braced item with its argument's text. AppendFormat parses an item
 * completely, then hands the chosen argument and the item's format to FormatArg::AppendTo, which
 * dispatches on the kind recorded at construction. Numbers go on to NumberFormatter, and objects
 * to the function stored with them. Everything is appended to the caller's string, so text written
 * before a malformed item is still there when the exception leaves.
 */
#include "game/Utils/Formatting/StringFormat.h"

#include "engine/core/Exceptions.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {

namespace {

[[noreturn]] void ThrowBadComposite() {
    throw engine::FormatException("Input string was not in a correct format.");
}

[[noreturn]] void ThrowBadIndex() {
    throw engine::FormatException(
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
        "list.");
}

// Characters of a UTF-8 text (continuation bytes are not counted).
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // In UTF-8 a continuation byte has the top bits 10. The two bytes C3 A9 of "é" mask to C0
        // and 80, so only the first counts and the result is 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Both limits are tested after every digit, which also keeps the int arithmetic from overflowing:
// the largest accepted value is 999999, and one more digit gives at most 9999999 before the throw.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format, const NumberFormatInfo& info) const {
    switch (_kind) {
        case Kind::None:
            return;
        case Kind::Bool:
            out += _integer != 0 ? "True" : "False";
            return;
        case Kind::Char:
            out += static_cast<char>(_integer);
            return;
        case Kind::Int32:
            // The cast loses nothing, since this kind is set only by constructors taking 32 bits
            // or fewer.
            NumberFormatter::Append(out, static_cast<std::int32_t>(_integer), format, info);
            return;
        case Kind::Int64:
            NumberFormatter::Append(out, _integer, format, info);
            return;
        case Kind::UInt32:
            NumberFormatter::Append(out, static_cast<std::uint32_t>(_unsigned), format, info);
            return;
        case Kind::UInt64:
            NumberFormatter::Append(out, _unsigned, format, info);
            return;
        case Kind::Float:
            NumberFormatter::Append(out, _float, format, info);
            return;
        case Kind::Double:
            NumberFormatter::Append(out, _double, format, info);
            return;
        case Kind::Decimal:
            NumberFormatter::Append(out, *static_cast<const Decimal*>(_object), format, info);
            return;
        case Kind::Text:
            out += _text;
            return;
        case Kind::Object:
            // The culture is not passed on here; an object's ToString receives the format alone.
            _append(_object, out, format);
            return;
    }
}

void StringFormat::AppendFormat(std::string& out, const NumberFormatInfo& info, std::string_view composite,
                                std::span<const FormatArg> args) {
    const std::size_t length = composite.size();
    std::size_t pos = 0;
    while (pos < length) {
        const char ch = composite[pos++];
        if (ch == '}') {
            if (pos < length && composite[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            ThrowBadComposite();
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (pos < length && composite[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }
        // {index[,alignment][:format]}
        if (pos >= length || composite[pos] < '0' || composite[pos] > '9') ThrowBadComposite();
        int index = 0;
        while (pos < length && composite[pos] >= '0' && composite[pos] <= '9') {
            index = index * 10 + (composite[pos++] - '0');
            if (index >= kMaxIndex) ThrowBadComposite();
        }
        while (pos < length && composite[pos] == ' ') ++pos;
        // Zero means no alignment, so "{0,0}" prints the same as "{0}".
        int width = 0;
        bool leftJustify = false;
        if (pos < length && composite[pos] == ',') {
            ++pos;
            while (pos < length && composite[pos] == ' ') ++pos;
            if (pos < length && composite[pos] == '-') {
                leftJustify = true;
                ++pos;
            }
            if (pos >= length || composite[pos] < '0' || composite[pos] > '9') ThrowBadComposite();
            while (pos < length && composite[pos] >= '0' && composite[pos] <= '9') {
                width = width * 10 + (composite[pos++] - '0');
                if (width >= kMaxWidth) ThrowBadComposite();
            }
        }
        while (pos < length && composite[pos] == ' ') ++pos;
        std::string_view itemFormat;
        if (pos < length && composite[pos] == ':') {
            // The format runs to the first closing brace, so it cannot contain braces, not even
            // doubled ones. "{0:}" yields an empty format.
            const std::size_t start = ++pos;
            while (pos < length && composite[pos] != '}') {
                if (composite[pos] == '{') ThrowBadComposite();
                ++pos;
            }
            itemFormat = composite.substr(start, pos - start);
        }
        if (pos >= length || composite[pos] != '}') ThrowBadComposite();
        ++pos;
        // Checked only once the item has parsed, so a malformed item reports its syntax even if
        // its index is also out of range.
        if (static_cast<std::size_t>(index) >= args.size()) ThrowBadIndex();

        if (width == 0) {
            args[static_cast<std::size_t>(index)].AppendTo(out, itemFormat, info);
            continue;
        }
        // An offset stays valid when appending reallocates the string. For "{0,6:F2}" with
        // 3.14159, "3.14" is written here, 4 characters are counted, and 2 blanks are inserted
        // before it.
        const std::size_t itemStart = out.size();
        args[static_cast<std::size_t>(index)].AppendTo(out, itemFormat, info);
        const std::size_t written = CharacterCount(std::string_view(out).substr(itemStart));
        // Longer text is kept whole, and the test also keeps the unsigned subtraction from
        // wrapping.
        if (written < static_cast<std::size_t>(width)) {
            const std::size_t padding = static_cast<std::size_t>(width) - written;
            if (leftJustify) {
                out.append(padding, ' ');
            } else {
                out.insert(itemStart, padding, ' ');
            }
        }
    }
}

// An absent value gives an empty string.
std::string StringFormat::ToText(const FormatArg& value) {
    std::string out;
    value.AppendTo(out, {}, NumberFormatInfo::Current());
    return out;
}

}  // namespace game
