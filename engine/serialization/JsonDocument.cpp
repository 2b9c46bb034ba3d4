#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonValue.h"

namespace engine {

namespace {

using detail::JsonNode;
using detail::JsonNumberKind;
using detail::JsonTape;

// Builds the flat node list from the parser's events; no tree of heap nodes is ever made.
class TapeBuilder {
public:
    using json = nlohmann::json;

    explicit TapeBuilder(JsonTape& tape) : _tape(tape) {}

    bool null() {
        Push(JsonType::Null);
        return true;
    }
    bool boolean(bool value) {
        Push(JsonType::Boolean).boolean = value;
        return true;
    }
    bool number_integer(json::number_integer_t value) {
        Push(JsonType::Number).signedValue = value;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t value) {
        JsonNode& node = Push(JsonType::Number);
        // Values that fit a signed 64-bit integer are kept signed, whatever the parser reported.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            node.signedValue = static_cast<std::int64_t>(value);
        } else {
            node.numberKind = JsonNumberKind::Unsigned;
            node.unsignedValue = value;
        }
        return true;
    }
    bool number_float(json::number_float_t value, const std::string& text) {
        JsonNode& node = Push(JsonType::Number);
        node.numberKind = JsonNumberKind::Real;
        node.realValue = value;
        StoreText(node, text);
        return true;
    }
    bool string(std::string& value) {
        StoreText(Push(JsonType::String), value);
        return true;
    }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(JsonType::Object); }
    bool key(std::string& name) {
        ++_tape.nodes[_open.back()].count;
        JsonNode node;
        node.type = JsonType::String;
        node.parent = _open.back();
        node.end = static_cast<std::uint32_t>(_tape.nodes.size() + 1);
        StoreText(node, name);
        _tape.nodes.push_back(node);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonType::Array); }
    bool end_array() { return Close(); }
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
    JsonNode& Push(JsonType type) {
        JsonNode node;
        node.type = type;
        node.parent = _open.empty() ? JsonTape::NoParent : _open.back();
        node.end = static_cast<std::uint32_t>(_tape.nodes.size() + 1);
        if (!_open.empty() && _tape.nodes[_open.back()].type == JsonType::Array)
            ++_tape.nodes[_open.back()].count;
        _tape.nodes.push_back(node);
        return _tape.nodes.back();
    }
    bool Open(JsonType type) {
        if (_open.size() >= JsonDocument::MaxDepth) {
            _error = "nested deeper than " + std::to_string(JsonDocument::MaxDepth) + " levels";
            return false;
        }
        Push(type);
        _open.push_back(static_cast<std::uint32_t>(_tape.nodes.size() - 1));
        return true;
    }
    bool Close() {
        _tape.nodes[_open.back()].end = static_cast<std::uint32_t>(_tape.nodes.size());
        _open.pop_back();
        return true;
    }
    void StoreText(JsonNode& node, const std::string& text) {
        node.textOffset = static_cast<std::uint32_t>(_tape.text.size());
        node.textLength = static_cast<std::uint32_t>(text.size());
        _tape.text += text;
    }

    JsonTape& _tape;
    std::vector<std::uint32_t> _open;
    std::string _error;
};

}  // namespace

JsonDocument JsonDocument::Parse(std::string_view text, std::string_view name) {
    auto tape = std::make_unique<JsonTape>();
    tape->name = name.empty() ? "JSON text" : std::string(name);
    // Node offsets are 32-bit; texts of 4 GB are far beyond anything this reads.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
        throw JsonParseException(tape->name + ": not valid JSON: the text is too large");
    }
    tape->nodes.reserve(text.size() / 8 + 4);
    tape->text.reserve(text.size() / 2);
    TapeBuilder builder(*tape);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
        throw JsonParseException(tape->name + ": not valid JSON: " + builder.Error());
    }
    return JsonDocument(std::move(tape));
}

}  // namespace engine
