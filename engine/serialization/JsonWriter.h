#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonOptions.h"
#include "engine/serialization/MemberKinds.h"
#include "engine/serialization/SubtypeRegistry.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// Writes JSON text: a visitor kind for records (members in visit order) and a builder for
// documents made by hand. Numbers in full (64-bit integers, shortest round-trip text for float and
// double), strings escaped with their UTF-8 kept (invalid UTF-8 becomes U+FFFD so that the text
// always reads back). Throws JsonWriteException, with the field's path, for NaN and infinities
// and for a polymorphic member holding a subtype that is not registered for its declared type.
class JsonWriter {
public:
    static constexpr bool IsReader = false;

    explicit JsonWriter(const JsonWriteOptions& options = {});

    // Any supported value (Visitor.h); records as objects, a polymorphic member's subtype with its
    // "$type" tag first.
    template <class T>
    void Write(const T& value);

    template <class T>
    void operator()(FieldName name, T&& field) {
        Key(name.name);
        try {
            Write(field);
        } catch (JsonWriteException& error) {
            error.AddOuterField(name.name);
            throw;
        }
    }

    // The members of a registered subtype, inside the object its caller opened after the "$type" tag:
    // a record's fields; a list's or set's elements as "$values"; a map's entries.
    template <class R>
    void VisitSubtype(R& object) {
        if constexpr (VisitableBy<R, JsonWriter>) {
            object.Visit(*this);
        } else if constexpr (serialization::Vector<R> || serialization::Set<R>) {
            Key("$values");
            WriteSequence(object);
        } else {
            static_assert(serialization::Map<R>, "a subtype is a record, a list, a set or a map");
            WriteMapMembers(object);
        }
    }

    // The builder: one value at the top; inside an object, Key before each value.
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void WriteNull();
    void WriteBool(bool value);
    void WriteInt(std::int64_t value);
    void WriteUInt(std::uint64_t value);
    void WriteDouble(double value);
    void WriteFloat(float value);
    void WriteString(std::string_view value);

    const std::string& Text() const { return _out; }
    // Hands the text over and starts again empty.
    std::string Take();
    // Starts again empty in `buffer`, keeping its capacity: a caller that writes often hands back
    // the text it took last time.
    void UseBuffer(std::string buffer);
    void Clear();

    const SerializationContext& Context() const { return *_context; }
    const JsonWriteOptions& Options() const { return _options; }

private:
    template <class T>
    void WriteEnum(T value);
    template <class P>
    void WritePointer(const P& pointer);
    template <class S>
    void WriteSequence(const S& sequence);
    template <class M>
    void WriteMap(const M& map);
    template <class M>
    void WriteMapMembers(const M& map);
    template <class K>
    void MapKey(const K& key);

    void BeforeValue();
    void NewLine();
    void Open(char bracket);
    void Close(char bracket);
    [[noreturn]] static void ThrowUnregisteredSubtype(const std::type_info& type, const std::string& base);

    std::string _out;
    // The text of a value's appended form (SerializedAs<T>::SaveInto), kept between values.
    std::string _scratch;
    JsonWriteOptions _options;
    const SerializationContext* _context;
    int _depth = 0;
    bool _first = true;
    bool _afterKey = false;
};

template <class T>
void JsonWriter::Write(const T& value) {
    namespace s = serialization;
    if constexpr (HasSerializedForm<T>) {
        if constexpr (requires(std::string & out) { SerializedAs<T>::SaveInto(out, value, Context()); }) {
            // Text forms that can be appended go through the kept scratch text.
            _scratch.clear();
            SerializedAs<T>::SaveInto(_scratch, value, Context());
            WriteString(_scratch);
        } else {
            Write(SerializedAs<T>::Save(value, Context()));
        }
    } else if constexpr (s::Boolean<T>) {
        WriteBool(value);
    } else if constexpr (s::Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            WriteInt(value);
        } else {
            WriteUInt(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(value);
    } else if constexpr (s::String<T>) {
        WriteString(value);
    } else if constexpr (s::Enumeration<T>) {
        WriteEnum(value);
    } else if constexpr (s::Optional<T>) {
        if (value) {
            Write(*value);
        } else {
            WriteNull();
        }
    } else if constexpr (s::OwningPointer<T>) {
        WritePointer(value);
    } else if constexpr (s::Vector<T> || s::FixedArray<T> || s::Set<T>) {
        WriteSequence(value);
    } else if constexpr (s::Map<T>) {
        WriteMap(value);
    } else if constexpr (s::GlmVector<T>) {
        static constexpr std::string_view names[] = {"x", "y", "z", "w"};
        BeginObject();
        for (int i = 0; i < T::length(); ++i) {
            Key(names[i]);
            Write(value[i]);
        }
        EndObject();
    } else if constexpr (s::GlmQuaternion<T>) {
        BeginObject();
        (*this)("x", value.x);
        (*this)("y", value.y);
        (*this)("z", value.z);
        (*this)("w", value.w);
        EndObject();
    } else if constexpr (VisitableBy<T, JsonWriter>) {
        BeginObject();
        const_cast<T&>(value).Visit(*this);
        EndObject();
    } else {
        static_assert(VisitableBy<T, JsonWriter>,
                      "not a serialisable type: give it a Visit method or specialise engine::SerializedAs");
    }
}

template <class T>
void JsonWriter::WriteEnum(T value) {
    if constexpr (HasEnumNames<T>) {
        if (_options.enumsAsNames) {
            if (std::string_view name = EnumName(value); !name.empty()) {
                WriteString(name);
                return;
            }
        }
    }
    Write(static_cast<std::underlying_type_t<T>>(value));
}

template <class P>
void JsonWriter::WritePointer(const P& pointer) {
    using Base = typename P::element_type;
    if (!pointer) {
        WriteNull();
        return;
    }
    if constexpr (std::is_polymorphic_v<Base>) {
        const std::type_info& type = typeid(*pointer);
        if (type != typeid(Base)) {
            const SubtypeEntry<Base>* entry = SubtypeRegistry<Base>::Find(type);
            if (!entry) ThrowUnregisteredSubtype(type, serialization::TypeDisplayName<Base>());
            BeginObject();
            if (_options.writeTypeTags) {
                Key("$type");
                WriteString(entry->tag);
            }
            entry->Visit(*this, *pointer);
            EndObject();
            return;
        }
    }
    if constexpr (!std::is_abstract_v<Base>) Write(*pointer);
}

template <class S>
void JsonWriter::WriteSequence(const S& sequence) {
    BeginArray();
    std::size_t index = 0;
    for (auto&& element : sequence) {
        try {
            Write(static_cast<const typename S::value_type&>(element));
        } catch (JsonWriteException& error) {
            error.AddOuterIndex(index);
            throw;
        }
        ++index;
    }
    EndArray();
}

template <class M>
void JsonWriter::WriteMap(const M& map) {
    BeginObject();
    WriteMapMembers(map);
    EndObject();
}

template <class M>
void JsonWriter::WriteMapMembers(const M& map) {
    static_assert(serialization::MapKey<typename M::key_type>,
                  "map keys are strings, integers or enumerations with ENGINE_ENUM_NAMES");
    for (const auto& [key, value] : map) {
        MapKey(key);
        try {
            Write(value);
        } catch (JsonWriteException& error) {
            if constexpr (serialization::String<typename M::key_type>) {
                error.AddOuterField(key);
            } else if constexpr (serialization::Integer<typename M::key_type>) {
                error.AddOuterField(std::to_string(key));
            } else {
                error.AddOuterField(EnumToString(key));
            }
            throw;
        }
    }
}

template <class K>
void JsonWriter::MapKey(const K& key) {
    if constexpr (serialization::String<K>) {
        Key(key);
    } else if constexpr (serialization::Integer<K>) {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
        Key(std::string_view(buffer, result.ptr));
    } else {
        // Enumeration keys by member name; a value without a name as its number.
        if (std::string_view name = EnumName(key); !name.empty()) {
            Key(name);
        } else {
            MapKey(static_cast<std::underlying_type_t<K>>(key));
        }
    }
}

}  // namespace engine
