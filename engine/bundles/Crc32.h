#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// The CRC-32 of the common IEEE polynomial (reflected 0xEDB88320, initial and final value 0xFFFFFFFF),
// the checksum of content bundle files. Update continues a checksum over further bytes:
// Update(Update(0, a), b) == Compute(a + b).
class Crc32 {
public:
    static std::uint32_t Compute(std::span<const std::uint8_t> data) { return Update(0, data); }
    static std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> data);
};

}  // namespace engine
