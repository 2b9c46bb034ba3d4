// Images (Textures/<name>.png, sprite sheets' pictures), shipped or downloaded in a bundle: the header as
// a texture reads it, then the pixels as the image decoder (compiled with coverage and the sanitizers in
// this build) gives them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto bytes = fuzz::Text(data, size);
    try {
        (void)engine::Texture2D::FromPng("Fuzz", std::string(bytes));
    } catch (const engine::FormatException&) {
    }
    try {
        (void)engine::Bitmap::Decode(bytes);
    } catch (const engine::FormatException&) {
    }
    return 0;
}
