#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The layout of a content bundle file, shared by the reader and the builder. All numbers are
// little-endian.
//
//   header   magic "CBDL", u32 format version, u32 flags, u32 asset count, u32 name length, name
//   entries  per asset: u32 path length, path (UTF-8, '/' separators), u8 kind, u64 offset, u64 size
//   data     the assets' bytes, at the offsets of their entries (from the start of the file)
//   trailer  u32 CRC-32 of every byte before it
namespace engine::detail::bundle_format {

inline constexpr std::array<std::uint8_t, 4> Magic = {'C', 'B', 'D', 'L'};
inline constexpr std::uint32_t Version = 1;
inline constexpr std::uint32_t SceneBundleFlag = 1;
inline constexpr std::size_t HeaderSize = 20;                 // up to the name
inline constexpr std::size_t EntryFixedSize = 4 + 1 + 8 + 8;  // without the path
inline constexpr std::size_t TrailerSize = 4;
// Limits that keep a damaged header from asking for absurd allocations.
inline constexpr std::uint32_t MaxNameLength = 1024;
inline constexpr std::uint32_t MaxPathLength = 4096;

}  // namespace engine::detail::bundle_format
