#pragma once

#include <cstdint>
#include <string>

#include "game/Services/Bundles/Configuration/TotalBytesInfo.h"

namespace game {

// Progress of one bundle download or asset load, filled in while it runs and read by the loading
// screen. Sizes are -1 until known.
class LoadingElement {
public:
    // Bytes in one megabyte, for the status text.
    static constexpr double bToMb = 1048576.0;

    std::int64_t BytesToLoad = -1;
    std::int64_t LoadedBytes = -1;
    float Progress = -1;
    bool InLoading = false;
    std::string LoadingText;

    // "12.50/40.00 MB" (two decimals in the current culture): megabytes of the whole download, the
    // finished bundles of `totalBytes` and this one counted; empty while not loading. Default totals:
    // this element's own size.
    std::string GetStatusText(TotalBytesInfo totalBytes) const;
    // Fraction of the whole download done; 0 without totals while not loading; 1 for a zero total.
    float GetNormalizedProgress(TotalBytesInfo totalBytes) const;
    std::int64_t GetLoadedSize(TotalBytesInfo totalBytes) const;
    std::int64_t GetTotalSize(TotalBytesInfo totalBytes) const;
};

}  // namespace game
