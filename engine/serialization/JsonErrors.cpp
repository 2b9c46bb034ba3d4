/*
 * Builds the error path from the inside out: each enclosing level prepends its segment, and
 * Compose then rebuilds the text what() returns.
 */
#include "engine/serialization/JsonErrors.h"

namespace engine {

JsonWriteException::JsonWriteException(std::string problem)
    : JsonException(problem), _problem(std::move(problem)) {
    Compose();
}

void JsonWriteException::AddOuterField(std::string_view name) {
    if (_path.empty() || _path.front() == '[') {
        _path.insert(0, name);
    } else {
        _path.insert(0, std::string(name) + ".");
    }
    Compose();
}

void JsonWriteException::AddOuterIndex(std::size_t index) {
    std::string segment = "[" + std::to_string(index) + "]";
    // From path Count, index 3 gives [3].Count; field Items then gives Items[3].Count, with no dot
    // before the bracket.
    if (!_path.empty() && _path.front() != '[') segment += ".";
    _path.insert(0, segment);
    Compose();
}

void JsonWriteException::Compose() {
    _message = _path.empty() ? _problem : _path + ": " + _problem;
}

}  // namespace engine
