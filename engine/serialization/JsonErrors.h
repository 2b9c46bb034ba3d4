#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"

namespace engine {

// Every JSON failure; messages name the document and, where there is one, the path inside it
// ("Save.json: Items[3].Count: expected a number, got a string").
class JsonException : public FormatException {
public:
    using FormatException::FormatException;
};

// The text is not JSON.
class JsonParseException : public JsonException {
public:
    using JsonException::JsonException;
};

// The JSON does not fit the type it is read into.
class JsonMappingException : public JsonException {
public:
    using JsonException::JsonException;
};

// A value that JSON cannot hold (NaN, an infinity, an unregistered subtype). The path of the field
// is added as the error leaves each enclosing record, list or map.
class JsonWriteException : public JsonException {
public:
    explicit JsonWriteException(std::string problem);

    const char* what() const noexcept override { return _message.c_str(); }
    void AddOuterField(std::string_view name);
    void AddOuterIndex(std::size_t index);

private:
    void Compose();

    std::string _problem;
    std::string _path;
    std::string _message;
};

}  // namespace engine
