// Localisation tables (Localization/<language>.json), shipped or downloaded in a bundle.

#include <cstddef>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "fuzz/FuzzInput.h"
#include "game/Core/App/Localization/LocalizationManager.h"

// Hands each input to the table parser and drops the result; a FormatException is an expected
// refusal, while other exceptions leave the function uncaught.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        (void)game::LocalizationManager::ParseTable(fuzz::Text(data, size), "fuzz.json");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
