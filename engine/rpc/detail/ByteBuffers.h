#pragma once

#include <grpcpp/support/byte_buffer.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

// The bytes of a library buffer, in one piece; empty for an invalid buffer.
inline std::vector<std::uint8_t> ToBytes(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::vector<std::uint8_t> bytes;
    if (!buffer.Valid() || !buffer.Dump(&slices).ok()) return bytes;
    bytes.reserve(buffer.Length());
    for (const grpc::Slice& slice : slices) bytes.insert(bytes.end(), slice.begin(), slice.end());
    return bytes;
}

inline grpc::ByteBuffer ToByteBuffer(const std::vector<std::uint8_t>& bytes) {
    grpc::Slice slice(bytes.data(), bytes.size());
    return grpc::ByteBuffer(&slice, 1);
}

}  // namespace engine::detail
