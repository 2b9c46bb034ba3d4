// State records as the save files and the server copy hold them: JSON with "$type" tags on polymorphic
// members, read with the options of the state serializer and its report of skipped members.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonTapeParsers.h"
#include "fuzz/FuzzInput.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::QuietLog();
        meta_test_support::RegisterTestRecordSubtypes();
        return true;
    }();
    (void)ready;
    // The direct parser reads nothing the library refuses, and what it reads, it reads the same.
    {
        engine::detail::JsonTape direct, library;
        std::string error;
        if (engine::detail::ParseTapeDirect(fuzz::Text(data, size), direct) &&
            (!engine::detail::ParseTapeWithLibrary(fuzz::Text(data, size), library, error) ||
             !engine::detail::SameTape(direct, library))) {
            std::abort();
        }
    }
    engine::JsonReadReport report;
    engine::JsonReadOptions options;
    options.honourTypeTags = true;
    options.report = &report;
    try {
        meta_test_support::ProgressState state;
        engine::ReadJson(fuzz::Text(data, size), state, options);
        // What was read is written again the way a save writes it, and reads back the same.
        const std::string text = engine::ToJson(state);
        meta_test_support::ProgressState again;
        engine::ReadJson(text, again);
        if (engine::ToJson(again) != text) std::abort();
    } catch (const engine::FormatException&) {
        // Refused input is the decoder doing its job.
    }
    return 0;
}
