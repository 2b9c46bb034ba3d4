#include "engine/bundles/Crc32.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace engine {

std::uint32_t Crc32::Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    // zlib takes the length as a 32-bit count; longer spans go in slices.
    constexpr std::size_t slice = std::numeric_limits<uInt>::max() / 2;
    uLong value = crc;
    while (!data.empty()) {
        const std::size_t n = std::min(data.size(), slice);
        value = crc32(value, data.data(), static_cast<uInt>(n));
        data = data.subspan(n);
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace engine
