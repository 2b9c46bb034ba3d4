#include "engine/serialization/JsonTapeParsers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::detail {

namespace {

// A non-negative integer into `node`: values that fit a signed 64-bit integer are kept signed,
// whatever the parser reported.
void SetUnsigned(JsonNode& node, std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        node.signedValue = static_cast<std::int64_t>(value);
    } else {
        node.numberKind = JsonNumberKind::Unsigned;
        node.unsignedValue = value;
    }
}

// Appends the nodes of a tape in document order, for the library's parser.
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
    void StoreText(JsonNode& node, const char* text, std::size_t length) {
        node.textOffset = static_cast<std::uint32_t>(_tape.text.size());
        node.textLength = static_cast<std::uint32_t>(length);
        _tape.text.append(text, length);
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
        SetUnsigned(_out.Push(JsonType::Number), value);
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

// Sixteen bytes as one vector (a vector extension of GCC and clang: SSE2 on x86-64, NEON on ARM64).
using ByteLanes = signed char __attribute__((vector_size(16)));

// The first byte from `p` on that does not stand for itself inside a string; `end` is where the text
// ends, on its terminating NUL. Sixteen bytes at a time while they can be read at once: as signed
// bytes, control characters and bytes outside ASCII are all below 0x20.
inline const char* SkipPlain(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 16) {
            ByteLanes bytes;
            std::memcpy(&bytes, p, sizeof bytes);
            const ByteLanes special = (bytes < 0x20) | (bytes == '"') | (bytes == '\\');
            std::uint64_t halves[2];
            std::memcpy(halves, &special, sizeof halves);
            if (halves[0] != 0) return p + std::countr_zero(halves[0]) / 8;
            if (halves[1] != 0) return p + 8 + std::countr_zero(halves[1]) / 8;
            p += 16;
        }
    }
    while (kPlain[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// Reads the text straight into the tape: one pass, no token buffer. It reads the copy of the
// document's text the tape begins with, where strings without escapes and the text of real numbers
// stay; strings with escapes are unescaped after it. Accepts exactly what the library accepts, less
// the forms left to it.
//
// The copy ends with the NUL of its string, which no token admits: a scan byte by byte stops there
// without testing for the end; only the reads of several bytes at once (words, literals, escapes,
// UTF-8 sequences) and the end of the top-level value compare with it.
class DirectParser {
public:
    // `tape` is empty but for its copy of the text; the room reserved for its nodes is used first.
    explicit DirectParser(JsonTape& tape)
        : _tape(tape),
          _nodes(tape.nodes),
          _begin(tape.text.data()),
          _p(_begin),
          _end(_begin + tape.text.size()) {
        _nodes.resize(_nodes.capacity());
    }

    bool Parse() {
        SkipSpace();
        for (;;) {
            const Read read = Value();
            if (read == Read::Failed) return false;
            if (read == Read::Opened) continue;
            // After a value: the next member or element, or the end of containers.
            for (;;) {
                SkipSpace();
                if (_depth == 0) {
                    if (_p != _end) return false;
                    _nodes.resize(_count);
                    _tape.text.append(_unescaped);
                    return true;
                }
                const char c = *_p++;
                if (c == ',') {
                    ++_top->count;
                    SkipSpace();
                    if (_top->object && !MemberName()) return false;
                    break;
                }
                if (c != (_top->object ? '}' : ']')) return false;
                Close();
            }
        }
    }

private:
    // Opened: a container was opened and its first value comes next.
    enum class Read { Failed, Done, Opened };

    // A container being read: its node, its members or elements so far, and its kind.
    struct Container {
        std::uint32_t node;
        std::uint32_t count;
        bool object;
    };

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    [[gnu::always_inline]] void SkipSpace() {
        // Saved text has no space between tokens: the first test is usually the last.
        while (static_cast<unsigned char>(*_p) <= ' ' && IsSpace(*_p)) ++_p;
    }

    // A new node of `type` in the open container; its text, value and (for containers) extent are
    // the caller's to set.
    [[gnu::always_inline]] JsonNode& Push(JsonType type) {
        if (_count == _nodes.size()) [[unlikely]]
            Grow();
        JsonNode& node = _nodes[_count];
        node.type = type;
        node.parent = _parent;
        node.end = ++_count;
        return node;
    }
    // The node list is sized ahead, in default nodes, and cut to the nodes read at the end.
    [[gnu::noinline]] void Grow() { _nodes.resize(std::max<std::size_t>(_nodes.size() * 2, 64)); }

    bool Open(bool object) {
        if (_depth >= JsonDocument::MaxDepth) return false;
        const std::uint32_t index = _count;
        Push(object ? JsonType::Object : JsonType::Array);
        _top = &_open[_depth++];
        *_top = {index, 0, object};
        _parent = index;
        return true;
    }
    void Close() {
        JsonNode& node = _nodes[_top->node];
        node.end = _count;
        node.count = _top->count;
        --_depth;
        _top = _depth == 0 ? nullptr : &_open[_depth - 1];
        _parent = _top ? _top->node : JsonTape::NoParent;
    }
    // Closes the container just opened when its closing bracket follows; else counts its first
    // member or element.
    bool CloseIfEmpty(char closer) {
        SkipSpace();
        if (*_p == closer) {
            ++_p;
            Close();
            return true;
        }
        _top->count = 1;
        return false;
    }

    [[gnu::always_inline]] Read Value() {
        switch (*_p) {
            case '"':
                ++_p;
                return String(Push(JsonType::String)) ? Read::Done : Read::Failed;
            case '{':
                ++_p;
                if (!Open(true)) return Read::Failed;
                if (CloseIfEmpty('}')) return Read::Done;
                return MemberName() ? Read::Opened : Read::Failed;
            case '[':
                ++_p;
                if (!Open(false)) return Read::Failed;
                return CloseIfEmpty(']') ? Read::Done : Read::Opened;
            case 't':
                if (!Literal("true")) return Read::Failed;
                Push(JsonType::Boolean).boolean = true;
                return Read::Done;
            case 'f':
                if (!Literal("false")) return Read::Failed;
                Push(JsonType::Boolean).boolean = false;
                return Read::Done;
            case 'n':
                if (!Literal("null")) return Read::Failed;
                Push(JsonType::Null);
                return Read::Done;
            default:
                return Number() ? Read::Done : Read::Failed;
        }
    }

    // A member's name and its colon; the value comes next.
    [[gnu::always_inline]] bool MemberName() {
        if (*_p != '"') return false;
        ++_p;
        if (!String(Push(JsonType::String))) return false;
        SkipSpace();
        if (*_p != ':') return false;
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
    [[gnu::always_inline]] bool String(JsonNode& node) {
        const char* run = _p;
        bool escaped = false;
        for (;;) {
            // Plain characters need no work until a quote, an escape or a byte outside ASCII.
            _p = SkipPlain(_p, _end);
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                if (escaped) {
                    AppendText(run, static_cast<std::size_t>(_p - run));
                    node.textLength = static_cast<std::uint32_t>(TextEnd() - node.textOffset);
                } else {
                    SetTextInPlace(node, run, _p);
                }
                ++_p;
                return true;
            }
            // The end of the text, or a control character.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!SkipUtf8()) return false;
                continue;
            }
            if (!escaped) {
                node.textOffset = TextEnd();
                escaped = true;
            }
            AppendText(run, static_cast<std::size_t>(_p - run));
            ++_p;
            if (!Escape()) return false;
            run = _p;
        }
    }

    // Unescaped text goes after the copy, which must not move while it is read: it waits here until
    // the whole text is read, then joins the tape's text.
    void AppendText(const char* text, std::size_t length) { _unescaped.append(text, length); }
    void AppendText(char c) { _unescaped.push_back(c); }
    // Where the next unescaped text will stand in the tape's text.
    std::uint32_t TextEnd() const { return static_cast<std::uint32_t>(_end - _begin + _unescaped.size()); }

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
                AppendText(c);
                return true;
            case 'b':
                AppendText('\b');
                return true;
            case 'f':
                AppendText('\f');
                return true;
            case 'n':
                AppendText('\n');
                return true;
            case 'r':
                AppendText('\r');
                return true;
            case 't':
                AppendText('\t');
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
        AppendText(bytes, length);
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: an integer when it has neither fraction nor
    // exponent and fits 64 bits, else a real number with its text.
    bool Number() {
        const char* start = _p;
        const bool negative = *_p == '-';
        if (negative) ++_p;
        const char* digits = _p;
        // The value of up to 19 digits, which cannot overflow; longer runs are read again below.
        std::uint64_t magnitude = 0;
        if (*_p == '0') {
            ++_p;
        } else if (*_p >= '1' && *_p <= '9') {
            do {
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(*_p - '0');
                ++_p;
            } while (IsDigit(*_p));
        } else {
            return false;
        }
        const char* digitsEnd = _p;
        bool real = false;
        if (*_p == '.') {
            ++_p;
            if (!IsDigit(*_p)) return false;
            while (IsDigit(*_p)) ++_p;
            real = true;
        }
        if (*_p == 'e' || *_p == 'E') {
            ++_p;
            if (*_p == '+' || *_p == '-') ++_p;
            if (!IsDigit(*_p)) return false;
            while (IsDigit(*_p)) ++_p;
            real = true;
        }
        if (!real) {
            if (digitsEnd - digits > 19 && !Magnitude(digits, digitsEnd, magnitude)) return Real(start);
            if (Integer(negative, magnitude)) return true;
        }
        return Real(start);
    }

    // The value of a run of digits; false when it does not fit 64 bits.
    static bool Magnitude(const char* digits, const char* end, std::uint64_t& magnitude) {
        magnitude = 0;
        for (const char* d = digits; d != end; ++d) {
            const auto digit = static_cast<std::uint64_t>(*d - '0');
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
        }
        return true;
    }

    // The integer of a magnitude; false when it does not fit (a signed 64-bit integer when negative).
    bool Integer(bool negative, std::uint64_t magnitude) {
        constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
        if (negative && magnitude > kMinMagnitude) return false;
        JsonNode& node = Push(JsonType::Number);
        if (!negative) {
            SetUnsigned(node, magnitude);
        } else {
            node.signedValue = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                          : -static_cast<std::int64_t>(magnitude);
        }
        return true;
    }

    // The number of [start, _p) as a double with its text: reals, and integers beyond 64 bits as the
    // library reads them.
    bool Real(const char* start) {
        double value = 0;
        const auto result = std::from_chars(start, _p, value);
        if (result.ec != std::errc() || result.ptr != _p) return false;
        JsonNode& node = Push(JsonType::Number);
        node.numberKind = JsonNumberKind::Real;
        node.realValue = value;
        SetTextInPlace(node, start, _p);
        return true;
    }

    JsonTape& _tape;
    std::vector<JsonNode>& _nodes;
    const char* _begin;
    const char* _p;
    const char* _end;
    std::string _unescaped;
    std::uint32_t _count = 0;
    std::array<Container, JsonDocument::MaxDepth> _open;
    std::size_t _depth = 0;
    // The innermost open container and its node; none at the top level.
    Container* _top = nullptr;
    std::uint32_t _parent = JsonTape::NoParent;
};

}  // namespace

bool ParseTapeDirect(std::string_view text, JsonTape& tape) {
    // Strings without escapes and the text of real numbers are read where they stand in this copy;
    // the room after it takes the strings with escapes, unescaped, without growing for most texts.
    tape.text.reserve(text.size() + text.size() / 4 + 16);
    tape.text.assign(text.data(), text.size());
    return DirectParser(tape).Parse();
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
