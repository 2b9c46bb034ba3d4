#pragma once

#include <array>
#include <cstdint>

#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"

namespace game {

// The 12-byte identifier the server keeps a leaderboard configuration by. It travels as a bin of its
// 12 bytes: the game never sends or reads configurations, and raw bytes keep it exact.
struct ObjectId {
    std::array<std::uint8_t, 12> bytes{};
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

template <>
struct ValueCodec<ObjectId> {
    static void Write(MessagePackWriter& writer, const ObjectId& value) { writer.WriteBinary(value.bytes); }
    static void Read(MessagePackReader& reader, ObjectId& value) {
        const std::size_t at = reader.Position();
        const auto bytes = reader.ReadBinary();
        if (!bytes || bytes->size() != value.bytes.size())
            throw MessagePackException("expected an object id of 12 bytes at byte " + std::to_string(at));
        std::copy(bytes->begin(), bytes->end(), value.bytes.begin());
    }
};

}  // namespace game
