#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The server's copy of the saves as one blob: a MessagePack array of [type name, JSON] pairs, wrapped
// as one LZ4 block (extension 99: 0xd2, the plain length as a big-endian int32, the raw block) once
// the plain encoding reaches 64 bytes. Reading also takes the plain form and the block-array form (an
// array of an extension 98, whose body is one MessagePack integer per block giving its plain length,
// then each block as a bin).
class SaveCopyCodec {
public:
    using StatePair = std::pair<std::optional<std::string>, std::optional<std::string>>;

    static constexpr std::size_t CompressionThreshold = 64;
    // A declared plain length above this is refused before anything is allocated for it.
    static constexpr std::size_t MaxPlainLength = 64 * 1024 * 1024;
    static constexpr std::int8_t Lz4BlockType = 99;
    static constexpr std::int8_t Lz4BlockArrayType = 98;

    static std::vector<std::uint8_t> Pack(const std::vector<StatePair>& states);
    // Throws MessagePackException naming what is wrong: a block that does not decompress to its declared
    // length, a length over the limit, a shape other than a list of pairs.
    static std::vector<StatePair> Unpack(std::span<const std::uint8_t> blob);
};

}  // namespace game
