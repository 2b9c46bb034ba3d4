// The preferences file: read at every start from the data folder, where anything may have been left.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Exceptions.h"
#include "engine/platform/Preferences.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path folder = fuzz::ScratchFolder() / "preferences";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Preferences.json";
    // A plain write: the atomic one's flushes would make each input a thousand times slower.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Preferences preferences(file);
    (void)preferences.HasKey("DeviceId");
    (void)preferences.GetString("DeviceId");
    return 0;
}
