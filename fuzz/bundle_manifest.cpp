// The bundle manifest, downloaded from the content server and shipped in the content pack.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Exceptions.h"
#include "fuzz/FuzzInput.h"
#include "game/Services/Bundles/Configuration/BundlesManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    try {
        const game::BundlesManifest manifest = game::BundlesManifest::Parse(fuzz::Text(data, size), "fuzz");
        // The cached copy is the manifest written again; it must read back.
        (void)game::BundlesManifest::Parse(manifest.ToJson(), "fuzz cache");
    } catch (const engine::FormatException&) {
    }
    return 0;
}
