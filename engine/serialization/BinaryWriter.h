#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/serialization/BinaryErrors.h"
#include "engine/serialization/MemberKinds.h"
#include "engine/serialization/SerializationContext.h"
#include "engine/serialization/SubtypeRegistry.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// The compact binary form of records, for configuration tables: no names, only values, little-endian.
//
//   bool                    1 byte, 0 or 1
//   integers, enumerations  their own width (an enumeration its underlying type's), two's complement
//   float, double           IEEE 754, 4 and 8 bytes
//   std::string             32-bit byte count, then the UTF-8 bytes
//   list, array, set        32-bit element count, then the elements
//   map                     32-bit entry count, then key and value of each entry
//   record                  1 byte: the number of members that follow (at most 254), then the
//                           members in visit order; 255 is the null-object marker (no record)
//   std::optional           of a record: the record or 255; of a string, list or map: the value or the
//                           count -1; of anything else: 1 byte (0 none, 1 some), then the value
//   owning pointer          of a plain record: the record or 255; of a polymorphic type: a union
//                           header (the subtype's union tag as 1 byte when below 250, else 250 and the
//                           tag as 16 bits), then the record; null is the single byte 255
//   DateTime, TimeSpan      64 bits: ticks (a DateTime with its kind in the top two bits)
//   glm vectors and quaternions   their components (x, y, z, w)
//
// Union tags are given per declared base type with RegisterUnionTag (Subtypes.h). Readers accept a
// record with fewer members than its type (the rest keep their defaults) and refuse one with more.
class BinaryWriter {
public:
    static constexpr bool IsReader = false;
    static constexpr std::uint8_t NullMarker = 255;
    static constexpr std::uint8_t MaxMembers = 254;
    static constexpr std::uint8_t WideTagMarker = 250;

    explicit BinaryWriter(const SerializationContext* context = nullptr)
        : _context(context ? context : &SerializationContext::Empty()) {}

    template <class T>
    void Write(const T& value);

    template <class T>
    void operator()(FieldName, T&& field) {
        ++_members;
        Write(field);
    }

    // A registered subtype after the union header its caller wrote: a record, list, set or map.
    template <class R>
    void VisitSubtype(R& object) {
        if constexpr (VisitableBy<R, BinaryWriter>) {
            WriteRecord(object);
        } else if constexpr (serialization::Vector<R> || serialization::Set<R>) {
            WriteSequence(object);
        } else {
            static_assert(serialization::Map<R>, "a subtype is a record, a list, a set or a map");
            WriteMap(object);
        }
    }

    void WriteByte(std::uint8_t value) { _out.push_back(value); }
    template <class N>
    void WriteNumber(N value) {
        static_assert(std::is_arithmetic_v<N>);
        unsigned char bytes[sizeof(N)];
        std::memcpy(bytes, &value, sizeof(N));
        if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(N));
        _out.insert(_out.end(), bytes, bytes + sizeof(N));
    }
    void WriteCount(std::size_t count, std::string_view what);
    void WriteString(std::string_view text);
    // A polymorphic value's union header, or the null marker when `tag` is negative.
    void WriteUnionHeader(int tag);

    const std::vector<std::uint8_t>& Bytes() const { return _out; }
    std::vector<std::uint8_t> Take() { return std::move(_out); }

    const SerializationContext& Context() const { return *_context; }

private:
    template <class R>
    void WriteRecord(R& record);
    template <class P>
    void WritePointer(const P& pointer);
    template <class S>
    void WriteSequence(const S& sequence);
    template <class M>
    void WriteMap(const M& map);
    [[noreturn]] static void ThrowTooManyMembers(const std::string& type, int count);
    [[noreturn]] static void ThrowNotInUnion(const std::type_info& type, const std::string& base);

    std::vector<std::uint8_t> _out;
    const SerializationContext* _context;
    int _members = 0;
};

template <class T>
void BinaryWriter::Write(const T& value) {
    namespace s = serialization;
    if constexpr (std::is_same_v<T, DateTime>) {
        WriteNumber(static_cast<std::int64_t>(static_cast<std::uint64_t>(value.Ticks()) |
                                              (static_cast<std::uint64_t>(value.Kind()) << 62)));
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        WriteNumber(value.Ticks());
    } else if constexpr (HasSerializedForm<T>) {
        Write(SerializedAs<T>::Save(value, Context()));
    } else if constexpr (s::Boolean<T>) {
        WriteByte(value ? 1 : 0);
    } else if constexpr (s::Integer<T> || s::Floating<T>) {
        WriteNumber(value);
    } else if constexpr (s::Enumeration<T>) {
        WriteNumber(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (s::String<T>) {
        WriteString(value);
    } else if constexpr (s::Optional<T>) {
        using V = typename T::value_type;
        if constexpr (VisitableBy<V, BinaryWriter>) {
            if (value) {
                Write(*value);
            } else {
                WriteByte(NullMarker);
            }
        } else if constexpr (s::String<V> || s::Vector<V> || s::FixedArray<V> || s::Set<V> || s::Map<V>) {
            if (value) {
                Write(*value);
            } else {
                WriteNumber(std::int32_t{-1});
            }
        } else {
            WriteByte(value ? 1 : 0);
            if (value) Write(*value);
        }
    } else if constexpr (s::OwningPointer<T>) {
        WritePointer(value);
    } else if constexpr (s::Vector<T> || s::FixedArray<T> || s::Set<T>) {
        WriteSequence(value);
    } else if constexpr (s::Map<T>) {
        WriteMap(value);
    } else if constexpr (s::GlmVector<T>) {
        for (int i = 0; i < T::length(); ++i) Write(value[i]);
    } else if constexpr (s::GlmQuaternion<T>) {
        Write(value.x);
        Write(value.y);
        Write(value.z);
        Write(value.w);
    } else if constexpr (VisitableBy<T, BinaryWriter>) {
        WriteRecord(const_cast<T&>(value));
    } else {
        static_assert(VisitableBy<T, BinaryWriter>,
                      "not a serialisable type: give it a Visit method or specialise engine::SerializedAs");
    }
}

template <class R>
void BinaryWriter::WriteRecord(R& record) {
    const int outer = _members;
    const std::size_t header = _out.size();
    _members = 0;
    WriteByte(0);
    record.Visit(*this);
    if (_members > MaxMembers) ThrowTooManyMembers(serialization::TypeDisplayName<R>(), _members);
    _out[header] = static_cast<std::uint8_t>(_members);
    _members = outer;
}

template <class P>
void BinaryWriter::WritePointer(const P& pointer) {
    using Base = typename P::element_type;
    if constexpr (std::is_polymorphic_v<Base>) {
        if (!pointer) {
            WriteByte(NullMarker);
            return;
        }
        const SubtypeEntry<Base>* entry = SubtypeRegistry<Base>::Find(typeid(*pointer));
        if (!entry || entry->unionTag < 0)
            ThrowNotInUnion(typeid(*pointer), serialization::TypeDisplayName<Base>());
        WriteUnionHeader(entry->unionTag);
        entry->Visit(*this, *pointer);
    } else {
        if (pointer) {
            Write(*pointer);
        } else {
            WriteByte(NullMarker);
        }
    }
}

template <class S>
void BinaryWriter::WriteSequence(const S& sequence) {
    WriteCount(sequence.size(), "list");
    for (auto&& element : sequence) Write(static_cast<const typename S::value_type&>(element));
}

template <class M>
void BinaryWriter::WriteMap(const M& map) {
    WriteCount(map.size(), "map");
    for (const auto& [key, value] : map) {
        Write(key);
        Write(value);
    }
}

}  // namespace engine
