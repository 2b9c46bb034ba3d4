// Input scripts given on the command line (--script).

#include <cstddef>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzInput.h"

// Parses each input as a script and takes engine::FormatException as an ordinary refusal; another
// exception type would escape and end the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        const engine::InputScript script = engine::InputScript::Parse(fuzz::Text(data, size), "fuzz");
        (void)script.Steps().size();
    } catch (const engine::FormatException&) {
    }
    return 0;
}
