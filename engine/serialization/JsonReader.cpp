/*
 * Supports reading records from a parsed JSON tape: it looks members up by name, finds type tags,
 * checks integer ranges and words the failures. An ObjectScope makes one object current, and
 * SearchMember then works on that object with a cursor that moves past each hit, so fields asked
 * for in document order are found without rescanning.
 */
#include "engine/serialization/JsonReader.h"

#include <algorithm>

namespace engine {

JsonReader::JsonReader(const JsonReadOptions& options)
    : _options(options), _context(options.context ? options.context : &SerializationContext::Empty()) {}

JsonReader::ObjectScope::ObjectScope(JsonReader& reader, JsonValue object)
    : _reader(reader), _savedObject(reader._object), _savedCursor(reader._cursor) {
    reader._object = object;
    // An object's first key is the node right after its own; each value follows its key, and the
    // value's end is the index of the next key.
    reader._cursor = object._index + 1;
}

// Restores the enclosing object and its cursor even when a read throws, so scopes must end in the
// reverse order of their creation.
JsonReader::ObjectScope::~ObjectScope() {
    _reader._object = _savedObject;
    _reader._cursor = _savedCursor;
}

// Returns the index of the member's value node, or 0 when the name is missing; 0 is free for this
// because a value comes at least two nodes after its object.
std::uint32_t JsonReader::SearchMember(std::string_view name) {
    const auto& nodes = _object._tape->nodes;
    std::string_view text = _object._tape->text;
    const std::uint32_t first = _object._index + 1;
    const std::uint32_t end = _object.Node().end;
    auto matches = [&](std::uint32_t key) {
        const auto& node = nodes[key];
        return node.textLength == name.size() && text.compare(node.textOffset, node.textLength, name) == 0;
    };
    // From the cursor to the end, then from the first member up to the cursor.
    for (std::uint32_t key = _cursor; key < end; key = nodes[key + 1].end) {
        if (matches(key)) {
            _cursor = nodes[key + 1].end;
            return key + 1;
        }
    }
    // With members A, B, C and the cursor at C, a search for A is met here and leaves the cursor
    // at B.
    for (std::uint32_t key = first; key < _cursor && key < end; key = nodes[key + 1].end) {
        if (matches(key)) {
            _cursor = nodes[key + 1].end;
            return key + 1;
        }
    }
    return 0;
}

// Needs a report in the options, since it is used unchecked.
void JsonReader::ReportUnknownMembers(const std::vector<std::string_view>& names) {
    for (auto [key, value] : _object.Members()) {
        if (key == "$type") continue;
        if (std::find(names.begin(), names.end(), key) != names.end()) continue;
        std::string path = _object.Path();
        if (!path.empty()) path += '.';
        _options.report->unknownMembers.push_back(path + std::string(key));
    }
}

JsonValue JsonReader::SequenceArray(JsonValue json) {
    if (json.IsArray()) return json;
    if (json.IsObject()) {
        // Also accepts a list wrapped in an object, with its elements under "$values".
        if (auto values = json.Find("$values"); values && values->IsArray()) return *values;
    }
    json.FailExpected("an array");
}

bool JsonReader::FindTypeTag(JsonValue json, std::string_view& tag) const {
    if (!_options.honourTypeTags) return false;
    auto member = json.Find("$type");
    if (!member) return false;
    tag = member->AsString();
    return true;
}

std::int64_t JsonReader::ReadSigned(JsonValue json, std::int64_t min, std::int64_t max) {
    std::int64_t value = json.AsInt64();
    if (value < min || value > max) {
        json.Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max) +
                  ", got " + std::to_string(value));
    }
    return value;
}

std::uint64_t JsonReader::ReadUnsigned(JsonValue json, std::uint64_t max) {
    // Negative numbers are caught before AsUInt64 so the message can give the range: -5 with a max
    // of 255 reports "from 0 to 255, got -5".
    if (json.IsInteger() && json.Node().numberKind == detail::JsonNumberKind::Signed &&
        json.Node().signedValue < 0) {
        json.Fail("expected an integer from 0 to " + std::to_string(max) + ", got " +
                  std::to_string(json.Node().signedValue));
    }
    std::uint64_t value = json.AsUInt64();
    if (value > max) {
        json.Fail("expected an integer from 0 to " + std::to_string(max) + ", got " + std::to_string(value));
    }
    return value;
}

void JsonReader::FailUnknownTag(JsonValue json, std::string_view tag, const std::string& base) {
    json.Fail("the type tag \"" + std::string(tag) + "\" is not a registered subtype of " + base);
}

void JsonReader::FailCannotCreate(JsonValue json, const std::string& base, bool tagsHonoured) {
    // Relies on Fail not returning: the second message is for reads that ignore tags.
    if (tagsHonoured) json.Fail("no \"$type\" tag names the subtype of the abstract type " + base);
    json.Fail("the abstract type " + base + " cannot be read without its \"$type\" tag");
}

void JsonReader::FailBadKey(JsonValue json, std::string_view key, const std::string& expected) {
    json.Fail("the key \"" + std::string(key) + "\" is not " + expected);
}

}  // namespace engine
