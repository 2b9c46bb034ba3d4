#include "engine/serialization/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/serialization/JsonErrors.h"

namespace engine {

namespace {

using detail::JsonNumberKind;
using detail::JsonTape;

const JsonTape& EmptyTape() {
    static const JsonTape tape = [] {
        JsonTape t;
        t.nodes.resize(1);
        t.nodes[0].parent = JsonTape::NoParent;
        t.nodes[0].end = 1;
        t.name = "JSON text";
        return t;
    }();
    return tape;
}

}  // namespace

std::string_view JsonTypeDescription(JsonType type) {
    switch (type) {
        case JsonType::Null:
            return "null";
        case JsonType::Boolean:
            return "a boolean";
        case JsonType::Number:
            return "a number";
        case JsonType::String:
            return "a string";
        case JsonType::Array:
            return "an array";
        case JsonType::Object:
            return "an object";
    }
    return "a value";
}

JsonValue::JsonValue() : _tape(&EmptyTape()), _index(0) {}

std::int64_t JsonValue::OtherAsInt64() const {
    if (!IsNumber()) FailExpected("an integer");
    const auto& node = Node();
    if (node.numberKind == JsonNumberKind::Signed) return node.signedValue;
    if (node.numberKind == JsonNumberKind::Real) {
        if (node.realValue != std::trunc(node.realValue)) FailExpected("an integer");
        // -2^63 and 2^63 are exact doubles; every integral double between them converts exactly.
        if (node.realValue >= -9223372036854775808.0 && node.realValue < 9223372036854775808.0) {
            return static_cast<std::int64_t>(node.realValue);
        }
    }
    FailExpected("an integer from -9223372036854775808 to 9223372036854775807");
}

std::uint64_t JsonValue::AsUInt64() const {
    if (!IsNumber()) FailExpected("an integer");
    const auto& node = Node();
    if (node.numberKind == JsonNumberKind::Unsigned) return node.unsignedValue;
    if (node.numberKind == JsonNumberKind::Signed && node.signedValue >= 0)
        return static_cast<std::uint64_t>(node.signedValue);
    if (node.numberKind == JsonNumberKind::Real) {
        if (node.realValue != std::trunc(node.realValue)) FailExpected("an integer");
        if (node.realValue >= 0 && node.realValue < 18446744073709551616.0)
            return static_cast<std::uint64_t>(node.realValue);
    }
    FailExpected("an integer from 0 to 18446744073709551615");
}

double JsonValue::AsDouble() const {
    if (!IsNumber()) FailExpected("a number");
    const auto& node = Node();
    switch (node.numberKind) {
        case JsonNumberKind::Signed:
            return static_cast<double>(node.signedValue);
        case JsonNumberKind::Unsigned:
            return static_cast<double>(node.unsignedValue);
        case JsonNumberKind::Real:
            // The parser turns numbers beyond double's range into infinities; those are not numbers here.
            if (!std::isfinite(node.realValue))
                Fail("the number " + std::string(Text()) + " is out of range for a double");
            return node.realValue;
    }
    return 0;
}

float JsonValue::AsFloat() const {
    if (!IsNumber()) FailExpected("a number");
    const auto& node = Node();
    if (node.numberKind != JsonNumberKind::Real) return static_cast<float>(AsDouble());
    std::string_view text = Text();
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Tiny magnitudes underflow to zero, which is the nearest float; huge ones do not fit.
        if (std::abs(node.realValue) < 1) return node.realValue < 0 ? -0.0f : 0.0f;
        Fail("the number " + std::string(text) + " is out of range for a float");
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return static_cast<float>(node.realValue);
    return value;
}

JsonValue JsonValue::operator[](std::size_t index) const {
    if (!IsArray()) FailExpected("an array");
    if (index >= Size()) {
        Fail("no element " + std::to_string(index) + " in an array of " + std::to_string(Size()));
    }
    std::uint32_t i = _index + 1;
    for (std::size_t n = 0; n < index; ++n) i = _tape->nodes[i].end;
    return JsonValue(_tape, i);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return std::nullopt;
    const auto& nodes = _tape->nodes;
    std::string_view text = _tape->text;
    for (std::uint32_t i = _index + 1, end = Node().end; i < end; i = nodes[i + 1].end) {
        if (text.substr(nodes[i].textOffset, nodes[i].textLength) == key) return JsonValue(_tape, i + 1);
    }
    return std::nullopt;
}

JsonValue JsonValue::Get(std::string_view key) const {
    if (!IsObject()) FailExpected("an object");
    if (auto member = Find(key)) return *member;
    Fail("missing member \"" + std::string(key) + "\"");
}

std::string JsonValue::Path() const {
    // Walk up to the root, collecting one segment per level, then join them outermost first.
    std::vector<std::string> segments;
    const auto& nodes = _tape->nodes;
    for (std::uint32_t i = _index; nodes[i].parent != JsonTape::NoParent; i = nodes[i].parent) {
        const auto& parent = nodes[nodes[i].parent];
        if (parent.type == JsonType::Object) {
            const auto& key = nodes[i - 1];
            segments.push_back(_tape->text.substr(key.textOffset, key.textLength));
        } else {
            std::size_t position = 0;
            for (std::uint32_t j = nodes[i].parent + 1; j != i; j = nodes[j].end) ++position;
            segments.push_back("[" + std::to_string(position) + "]");
        }
    }
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!path.empty() && it->front() != '[') path += '.';
        path += *it;
    }
    return path;
}

void JsonValue::Fail(std::string_view problem) const {
    std::string path = Path();
    std::string message = _tape->name + ": ";
    if (!path.empty()) message += path + ": ";
    message += problem;
    throw JsonMappingException(message);
}

void JsonValue::FailExpected(std::string_view expected) const {
    std::string got;
    switch (Type()) {
        case JsonType::Boolean:
            got = Node().boolean ? "true" : "false";
            break;
        case JsonType::Number:
            got = Node().numberKind == JsonNumberKind::Real       ? std::string(Text())
                  : Node().numberKind == JsonNumberKind::Unsigned ? std::to_string(Node().unsignedValue)
                                                                  : std::to_string(Node().signedValue);
            break;
        default:
            got = std::string(JsonTypeDescription(Type()));
            break;
    }
    Fail("expected " + std::string(expected) + ", got " + got);
}

}  // namespace engine
