#include "engine/serialization/JsonTapeParsers.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::detail {

namespace {

// Appends the nodes of a tape in document order; both parsers build through it.
class TapeAppender {
public:
    explicit TapeAppender(JsonTape& tape) : _tape(tape) { _open.reserve(32); }

    JsonNode& Push(JsonType type) {
        JsonNode& node = _tape.nodes.emplace_back();
        node.type = type;
        if (_open.empty()) {
            node.parent = JsonTape::NoParent;
        } else {
            node.parent = _open.back();
            JsonNode& parent = _tape.nodes[_open.back()];
            if (parent.type == JsonType::Array) ++parent.count;
        }
        node.end = static_cast<std::uint32_t>(_tape.nodes.size());
        return node;
    }
    // A member's name: a string node counted by its object.
    JsonNode& PushKey() {
        ++_tape.nodes[_open.back()].count;
        JsonNode& node = _tape.nodes.emplace_back();
        node.type = JsonType::String;
        node.parent = _open.back();
        node.end = static_cast<std::uint32_t>(_tape.nodes.size());
        return node;
    }
    bool Open(JsonType type) {
        if (_open.size() >= JsonDocument::MaxDepth) return false;
        Push(type);
        _open.push_back(static_cast<std::uint32_t>(_tape.nodes.size() - 1));
        return true;
    }
    void Close() {
        _tape.nodes[_open.back()].end = static_cast<std::uint32_t>(_tape.nodes.size());
        _open.pop_back();
    }
    bool InContainer() const { return !_open.empty(); }
    bool InObject() const { return _tape.nodes[_open.back()].type == JsonType::Object; }
    std::size_t Depth() const { return _open.size(); }

    void StoreText(JsonNode& node, const char* text, std::size_t length) {
        node.textOffset = static_cast<std::uint32_t>(_tape.text.size());
        node.textLength = static_cast<std::uint32_t>(length);
        _tape.text.append(text, length);
    }
    // Text added piece by piece after BeginText.
    void BeginText(JsonNode& node) { node.textOffset = static_cast<std::uint32_t>(_tape.text.size()); }
    void AppendText(const char* text, std::size_t length) { _tape.text.append(text, length); }
    void AppendText(char c) { _tape.text.push_back(c); }
    void EndText(JsonNode& node) {
        node.textLength = static_cast<std::uint32_t>(_tape.text.size() - node.textOffset);
    }

    void SetUnsigned(JsonNode& node, std::uint64_t value) {
        // Values that fit a signed 64-bit integer are kept signed, whatever the parser reported.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            node.signedValue = static_cast<std::int64_t>(value);
        } else {
            node.numberKind = JsonNumberKind::Unsigned;
            node.unsignedValue = value;
        }
    }

private:
    JsonTape& _tape;
    std::vector<std::uint32_t> _open;
};

// Builds the tape from the library parser's events.
class TapeBuilder {
public:
    using json = nlohmann::json;

    explicit TapeBuilder(JsonTape& tape) : _out(tape) {}

    bool null() {
        _out.Push(JsonType::Null);
        return true;
    }
    bool boolean(bool value) {
        _out.Push(JsonType::Boolean).boolean = value;
        return true;
    }
    bool number_integer(json::number_integer_t value) {
        _out.Push(JsonType::Number).signedValue = value;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t value) {
        _out.SetUnsigned(_out.Push(JsonType::Number), value);
        return true;
    }
    bool number_float(json::number_float_t value, const std::string& text) {
        JsonNode& node = _out.Push(JsonType::Number);
        node.numberKind = JsonNumberKind::Real;
        node.realValue = value;
        _out.StoreText(node, text.data(), text.size());
        return true;
    }
    bool string(std::string& value) {
        _out.StoreText(_out.Push(JsonType::String), value.data(), value.size());
        return true;
    }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(JsonType::Object); }
    bool key(std::string& name) {
        _out.StoreText(_out.PushKey(), name.data(), name.size());
        return true;
    }
    bool end_object() {
        _out.Close();
        return true;
    }
    bool start_array(std::size_t) { return Open(JsonType::Array); }
    bool end_array() {
        _out.Close();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // The library's message reads "[json.exception.parse_error.101] parse error at line 1, ...".
        std::string_view message = error.what();
        if (auto bracket = message.find("] ");
            message.starts_with('[') && bracket != std::string_view::npos) {
            message.remove_prefix(bracket + 2);
        }
        _error = std::string(message);
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    bool Open(JsonType type) {
        if (_out.Open(type)) return true;
        _error = "nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels";
        return false;
    }

    TapeAppender _out;
    std::string _error;
};

// Bytes that stand for themselves inside a string: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

// Reads the text straight into the tape: one pass, no token buffer, strings without escapes copied
// whole. Accepts exactly what the library accepts, less the forms left to it.
class DirectParser {
public:
    DirectParser(std::string_view text, JsonTape& tape)
        : _out(tape), _begin(text.data()), _p(text.data()), _end(text.data() + text.size()) {}

    bool Parse() {
        SkipSpace();
        for (;;) {
            const Read read = Value();
            if (read == Read::Failed) return false;
            if (read == Read::Opened) continue;
            // After a value: the next member or element, or the end of containers.
            for (;;) {
                SkipSpace();
                if (!_out.InContainer()) return _p == _end;
                if (_p == _end) return false;
                const bool inObject = _out.InObject();
                const char c = *_p++;
                if (c == ',') {
                    SkipSpace();
                    if (inObject && !MemberName()) return false;
                    break;
                }
                if (c != (inObject ? '}' : ']')) return false;
                _out.Close();
            }
        }
    }

private:
    // Opened: a container was opened and its first value comes next.
    enum class Read { Failed, Done, Opened };

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (_p != _end && IsSpace(*_p)) ++_p;
    }

    Read Value() {
        if (_p == _end) return Read::Failed;
        switch (*_p) {
            case '{':
                ++_p;
                if (!_out.Open(JsonType::Object)) return Read::Failed;
                SkipSpace();
                if (_p != _end && *_p == '}') {
                    ++_p;
                    _out.Close();
                    return Read::Done;
                }
                return MemberName() ? Read::Opened : Read::Failed;
            case '[':
                ++_p;
                if (!_out.Open(JsonType::Array)) return Read::Failed;
                SkipSpace();
                if (_p != _end && *_p == ']') {
                    ++_p;
                    _out.Close();
                    return Read::Done;
                }
                return Read::Opened;
            case '"': {
                ++_p;
                return String(_out.Push(JsonType::String)) ? Read::Done : Read::Failed;
            }
            case 't':
                if (!Literal("true")) return Read::Failed;
                _out.Push(JsonType::Boolean).boolean = true;
                return Read::Done;
            case 'f':
                if (!Literal("false")) return Read::Failed;
                _out.Push(JsonType::Boolean).boolean = false;
                return Read::Done;
            case 'n':
                if (!Literal("null")) return Read::Failed;
                _out.Push(JsonType::Null);
                return Read::Done;
            default:
                return Number() ? Read::Done : Read::Failed;
        }
    }

    // A member's name and its colon; the value comes next.
    bool MemberName() {
        if (_p == _end || *_p != '"') return false;
        ++_p;
        if (!String(_out.PushKey())) return false;
        SkipSpace();
        if (_p == _end || *_p != ':') return false;
        ++_p;
        SkipSpace();
        return true;
    }

    bool Literal(std::string_view word) {
        const std::size_t length = word.size();
        if (static_cast<std::size_t>(_end - _p) < length || std::memcmp(_p, word.data(), length) != 0)
            return false;
        _p += length;
        return true;
    }

    // The rest of a string after its opening quote, into `node`'s text: where it stands in the copy of
    // the document's text when it has no escapes, else unescaped after that copy.
    bool String(JsonNode& node) {
        const char* run = _p;
        bool escaped = false;
        for (;;) {
            // Plain characters need no work until a quote, an escape or a byte outside ASCII.
            while (_p != _end && kPlain[static_cast<unsigned char>(*_p)]) ++_p;
            if (_p == _end) return false;
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                if (escaped) {
                    _out.AppendText(run, static_cast<std::size_t>(_p - run));
                    _out.EndText(node);
                } else {
                    SetTextInPlace(node, run, _p);
                }
                ++_p;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!SkipUtf8()) return false;
                continue;
            }
            if (!escaped) {
                _out.BeginText(node);
                escaped = true;
            }
            _out.AppendText(run, static_cast<std::size_t>(_p - run));
            ++_p;
            if (!Escape()) return false;
            run = _p;
        }
    }

    // `node`'s text is [first, last) of the document's text, which the tape's text begins with.
    void SetTextInPlace(JsonNode& node, const char* first, const char* last) const {
        node.textOffset = static_cast<std::uint32_t>(first - _begin);
        node.textLength = static_cast<std::uint32_t>(last - first);
    }

    // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, nothing
    // past U+10FFFF).
    bool SkipUtf8() {
        const auto* p = reinterpret_cast<const unsigned char*>(_p);
        const auto left = static_cast<std::size_t>(_end - _p);
        auto follows = [&](std::size_t i, unsigned char low, unsigned char high) {
            return i < left && p[i] >= low && p[i] <= high;
        };
        const unsigned char lead = p[0];
        std::size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = follows(1, 0x80, 0xBF) ? 2 : 0;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
            length = follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
            length = follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
        }
        if (length == 0) return false;
        _p += length;
        return true;
    }

    // An escape after its backslash.
    bool Escape() {
        if (_p == _end) return false;
        const char c = *_p++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                _out.AppendText(c);
                return true;
            case 'b':
                _out.AppendText('\b');
                return true;
            case 'f':
                _out.AppendText('\f');
                return true;
            case 'n':
                _out.AppendText('\n');
                return true;
            case 'r':
                _out.AppendText('\r');
                return true;
            case 't':
                _out.AppendText('\t');
                return true;
            case 'u':
                return Unicode();
            default:
                return false;
        }
    }

    bool Hex4(std::uint32_t& value) {
        if (_end - _p < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *_p++;
            std::uint32_t digit;
            if (c >= '0' && c <= '9') {
                digit = std::uint32_t(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = std::uint32_t(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = std::uint32_t(c - 'A' + 10);
            } else {
                return false;
            }
            value = value * 16 + digit;
        }
        return true;
    }

    // "\uXXXX" after its "\u", a surrogate pair as one code point, written as UTF-8.
    bool Unicode() {
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return false;
            _p += 2;
            std::uint32_t low = 0;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        char bytes[4];
        std::size_t length;
        if (code < 0x80) {
            bytes[0] = char(code);
            length = 1;
        } else if (code < 0x800) {
            bytes[0] = char(0xC0 | (code >> 6));
            bytes[1] = char(0x80 | (code & 0x3F));
            length = 2;
        } else if (code < 0x10000) {
            bytes[0] = char(0xE0 | (code >> 12));
            bytes[1] = char(0x80 | ((code >> 6) & 0x3F));
            bytes[2] = char(0x80 | (code & 0x3F));
            length = 3;
        } else {
            bytes[0] = char(0xF0 | (code >> 18));
            bytes[1] = char(0x80 | ((code >> 12) & 0x3F));
            bytes[2] = char(0x80 | ((code >> 6) & 0x3F));
            bytes[3] = char(0x80 | (code & 0x3F));
            length = 4;
        }
        _out.AppendText(bytes, length);
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: an integer when it has neither fraction nor
    // exponent and fits 64 bits, else a real number with its text.
    bool Number() {
        const char* start = _p;
        const bool negative = *_p == '-';
        if (negative) ++_p;
        if (_p == _end) return false;
        const char* digits = _p;
        if (*_p == '0') {
            ++_p;
        } else if (*_p >= '1' && *_p <= '9') {
            while (_p != _end && IsDigit(*_p)) ++_p;
        } else {
            return false;
        }
        const char* digitsEnd = _p;
        bool real = false;
        if (_p != _end && *_p == '.') {
            ++_p;
            if (_p == _end || !IsDigit(*_p)) return false;
            while (_p != _end && IsDigit(*_p)) ++_p;
            real = true;
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
            if (_p == _end || !IsDigit(*_p)) return false;
            while (_p != _end && IsDigit(*_p)) ++_p;
            real = true;
        }
        if (!real && Integer(negative, digits, digitsEnd)) return true;
        // Reals, and integers beyond 64 bits as the library reads them.
        double value = 0;
        const auto result = std::from_chars(start, _p, value);
        if (result.ec != std::errc() || result.ptr != _p) return false;
        JsonNode& node = _out.Push(JsonType::Number);
        node.numberKind = JsonNumberKind::Real;
        node.realValue = value;
        SetTextInPlace(node, start, _p);
        return true;
    }

    // The integer of the digits; false when it does not fit (a signed 64-bit integer when negative).
    bool Integer(bool negative, const char* digits, const char* end) {
        std::uint64_t magnitude = 0;
        for (const char* d = digits; d != end; ++d) {
            const auto digit = static_cast<std::uint64_t>(*d - '0');
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
        }
        constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
        if (negative && magnitude > kMinMagnitude) return false;
        JsonNode& node = _out.Push(JsonType::Number);
        if (!negative) {
            _out.SetUnsigned(node, magnitude);
        } else {
            node.signedValue = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                          : -static_cast<std::int64_t>(magnitude);
        }
        return true;
    }

    TapeAppender _out;
    const char* _begin;
    const char* _p;
    const char* _end;
};

}  // namespace

bool ParseTapeDirect(std::string_view text, JsonTape& tape) {
    // Strings without escapes and the text of real numbers are read where they stand in this copy;
    // the room after it takes the strings with escapes, unescaped, without growing for most texts.
    tape.text.reserve(text.size() + text.size() / 4 + 16);
    tape.text.assign(text.data(), text.size());
    return DirectParser(text, tape).Parse();
}

bool ParseTapeWithLibrary(std::string_view text, JsonTape& tape, std::string& error) {
    TapeBuilder builder(tape);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return true;
    error = builder.Error();
    return false;
}

bool SameTape(const JsonTape& a, const JsonTape& b) {
    if (a.nodes.size() != b.nodes.size()) return false;
    auto text = [](const JsonTape& tape, const JsonNode& node) {
        return std::string_view(tape.text).substr(node.textOffset, node.textLength);
    };
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        const JsonNode& x = a.nodes[i];
        const JsonNode& y = b.nodes[i];
        if (x.type != y.type || x.numberKind != y.numberKind || x.parent != y.parent || x.end != y.end ||
            x.count != y.count || text(a, x) != text(b, y)) {
            return false;
        }
        if (x.type == JsonType::Boolean && x.boolean != y.boolean) return false;
        if (x.type == JsonType::Number &&
            std::memcmp(&x.unsignedValue, &y.unsignedValue, sizeof x.unsignedValue) != 0)
            return false;
    }
    return true;
}

}  // namespace engine::detail
