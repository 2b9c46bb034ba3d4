#pragma once

#include <cstdint>

namespace game {

// Running totals of a download of several bundles: bytes of the bundles already finished and bytes
// of all of them. The default value (both 0) means no totals. A value, copied.
struct TotalBytesInfo {
    std::int64_t PreviouslyLoaded = 0;
    std::int64_t TotalBytesToLoad = 0;

    TotalBytesInfo() = default;
    explicit TotalBytesInfo(std::int64_t totalBytesToLoad) : TotalBytesToLoad(totalBytesToLoad) {}

    // PreviouslyLoaded / TotalBytesToLoad (not a number or infinite for a zero total).
    float GetProgress() const {
        return static_cast<float>(static_cast<double>(PreviouslyLoaded) /
                                  static_cast<double>(TotalBytesToLoad));
    }
    bool IsDefault() const { return *this == TotalBytesInfo(); }

    friend bool operator==(const TotalBytesInfo&, const TotalBytesInfo&) = default;
};

}  // namespace game
