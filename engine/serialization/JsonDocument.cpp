#include <limits>
#include <string>

#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonTapeParsers.h"
#include "engine/serialization/JsonValue.h"

namespace engine {

JsonDocument JsonDocument::Parse(std::string_view text, std::string_view name) {
    auto tape = std::make_unique<detail::JsonTape>();
    tape->name = name.empty() ? "JSON text" : std::string(name);
    // Node offsets are 32-bit; texts of 4 GB are far beyond anything this reads.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max() / 2) {
        throw JsonParseException(tape->name + ": not valid JSON: the text is too large");
    }
    tape->nodes.reserve(text.size() / 8 + 4);
    if (!detail::ParseTapeDirect(text, *tape)) {
        // Text the direct parser refuses goes to the library: it is either a rare form or not JSON,
        // and the library's message says where.
        tape->nodes.clear();
        tape->text.clear();
        std::string error;
        if (!detail::ParseTapeWithLibrary(text, *tape, error)) {
            throw JsonParseException(tape->name + ": not valid JSON: " + error);
        }
    }
    return JsonDocument(std::move(tape));
}

}  // namespace engine
