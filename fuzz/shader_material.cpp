// Shader and material documents (Shaders/<name>.json, Materials/<name>.json), shipped or downloaded in
// a bundle: each input is read as both. A material's textures and its shader are looked up in assets
// made anew for each input, so that what one input names is not kept for the next.

#include <cstddef>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/render/RenderAssets.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto text = fuzz::Text(data, size);
    try {
        (void)engine::RenderAssets::ShaderFromDocument("Fuzz", text, "Shaders/Fuzz.json");
    } catch (const engine::FormatException&) {
    }
    engine::RenderAssets assets;
    try {
        (void)assets.MaterialFromDocument("Fuzz", text, "Materials/Fuzz.json");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
