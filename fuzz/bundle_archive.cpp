// Content bundle files, as downloaded from the content server. The input is a bundle without its
// trailing checksum: the target appends the right one, so that the fuzzer reaches the table of
// contents instead of stopping at the checksum.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Crc32.h"
#include "engine/core/Exceptions.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::vector<std::uint8_t> file(data, data + size);
    const std::uint32_t crc = engine::Crc32::Compute(std::span(data, size));
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    const std::filesystem::path path = fuzz::ScratchFolder() / "fuzz.bundle";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    try {
        const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path, crc);
        for (const std::string& name : bundle->GetAllAssetNames()) {
            if (bundle->IsStreamedSceneAssetBundle()) (void)bundle->ReadScene(name);
            (void)bundle->Contains(name);
        }
        bundle->Unload(true);
    } catch (const engine::FormatException&) {
    }
    return 0;
}
