#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/SerializationContext.h"

namespace engine {

struct JsonWriteOptions {
    // Spaces per nesting level; 0 writes compact text without line breaks.
    int indent = 0;
    // A "$type" tag on every object whose run-time type differs from the declared one.
    bool writeTypeTags = true;
    // Enumerations with declared names as their member names instead of integers.
    bool enumsAsNames = false;
    // Handed to user-defined kinds; none gives them an empty context.
    const SerializationContext* context = nullptr;
};

// What a read noticed besides errors, for callers that check their documents.
struct JsonReadReport {
    // Paths ("[3].Speed") of object members no field of the record read there names ("$type" aside).
    std::vector<std::string> unknownMembers;
    // Fields of the root record that a read fills (write-only ones aside), and how many of them the
    // root object held.
    std::size_t rootFields = 0;
    std::size_t rootFieldsFound = 0;
};

struct JsonReadOptions {
    // False: "$type" tags are skipped and the declared types are created.
    bool honourTypeTags = true;
    // Handed to user-defined kinds and post-read hooks; none gives them an empty context.
    const SerializationContext* context = nullptr;
    // Names the text in error messages when it is parsed from text ("JSON text" when empty).
    std::string_view documentName;
    // Filled when given; none spares the bookkeeping.
    JsonReadReport* report = nullptr;
};

}  // namespace engine
