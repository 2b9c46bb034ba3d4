#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class JsonType : std::uint8_t { Null, Boolean, Number, String, Array, Object };

// "null", "a boolean", "a number", "a string", "an array", "an object".
std::string_view JsonTypeDescription(JsonType type);

namespace detail {

enum class JsonNumberKind : std::uint8_t { Signed, Unsigned, Real };

// One value of a parsed document, in document order. Containers are followed by their children
// (an object by key and value nodes in turn); `end` is the index just past a node's last descendant.
struct JsonNode {
    JsonType type = JsonType::Null;
    JsonNumberKind numberKind = JsonNumberKind::Signed;
    std::uint32_t parent = 0;
    std::uint32_t end = 0;
    std::uint32_t count = 0;       // members of an object, elements of an array
    std::uint32_t textOffset = 0;  // strings, keys and real numbers: their text in JsonTape::text
    std::uint32_t textLength = 0;
    union {
        bool boolean;
        std::int64_t signedValue;
        std::uint64_t unsignedValue;
        double realValue = 0;
    };
};

struct JsonTape {
    std::vector<JsonNode> nodes;
    std::string text;
    std::string name;

    static constexpr std::uint32_t NoParent = 0xFFFFFFFFu;
};

}  // namespace detail

struct JsonMember;

// A read-only view of one value of a JsonDocument; valid while the document lives. A default view
// is null. The As... accessors throw JsonMappingException, naming the document and the path of the
// value, when the value is of another kind or does not fit.
class JsonValue {
public:
    JsonValue();

    JsonType Type() const { return Node().type; }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Boolean; }
    bool IsNumber() const { return Type() == JsonType::Number; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }
    // A number written without fraction or exponent that fits 64 bits.
    bool IsInteger() const { return IsNumber() && Node().numberKind != detail::JsonNumberKind::Real; }

    bool AsBool() const {
        if (!IsBool()) FailExpected("a boolean");
        return Node().boolean;
    }
    // Integers, and real numbers with an integral value in range.
    std::int64_t AsInt64() const {
        const auto& node = Node();
        if (node.type == JsonType::Number && node.numberKind == detail::JsonNumberKind::Signed)
            return node.signedValue;
        return OtherAsInt64();
    }
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    // The float nearest to the number's text (no detour through double).
    float AsFloat() const;
    std::string_view AsString() const {
        if (!IsString()) FailExpected("a string");
        return Text();
    }

    // Elements of an array or members of an object; 0 for other values.
    std::size_t Size() const { return Node().count; }
    // The element at `index` of an array.
    JsonValue operator[](std::size_t index) const;
    // The member named `key` of an object (the first one when the name repeats), or none; none for
    // values that are not objects.
    std::optional<JsonValue> Find(std::string_view key) const;
    // As Find; throws JsonMappingException when the member is missing.
    JsonValue Get(std::string_view key) const;

    class ElementIterator;
    class MemberIterator;
    struct ElementRange;
    struct MemberRange;
    // The elements of an array in order (empty for other values).
    ElementRange Elements() const;
    // The members of an object in document order (empty for other values).
    MemberRange Members() const;

    // Where the value is: "Items[3].Count"; empty for the root.
    std::string Path() const;
    std::string_view DocumentName() const { return _tape->name; }
    // Throws JsonMappingException "<document>: <path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // Throws JsonMappingException "<document>: <path>: expected <expected>, got <this value's kind>".
    [[noreturn]] void FailExpected(std::string_view expected) const;

private:
    friend class JsonDocument;
    friend class JsonReader;
    JsonValue(const detail::JsonTape* tape, std::uint32_t index) : _tape(tape), _index(index) {}
    const detail::JsonNode& Node() const { return _tape->nodes[_index]; }
    std::string_view Text() const {
        const auto& node = Node();
        return std::string_view(_tape->text.data() + node.textOffset, node.textLength);
    }
    // AsInt64 of the numbers that are not signed integers, and of other values.
    std::int64_t OtherAsInt64() const;
    std::uint32_t NextSibling() const { return Node().end; }

    const detail::JsonTape* _tape;
    std::uint32_t _index;
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

class JsonValue::ElementIterator {
public:
    using value_type = JsonValue;
    using difference_type = std::ptrdiff_t;
    ElementIterator() = default;
    ElementIterator(const detail::JsonTape* tape, std::uint32_t index) : _tape(tape), _index(index) {}
    JsonValue operator*() const { return JsonValue(_tape, _index); }
    ElementIterator& operator++() {
        _index = _tape->nodes[_index].end;
        return *this;
    }
    ElementIterator operator++(int) {
        auto copy = *this;
        ++*this;
        return copy;
    }
    bool operator==(const ElementIterator& other) const { return _index == other._index; }

private:
    const detail::JsonTape* _tape = nullptr;
    std::uint32_t _index = 0;
};

class JsonValue::MemberIterator {
public:
    using value_type = JsonMember;
    using difference_type = std::ptrdiff_t;
    MemberIterator() = default;
    MemberIterator(const detail::JsonTape* tape, std::uint32_t keyIndex) : _tape(tape), _index(keyIndex) {}
    JsonMember operator*() const {
        const auto& key = _tape->nodes[_index];
        return {std::string_view(_tape->text).substr(key.textOffset, key.textLength),
                JsonValue(_tape, _index + 1)};
    }
    MemberIterator& operator++() {
        _index = _tape->nodes[_index + 1].end;
        return *this;
    }
    MemberIterator operator++(int) {
        auto copy = *this;
        ++*this;
        return copy;
    }
    bool operator==(const MemberIterator& other) const { return _index == other._index; }

private:
    const detail::JsonTape* _tape = nullptr;
    std::uint32_t _index = 0;
};

struct JsonValue::ElementRange {
    ElementIterator first, last;
    ElementIterator begin() const { return first; }
    ElementIterator end() const { return last; }
};

struct JsonValue::MemberRange {
    MemberIterator first, last;
    MemberIterator begin() const { return first; }
    MemberIterator end() const { return last; }
};

inline JsonValue::ElementRange JsonValue::Elements() const {
    if (!IsArray()) return {};
    return {ElementIterator(_tape, _index + 1), ElementIterator(_tape, Node().end)};
}

inline JsonValue::MemberRange JsonValue::Members() const {
    if (!IsObject()) return {};
    return {MemberIterator(_tape, _index + 1), MemberIterator(_tape, Node().end)};
}

// A parsed JSON text. Move-only; views into it stay valid when it is moved.
class JsonDocument {
public:
    // Throws JsonParseException "<name>: not valid JSON: ..." for text that is not one JSON value
    // (nesting deeper than MaxDepth included).
    static JsonDocument Parse(std::string_view text, std::string_view name = {});

    static constexpr std::size_t MaxDepth = 512;

    JsonValue Root() const { return JsonValue(_tape.get(), 0); }
    std::string_view Name() const { return _tape->name; }

private:
    explicit JsonDocument(std::unique_ptr<detail::JsonTape> tape) : _tape(std::move(tape)) {}
    std::unique_ptr<detail::JsonTape> _tape;
};

}  // namespace engine
