// Sprite sheets (Sprites/<Sheet>.json), shipped or downloaded in a bundle.

#include <cstddef>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/ui/SpriteLibrary.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        (void)engine::SpriteLibrary::SheetFromDocument("Fuzz", fuzz::Text(data, size), "Sprites/Fuzz.json");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
