#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/serialization/BinaryReader.h"
#include "engine/serialization/BinaryWriter.h"

// Entry points of the compact binary form (BinaryWriter.h describes it).
namespace engine {

// The binary form of `value`. Throws BinaryFormatException for values the form cannot hold.
template <class T>
std::vector<std::uint8_t> ToBinary(const T& value, const SerializationContext* context = nullptr) {
    BinaryWriter writer(context);
    writer.Write(value);
    return writer.Take();
}

// Reads `data` into `value`, which must take all of it. Throws BinaryFormatException.
template <class T>
void ReadBinary(std::span<const std::uint8_t> data, T& value, const SerializationContext* context = nullptr) {
    BinaryReader reader(data, context);
    reader.Read(value);
    if (reader.Remaining() != 0) {
        throw BinaryFormatException("Binary data at offset " + std::to_string(reader.Offset()) + ": " +
                                    std::to_string(reader.Remaining()) + " bytes follow the value");
    }
}

template <class T>
T FromBinary(std::span<const std::uint8_t> data, const SerializationContext* context = nullptr) {
    T value{};
    ReadBinary(data, value, context);
    return value;
}

}  // namespace engine
