#pragma once

#include <string>
#include <string_view>

#include "engine/serialization/JsonOptions.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"
#include "engine/serialization/JsonWriter.h"

// Entry points of the JSON form. The top-level value carries no "$type" tag: it is written as what
// it is declared to be.
namespace engine {

// The JSON text of `value`. Throws JsonWriteException for values JSON cannot hold.
template <class T>
std::string ToJson(const T& value, const JsonWriteOptions& options = {}) {
    JsonWriter writer(options);
    writer.Write(value);
    return writer.Take();
}

// Reads `json` into `value`; members the JSON lacks keep what `value` holds.
// Throws JsonMappingException when the JSON does not fit.
template <class T>
void ReadJson(JsonValue json, T& value, const JsonReadOptions& options = {}) {
    JsonReader reader(options);
    reader.Read(json, value);
}

// Parses `text` and reads it into `value`. Throws JsonParseException for text that is not JSON and
// JsonMappingException for JSON that does not fit.
template <class T>
void ReadJson(std::string_view text, T& value, const JsonReadOptions& options = {}) {
    JsonDocument document = JsonDocument::Parse(text, options.documentName);
    ReadJson(document.Root(), value, options);
}

// A default T read from `text`, as ReadJson.
template <class T>
T FromJson(std::string_view text, const JsonReadOptions& options = {}) {
    T value{};
    ReadJson(text, value, options);
    return value;
}

}  // namespace engine
