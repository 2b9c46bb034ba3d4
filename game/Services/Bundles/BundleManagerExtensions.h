#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kilobyte progress text of bundle downloads.
class BundleManagerExtensions {
public:
    // "{0}kB/{1}kB": loaded bytes × 0.001 rounded down, total bytes × 0.001 rounded up (1 kB = 1000
    // bytes, single-precision products), as whole numbers.
    static std::string GetLoadingMessage(std::int64_t loadedBytes, std::int64_t bytesToLoad);
};

}  // namespace game
