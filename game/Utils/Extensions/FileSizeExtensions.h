#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Download and storage sizes as text ("1.5 KB", "5.0 MB").
class FileSizeExtensions {
public:
    // Suffixes by power of 1024.
    static constexpr std::array<std::string_view, 9> SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB",
                                                                     "PB",    "EB", "ZB", "YB"};

    // The size in the largest unit that keeps the number below 1000, with `decimalPlaces` decimals
    // in the current culture ("0 bytes" for zero, "-2.0 KB" for -2048). Throws
    // ArgumentOutOfRangeException ("decimalPlaces") below 0 or above 999.
    static std::string ToByteSize(std::int64_t value, int decimalPlaces = 1);
};

}  // namespace game
