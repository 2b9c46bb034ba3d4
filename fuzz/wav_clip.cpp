// Sound clips (Audio/<name>.wav), shipped or downloaded in a bundle.

#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Exceptions.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        (void)engine::AudioClip::FromWav("Fuzz", fuzz::Text(data, size));
    } catch (const engine::FormatException&) {
    }
    return 0;
}
