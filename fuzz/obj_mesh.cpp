// OBJ meshes (Meshes/<name>.obj), shipped or downloaded in a bundle.

#include <cstddef>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/render/Mesh.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        (void)engine::Mesh::FromObj("Fuzz", fuzz::Text(data, size));
    } catch (const engine::FormatException&) {
    }
    return 0;
}
