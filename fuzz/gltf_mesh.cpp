// glTF meshes (Meshes/<name>.gltf or .glb), shipped or downloaded in a bundle: the document read by the
// glTF library (compiled with coverage and the sanitizers in this build), then its accessors by ours.

#include <cstddef>
#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/render/Mesh.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        (void)engine::Mesh::FromGltf("Fuzz", fuzz::Text(data, size), "Meshes/Fuzz.gltf");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
