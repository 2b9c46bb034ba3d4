/*
 * Turns a byte span into typed values by walking it once from front to back. Read picks the
 * decoding for a type at compile time and recurses through containers, pointers and records; a
 * record's Visit calls back into operator(), which reads one field at a time. The offset, the
 * member counters and the current field name are shared by all nested reads, so the order of reads
 * must match the order of the data exactly.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/serialization/BinaryErrors.h"
#include "engine/serialization/MemberKinds.h"
#include "engine/serialization/SerializationContext.h"
#include "engine/serialization/SubtypeRegistry.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// Reads the compact binary form that BinaryWriter describes. A record with fewer members than its
// type reads those leading members and leaves the rest as they were; one with more throws. A null
// marker read into a plain record leaves the record as it was; into a pointer or optional, makes it
// empty. Throws BinaryFormatException (with the byte offset) for data that ends early or does not fit.
class BinaryReader {
public:
    static constexpr bool IsReader = true;

    // The bytes and the context are referenced, not copied, so both must outlive the reader.
    explicit BinaryReader(std::span<const std::uint8_t> data, const SerializationContext* context = nullptr)
        : _data(data), _context(context ? context : &SerializationContext::Empty()) {}

    template <class T>
    void Read(T& value);

    template <class T>
    void operator()(FieldName name, T&& field) {
        // The counter advances even for a field that is skipped, so after Visit it holds the
        // number of fields the type has. ReadRecordBody relies on that to detect a record with too
        // many members.
        if (_member++ >= _memberLimit) return;
        _field = name.name;
        if constexpr (IsWriteOnlyField<T>) {
            // The value is discarded, but its bytes must still be consumed or the next field would
            // start in the wrong place.
            std::remove_cvref_t<T> skipped{};
            Read(skipped);
        } else {
            Read(field);
        }
    }

    // A registered subtype after the union header its caller read: a record, list, set or map.
    template <class R>
    void VisitSubtype(R& object) {
        if constexpr (VisitableBy<R, BinaryReader>) {
            // The subtype has a header of its own behind the union's: the bytes 4, 2 mean tag 4,
            // then a record of two members.
            const std::uint8_t header = ReadByte();
            if (header != 255) ReadRecordBody(object, header);
        } else if constexpr (serialization::Vector<R> || serialization::Set<R>) {
            ReadSequence(object, ReadCount());
        } else {
            static_assert(serialization::Map<R>, "a subtype is a record, a list, a set or a map");
            ReadMap(object, ReadCount());
        }
    }

    std::uint8_t ReadByte();
    template <class N>
    N ReadNumber() {
        static_assert(std::is_arithmetic_v<N>);
        Need(sizeof(N));
        unsigned char bytes[sizeof(N)];
        // Copied bytewise because the data may be unaligned for N. The form is little-endian: the
        // bytes 44, 1, 0, 0 are the 32-bit number 300.
        std::memcpy(bytes, _data.data() + _offset, sizeof(N));
        if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(N));
        _offset += sizeof(N);
        N value;
        std::memcpy(&value, bytes, sizeof(N));
        return value;
    }
    // A 32-bit count; -1 (absent) comes back as -1, any other negative count throws.
    std::int32_t ReadCount();
    std::string ReadString();
    // A union header: the tag, or -1 for the null marker.
    int ReadUnionHeader();

    std::size_t Offset() const { return _offset; }
    // Cannot wrap below zero: the offset only advances after Need has confirmed that the bytes are
    // there.
    std::size_t Remaining() const { return _data.size() - _offset; }
    const SerializationContext& Context() const { return *_context; }

private:
    template <class R>
    void ReadRecordBody(R& record, std::uint8_t members);
    template <class P>
    void ReadPointer(P& pointer);
    template <class S>
    void ReadSequence(S& sequence, std::int32_t count);
    template <class M>
    void ReadMap(M& map, std::int32_t count);
    template <class T>
    void ReadCustom(T& value);

    void Need(std::size_t bytes) const;
    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailMemberCount(const std::string& type, int found, int expected) const;
    [[noreturn]] void FailUnknownTag(int tag, const std::string& base) const;
    [[noreturn]] void FailNotFinite(double value) const;

    std::span<const std::uint8_t> _data;
    std::size_t _offset = 0;
    const SerializationContext* _context;
    // Fields visited so far in the current record, and the number its header announced.
    int _member = 0;
    int _memberLimit = 0;
    // The field being read, for messages.
    std::string_view _field;
};

template <class T>
void BinaryReader::Read(T& value) {
    namespace s = serialization;
    if constexpr (std::is_same_v<T, DateTime>) {
        // The low 62 bits hold the ticks and the top two the kind: a raw value of 2^62 + 5 is kind
        // 1 with 5 ticks. The value is made unsigned first so that the shift brings in zeros, not
        // copies of the sign bit.
        const auto raw = static_cast<std::uint64_t>(ReadNumber<std::int64_t>());
        const auto ticks = static_cast<std::int64_t>(raw & ((1ULL << 62) - 1));
        const auto kind = static_cast<int>(raw >> 62);
        if (ticks > DateTime::MaxTicks || kind > static_cast<int>(DateTimeKind::Local)) Fail("not a date");
        value = DateTime(ticks, static_cast<DateTimeKind>(kind));
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        value = TimeSpan(ReadNumber<std::int64_t>());
    } else if constexpr (HasSerializedForm<T>) {
        // Tested before the general categories, so a type with a serialized form uses it even if
        // it would also match one of them.
        ReadCustom(value);
    } else if constexpr (s::Boolean<T>) {
        value = ReadByte() != 0;
    } else if constexpr (s::Integer<T>) {
        value = ReadNumber<T>();
    } else if constexpr (s::Floating<T>) {
        // The JSON form cannot hold infinities or NaN; refusing them keeps both forms convertible.
        value = ReadNumber<T>();
        if (!std::isfinite(value)) FailNotFinite(static_cast<double>(value));
    } else if constexpr (s::Enumeration<T>) {
        value = static_cast<T>(ReadNumber<std::underlying_type_t<T>>());
    } else if constexpr (s::String<T>) {
        value = ReadString();
    } else if constexpr (s::Optional<T>) {
        using V = typename T::value_type;
        // A type whose encoding already has a null marker uses that for the empty optional; others
        // get a presence byte in front. An empty optional string is thus the count -1 in four
        // bytes, while an optional 32-bit integer holding 7 is 1, 7, 0, 0, 0.
        if constexpr (VisitableBy<V, BinaryReader>) {
            const std::uint8_t header = ReadByte();
            if (header == 255) {
                value.reset();
            } else {
                // The fresh value means that members missing from a short record get their
                // defaults, not what the optional held before.
                ReadRecordBody(value.emplace(), header);
            }
        } else if constexpr (s::String<V>) {
            const std::int32_t count = ReadCount();
            if (count < 0) {
                value.reset();
            } else {
                // Checked before the string is built, so a damaged count neither allocates nor
                // disturbs the old value.
                Need(static_cast<std::size_t>(count));
                value.emplace(reinterpret_cast<const char*>(_data.data() + _offset),
                              static_cast<std::size_t>(count));
                _offset += static_cast<std::size_t>(count);
            }
        } else if constexpr (s::Vector<V> || s::FixedArray<V> || s::Set<V>) {
            const std::int32_t count = ReadCount();
            if (count < 0) {
                value.reset();
            } else {
                ReadSequence(value.emplace(), count);
            }
        } else if constexpr (s::Map<V>) {
            const std::int32_t count = ReadCount();
            if (count < 0) {
                value.reset();
            } else {
                ReadMap(value.emplace(), count);
            }
        } else {
            if (ReadByte() == 0) {
                value.reset();
            } else {
                Read(value.emplace());
            }
        }
    } else if constexpr (s::OwningPointer<T>) {
        ReadPointer(value);
    } else if constexpr (s::Vector<T> || s::FixedArray<T> || s::Set<T>) {
        ReadSequence(value, ReadCount());
    } else if constexpr (s::Map<T>) {
        ReadMap(value, ReadCount());
    } else if constexpr (s::GlmVector<T>) {
        for (int i = 0; i < T::length(); ++i) Read(value[i]);
    } else if constexpr (s::GlmQuaternion<T>) {
        // The components follow each other without a header, w last; this order is part of the
        // format.
        Read(value.x);
        Read(value.y);
        Read(value.z);
        Read(value.w);
    } else if constexpr (VisitableBy<T, BinaryReader>) {
        const std::uint8_t header = ReadByte();
        if (header != 255) ReadRecordBody(value, header);
    } else {
        static_assert(VisitableBy<T, BinaryReader>,
                      "not a serialisable type: give it a Visit method or specialise engine::SerializedAs");
    }
}

template <class R>
void BinaryReader::ReadRecordBody(R& record, std::uint8_t members) {
    // Records nest within one reader, so the outer record's progress is set aside here and
    // restored once the inner one is complete.
    const int outerMember = _member;
    const int outerLimit = _memberLimit;
    _member = 0;
    _memberLimit = members;
    record.Visit(*this);
    // With three fields in the type, a record of two ends at 3 against 2 and passes; a record of
    // five ends at 3 against 5 and throws.
    if (_member < _memberLimit) FailMemberCount(serialization::TypeDisplayName<R>(), _memberLimit, _member);
    // Runs after the record's fields are filled and its count is accepted, so hooks of nested
    // records run before that of the record around them.
    if constexpr (HasAfterReadHook<R>) record.OnDeserialized(Context());
    _member = outerMember;
    _memberLimit = outerLimit;
}

template <class P>
void BinaryReader::ReadPointer(P& pointer) {
    using Base = typename P::element_type;
    if constexpr (std::is_polymorphic_v<Base>) {
        // A polymorphic base needs a tag to choose the subtype to create. The object is assigned
        // to the pointer only once it is read completely, so a failure leaves the old one in
        // place.
        const int tag = ReadUnionHeader();
        if (tag < 0) {
            pointer.reset();
            return;
        }
        const SubtypeEntry<Base>* entry = SubtypeRegistry<Base>::FindByUnionTag(tag);
        if (!entry) FailUnknownTag(tag, serialization::TypeDisplayName<Base>());
        std::unique_ptr<Base> object = entry->create();
        entry->Visit(*this, *object);
        pointer = std::move(object);
    } else {
        // Without subtypes one byte does both jobs: 255 is null, anything else is the member
        // count.
        const std::uint8_t header = ReadByte();
        if (header == 255) {
            pointer.reset();
            return;
        }
        auto object = std::make_unique<Base>();
        ReadRecordBody(*object, header);
        pointer = std::move(object);
    }
}

template <class S>
void BinaryReader::ReadSequence(S& sequence, std::int32_t count) {
    namespace s = serialization;
    // An absent container reads as an empty one. This must precede the cast below, which would
    // turn -1 into a huge size.
    if (count < 0) count = 0;
    // Every element takes at least one byte: a count beyond the data is damage, not a huge list.
    if (static_cast<std::size_t>(count) > Remaining())
        Fail("the count " + std::to_string(count) + " runs past the data");
    if constexpr (s::FixedArray<S>) {
        if (static_cast<std::size_t>(count) != sequence.size()) {
            Fail("expected an array of " + std::to_string(sequence.size()) + " elements, got " +
                 std::to_string(count));
        }
        for (auto& element : sequence) Read(element);
    } else if constexpr (s::Vector<S>) {
        // Clearing first makes every element start from its default; otherwise a short record
        // would keep members of the element that was there before.
        sequence.clear();
        sequence.resize(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            // A vector of bool hands out proxies, which cannot bind to the reference that Read
            // takes.
            if constexpr (std::is_same_v<typename S::value_type, bool>) {
                bool flag = false;
                Read(flag);
                sequence[i] = flag;
            } else {
                Read(sequence[i]);
            }
        }
    } else {
        sequence.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            // Elements of a set cannot be changed in place, so each is read in full before it is
            // inserted. Repeated items collapse, leaving fewer than the count.
            typename S::value_type item{};
            Read(item);
            sequence.insert(std::move(item));
        }
    }
}

template <class M>
void BinaryReader::ReadMap(M& map, std::int32_t count) {
    if (count < 0) count = 0;
    if (static_cast<std::size_t>(count) > Remaining())
        Fail("the count " + std::to_string(count) + " runs past the data");
    map.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        typename M::key_type key{};
        Read(key);
        // The value is read straight into its slot in the map, so a repeated key is read over the
        // entry already there.
        Read(map[std::move(key)]);
    }
}

template <class T>
void BinaryReader::ReadCustom(T& value) {
    // The stored form is decoded first, then Load converts it to the real value; only the
    // conversion is guarded below.
    typename SerializedAs<T>::Form form{};
    Read(form);
    try {
        SerializedAs<T>::Load(std::move(form), value, Context());
    } catch (const BinaryFormatException&) {
        // Passed on as it is, because its message already carries an offset. Other engine
        // exceptions are rethrown by Fail as format errors, with the offset just past the stored
        // form.
        throw;
    } catch (const Exception& error) {
        Fail(error.what());
    }
}

}  // namespace engine
