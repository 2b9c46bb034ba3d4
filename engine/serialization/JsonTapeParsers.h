#pragma once

#include <string>
#include <string_view>

#include "engine/serialization/JsonValue.h"

// The two ways JsonDocument::Parse fills a tape. The direct parser reads well-formed text several times
// faster than the library's; it refuses everything else (and the rare forms it leaves to the library:
// a byte order mark, numbers beyond double's range or too small for it), and the library's parser
// then reads the text again, for the result or for its error message. Both build the same tape.
namespace engine::detail {

// Fills an empty `tape` from `text`; false when the text is left to the library, `tape` then holding
// part of it.
bool ParseTapeDirect(std::string_view text, JsonTape& tape);

// Fills an empty `tape` from `text` through the library's SAX parser; false with the problem in
// `error` when the text is not JSON or nests deeper than JsonDocument::MaxDepth.
bool ParseTapeWithLibrary(std::string_view text, JsonTape& tape, std::string& error);

// Whether two tapes hold the same document node for node, numbers bit for bit and texts by content
// (the parsers lay out their texts differently); the parsers' own cross-check, for tests and fuzzing.
bool SameTape(const JsonTape& a, const JsonTape& b);

}  // namespace engine::detail
