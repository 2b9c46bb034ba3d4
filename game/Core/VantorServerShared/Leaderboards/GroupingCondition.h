/*
 * Models grouping rules as a polymorphic tree and converts a shared pointer to one to and from a
 * two-element array. The key in the first element picks the concrete type on reading; UnionKey
 * supplies it on writing. A new subtype needs its own Key and a branch in both Write and Read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/Core/VantorServerShared/Leaderboards/GroupingProperty.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"

namespace game {

// A rule placing players in leaderboard groups. It travels as a union: [the subtype's key, its map].
class GroupingCondition {
public:
    virtual ~GroupingCondition() = default;
    virtual GroupingProperty Property() const = 0;
    virtual std::int32_t UnionKey() const = 0;
};

// A condition on a range of the player's values, both ends included.
class ValueInRangeGroupingCondition : public GroupingCondition {
public:
    // Both default to 0, so a condition left unfilled spans just the value 0.
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;

    template <class V>
    void Visit(V& v) {
        v("MinValue", MinValue);
        v("MaxValue", MaxValue);
    }
};

class TierGroupingCondition : public ValueInRangeGroupingCondition {
public:
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.TierGroupingCondition";
    static constexpr std::int32_t Key = 1;
    GroupingProperty Property() const override { return GroupingProperty::Tier; }
    std::int32_t UnionKey() const override { return Key; }
};

class MaxWaveGroupingCondition : public ValueInRangeGroupingCondition {
public:
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.MaxWaveGroupingCondition";
    static constexpr std::int32_t Key = 2;
    GroupingProperty Property() const override { return GroupingProperty::WaveRange; }
    std::int32_t UnionKey() const override { return Key; }
};

// A missing condition, and one whose key names no subtype, are null.
template <>
struct ValueCodec<std::shared_ptr<GroupingCondition>> {
    // A tier condition from 2 to 5 is written as an array of 2: key 1, then the record with
    // MinValue 2 and MaxValue 5.
    static void Write(MessagePackWriter& writer, const std::shared_ptr<GroupingCondition>& value) {
        if (!value) {
            writer.WriteNil();
            return;
        }
        writer.WriteArrayHeader(2);
        writer.Write(value->UnionKey());
        // Visit is a template and cannot be virtual, so the concrete type is found by cast. A
        // subtype that is neither of the two makes the reference cast below throw std::bad_cast,
        // after the header and key are already written.
        if (const auto* tier = dynamic_cast<const TierGroupingCondition*>(value.get()))
            ValueCodec<TierGroupingCondition>::Write(writer, *tier);
        else
            ValueCodec<MaxWaveGroupingCondition>::Write(
                writer, dynamic_cast<const MaxWaveGroupingCondition&>(*value));
    }
    static void Read(MessagePackReader& reader, std::shared_ptr<GroupingCondition>& value) {
        // Cleared first, so an old condition does not survive a nil, an unknown key or an
        // exception; the branches below assign only after the whole body has been read.
        value.reset();
        if (reader.TryReadNil()) return;
        // Taken before the header is read, so the error message points at the start of the union.
        const std::size_t at = reader.Position();
        if (reader.ReadArrayHeader() != 2)
            throw MessagePackException("GroupingCondition: a union must be an array of 2 at byte " +
                                       std::to_string(at));
        const std::int32_t key = reader.ReadInt32();
        if (key == TierGroupingCondition::Key) {
            auto tier = std::make_shared<TierGroupingCondition>();
            ValueCodec<TierGroupingCondition>::Read(reader, *tier);
            value = std::move(tier);
        } else if (key == MaxWaveGroupingCondition::Key) {
            auto wave = std::make_shared<MaxWaveGroupingCondition>();
            ValueCodec<MaxWaveGroupingCondition>::Read(reader, *wave);
            value = std::move(wave);
        } else {
            // Steps over the body of an unknown kind, so that the reader stands at the next value
            // and the rest of the message can still be read.
            reader.Skip();
        }
    }
};

}  // namespace game
