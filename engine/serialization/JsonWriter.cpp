#include "engine/serialization/JsonWriter.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// 0: copied as is; 1: needs an escape; 2: the first byte of a multi-byte UTF-8 sequence (or an
// invalid byte), checked before it is copied.
constexpr std::array<std::uint8_t, 256> MakeJsonByteClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 0x20; ++c) classes[c] = 1;
    classes['"'] = 1;
    classes['\\'] = 1;
    for (int c = 0x80; c < 0x100; ++c) classes[c] = 2;
    return classes;
}
constexpr auto JsonByteClasses = MakeJsonByteClasses();

// The length of the valid UTF-8 sequence at `p`, or 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF are invalid).
std::size_t ValidUtf8Length(const unsigned char* p, const unsigned char* end) {
    unsigned char b0 = p[0];
    auto continuation = [&](std::size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF) return continuation(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (b0 == 0xE0 && p[1] < 0xA0) return 0;
        if (b0 == 0xED && p[1] >= 0xA0) return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (b0 == 0xF0 && p[1] < 0x90) return 0;
        if (b0 == 0xF4 && p[1] >= 0x90) return 0;
        return 4;
    }
    return 0;
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    out.push_back('"');
    while (p < end) {
        const auto* run = p;
        while (p < end && JsonByteClasses[*p] == 0) ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;
        unsigned char c = *p;
        if (JsonByteClasses[c] == 1) {
            switch (c) {
                case '"':
                    out.append("\\\"");
                    break;
                case '\\':
                    out.append("\\\\");
                    break;
                case '\n':
                    out.append("\\n");
                    break;
                case '\r':
                    out.append("\\r");
                    break;
                case '\t':
                    out.append("\\t");
                    break;
                case '\b':
                    out.append("\\b");
                    break;
                case '\f':
                    out.append("\\f");
                    break;
                default:
                    out.append("\\u00");
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0xF]);
                    break;
            }
            ++p;
        } else if (std::size_t length = ValidUtf8Length(p, end); length != 0) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        } else {
            out.append("\xEF\xBF\xBD");  // U+FFFD for each byte that starts no valid sequence
            ++p;
        }
    }
    out.push_back('"');
}

// Real numbers keep a fraction or an exponent so that their text reads as a real number again:
// 1.0 stays "1.0" and -0.0 stays "-0.0" instead of becoming the integers 1 and 0.
void AppendRealText(std::string& out, const char* begin, const char* end) {
    out.append(begin, end);
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.' || *p == 'e' || *p == 'E') return;
    }
    out.append(".0");
}

[[noreturn]] void ThrowNotFinite(double value) {
    if (std::isnan(value)) throw JsonWriteException("NaN cannot be written as JSON");
    throw JsonWriteException(std::string(value > 0 ? "infinity" : "-infinity") +
                             " cannot be written as JSON");
}

}  // namespace

JsonWriter::JsonWriter(const JsonWriteOptions& options)
    : _options(options), _context(options.context ? options.context : &SerializationContext::Empty()) {}

void JsonWriter::NewLine() {
    _out.push_back('\n');
    _out.append(static_cast<std::size_t>(_depth * _options.indent), ' ');
}

void JsonWriter::BeforeValue() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_depth == 0) return;
    if (!_first) _out.push_back(',');
    _first = false;
    if (_options.indent > 0) NewLine();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    _out.push_back(bracket);
    ++_depth;
    _first = true;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    if (!_first && _options.indent > 0) NewLine();
    _out.push_back(bracket);
    _first = false;
}

void JsonWriter::BeginObject() {
    Open('{');
}
void JsonWriter::EndObject() {
    Close('}');
}
void JsonWriter::BeginArray() {
    Open('[');
}
void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendEscaped(_out, key);
    if (_options.indent > 0) {
        _out.append(": ");
    } else {
        _out.push_back(':');
    }
    _afterKey = true;
}

void JsonWriter::WriteNull() {
    BeforeValue();
    _out.append("null");
}

void JsonWriter::WriteBool(bool value) {
    BeforeValue();
    _out.append(value ? "true" : "false");
}

void JsonWriter::WriteInt(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _out.append(buffer, result.ptr);
}

void JsonWriter::WriteUInt(std::uint64_t value) {
    BeforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _out.append(buffer, result.ptr);
}

void JsonWriter::WriteDouble(double value) {
    if (!std::isfinite(value)) ThrowNotFinite(value);
    BeforeValue();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendRealText(_out, buffer, result.ptr);
}

void JsonWriter::WriteFloat(float value) {
    if (!std::isfinite(value)) ThrowNotFinite(value);
    BeforeValue();
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AppendRealText(_out, buffer, result.ptr);
}

void JsonWriter::WriteString(std::string_view value) {
    BeforeValue();
    AppendEscaped(_out, value);
}

std::string JsonWriter::Take() {
    std::string text = std::move(_out);
    Clear();
    return text;
}

void JsonWriter::UseBuffer(std::string buffer) {
    _out = std::move(buffer);
    Clear();
}

void JsonWriter::Clear() {
    _out.clear();
    _depth = 0;
    _first = true;
    _afterKey = false;
}

void JsonWriter::ThrowUnregisteredSubtype(const std::type_info& type, const std::string& base) {
    throw JsonWriteException("the run-time type " + serialization::DemangledTypeName(type) +
                             " is not a registered subtype of " + base);
}

}  // namespace engine
