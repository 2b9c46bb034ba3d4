#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Core/App/ResourceSystem/BaseResourceInfo.h"

namespace game {

// One bundle of the manifest: its name (part of its cached file name and of its download address),
// the version of its content (a new version is a new file), the CRC-32 the engine checks when it
// opens the file, its exact size in bytes, its assets, and the bundles it depends on (carried, not
// read by the loading code). Immutable after construction.
struct BundleInfo {
    std::string BundleName;
    std::int32_t Version = 0;
    std::uint32_t Crc = 0;
    std::int64_t Size = 0;
    std::vector<BaseResourceInfo> AssetsInfo;
    std::vector<std::string> Dependencies;
};

}  // namespace game
