#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/VantorServerShared/Guid.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackException.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackReader.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackWriter.h"

namespace game {

// How a record of the game-server contract travels. A record lists its fields once, in order, in its
// visitor: v("Name", Field) for the map layout (a map keyed by field name), v(index, "Name", Field)
// with `static constexpr RecordLayout Layout = RecordLayout::Index` for the index layout (an array
// whose element i is the field of index i). A record held directly (the value records) always
// exists, and nil in its place is a decoding error; one that may be missing is held in std::optional
// and travels as nil. A record's defaults are those of its constructor; decoding starts from them.
enum class RecordLayout : std::uint8_t { Map, Index };

template <class T>
struct ValueCodec;

namespace detail {

template <class T>
concept WireRecord = requires(T& t) {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr RecordLayout LayoutOf() {
    if constexpr (requires { T::Layout; })
        return T::Layout;
    else
        return RecordLayout::Map;
}

// The record's short name, for error messages.
inline std::string_view ShortName(std::string_view typeName) {
    const std::size_t dot = typeName.rfind('.');
    return dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
}

[[noreturn]] inline void Rethrow(std::string_view record, std::string_view field,
                                 const MessagePackException& e) {
    throw MessagePackException(std::string(ShortName(record)) + "." + std::string(field) + ": " + e.what());
}

// The field names and indices of a record, and its keys encoded once for the life of the process.
struct FieldTable {
    std::vector<std::string_view> names;
    std::vector<int> indices;
    std::vector<std::vector<std::uint8_t>> encodedKeys;
    int arrayLength = 0;
};

struct FieldCollector {
    FieldTable& table;
    template <class F>
    void operator()(std::string_view name, F&) {
        table.names.push_back(name);
        table.indices.push_back(static_cast<int>(table.names.size()) - 1);
        table.encodedKeys.push_back(MessagePackWriter::EncodeKey(name));
    }
    template <class F>
    void operator()(int index, std::string_view name, F&) {
        table.names.push_back(name);
        table.indices.push_back(index);
        table.arrayLength = std::max(table.arrayLength, index + 1);
    }
};

template <class T>
const FieldTable& FieldsOf() {
    static const FieldTable table = [] {
        FieldTable t;
        T sample;
        FieldCollector collector{t};
        sample.Visit(collector);
        return t;
    }();
    return table;
}

struct FieldWriter {
    MessagePackWriter& writer;
    const FieldTable& table;
    std::size_t field = 0;
    int nextIndex = 0;

    template <class F>
    void operator()(std::string_view, const F& value) {
        writer.WriteRaw(table.encodedKeys[field++]);
        ValueCodec<F>::Write(writer, value);
    }
    template <class F>
    void operator()(int index, std::string_view, const F& value) {
        for (; nextIndex < index; ++nextIndex) writer.WriteNil();
        ValueCodec<F>::Write(writer, value);
        ++nextIndex;
        ++field;
    }
};

// Reads the value of field number `target` (in visiting order) and ignores the others.
template <class T>
struct FieldReader {
    MessagePackReader& reader;
    std::size_t target;
    std::size_t field = 0;

    template <class F>
    void operator()(std::string_view name, F& value) {
        if (field++ != target) return;
        try {
            ValueCodec<F>::Read(reader, value);
        } catch (const MessagePackException& e) {
            Rethrow(T::TypeName, name, e);
        }
    }
    template <class F>
    void operator()(int, std::string_view name, F& value) {
        (*this)(name, value);
    }
};

}  // namespace detail

// Records.
template <detail::WireRecord T>
struct ValueCodec<T> {
    static void Write(MessagePackWriter& writer, const T& value) {
        const detail::FieldTable& table = detail::FieldsOf<T>();
        if constexpr (detail::LayoutOf<T>() == RecordLayout::Index)
            writer.WriteArrayHeader(static_cast<std::uint32_t>(table.arrayLength));
        else
            writer.WriteMapHeader(static_cast<std::uint32_t>(table.names.size()));
        detail::FieldWriter fields{writer, table};
        // The visitor is shared with decoding; writing only reads the fields.
        const_cast<T&>(value).Visit(fields);
    }

    static void Read(MessagePackReader& reader, T& value) {
        const detail::FieldTable& table = detail::FieldsOf<T>();
        if (reader.TryReadNil()) {
            throw MessagePackException(std::string(detail::ShortName(T::TypeName)) +
                                       ": nil where the record must be present");
        }
        if constexpr (detail::LayoutOf<T>() == RecordLayout::Index) {
            const std::uint32_t count = Header(reader, true);
            for (std::uint32_t i = 0; i < count; ++i) {
                std::size_t field = table.indices.size();
                for (std::size_t f = 0; f < table.indices.size(); ++f) {
                    if (table.indices[f] == static_cast<int>(i)) field = f;
                }
                if (field == table.indices.size()) {
                    reader.Skip();
                    continue;
                }
                detail::FieldReader<T> fields{reader, field};
                value.Visit(fields);
            }
        } else {
            const std::uint32_t count = Header(reader, false);
            for (std::uint32_t i = 0; i < count; ++i) {
                std::string_view key;
                try {
                    key = reader.ReadStringBytes();
                } catch (const MessagePackException& e) {
                    detail::Rethrow(T::TypeName, "(key)", e);
                }
                std::size_t field = table.names.size();
                for (std::size_t f = 0; f < table.names.size(); ++f) {
                    if (table.names[f] == key) {
                        field = f;
                        break;
                    }
                }
                if (field == table.names.size()) {
                    reader.Skip();
                    continue;
                }
                detail::FieldReader<T> fields{reader, field};
                value.Visit(fields);
            }
        }
    }

private:
    static std::uint32_t Header(MessagePackReader& reader, bool array) {
        try {
            return array ? reader.ReadArrayHeader() : reader.ReadMapHeader();
        } catch (const MessagePackException& e) {
            throw MessagePackException(std::string(detail::ShortName(T::TypeName)) + ": " + e.what());
        }
    }
};

// A record or list that may be missing: nil.
template <class T>
struct ValueCodec<std::optional<T>> {
    static void Write(MessagePackWriter& writer, const std::optional<T>& value) {
        if (value)
            ValueCodec<T>::Write(writer, *value);
        else
            writer.WriteNil();
    }
    static void Read(MessagePackReader& reader, std::optional<T>& value) {
        if (reader.TryReadNil()) {
            value.reset();
            return;
        }
        value.emplace();
        ValueCodec<T>::Read(reader, *value);
    }
};

template <>
struct ValueCodec<bool> {
    static void Write(MessagePackWriter& writer, bool value) { writer.Write(value); }
    static void Read(MessagePackReader& reader, bool& value) { value = reader.ReadBool(); }
};
template <>
struct ValueCodec<std::int32_t> {
    static void Write(MessagePackWriter& writer, std::int32_t value) { writer.Write(value); }
    static void Read(MessagePackReader& reader, std::int32_t& value) { value = reader.ReadInt32(); }
};
template <>
struct ValueCodec<std::int64_t> {
    static void Write(MessagePackWriter& writer, std::int64_t value) { writer.Write(value); }
    static void Read(MessagePackReader& reader, std::int64_t& value) { value = reader.ReadInt64(); }
};
template <>
struct ValueCodec<float> {
    static void Write(MessagePackWriter& writer, float value) { writer.Write(value); }
    static void Read(MessagePackReader& reader, float& value) { value = reader.ReadFloat32(); }
};
// A text that may be missing.
template <>
struct ValueCodec<std::optional<std::string>> {
    static void Write(MessagePackWriter& writer, const std::optional<std::string>& value) {
        writer.Write(value);
    }
    static void Read(MessagePackReader& reader, std::optional<std::string>& value) {
        value = reader.ReadString();
    }
};
// A text that is always there (a GUID's text, a request's argument).
template <>
struct ValueCodec<std::string> {
    static void Write(MessagePackWriter& writer, const std::string& value) {
        writer.Write(std::string_view(value));
    }
    static void Read(MessagePackReader& reader, std::string& value) {
        value = std::string(reader.ReadStringBytes());
    }
};
// Bytes that may be missing.
template <>
struct ValueCodec<std::optional<std::vector<std::uint8_t>>> {
    static void Write(MessagePackWriter& writer, const std::optional<std::vector<std::uint8_t>>& value) {
        if (value)
            writer.WriteBinary(*value);
        else
            writer.WriteNil();
    }
    static void Read(MessagePackReader& reader, std::optional<std::vector<std::uint8_t>>& value) {
        value = reader.ReadBinary();
    }
};
template <>
struct ValueCodec<engine::DateTime> {
    static void Write(MessagePackWriter& writer, const engine::DateTime& value) { writer.Write(value); }
    static void Read(MessagePackReader& reader, engine::DateTime& value) { value = reader.ReadTimestamp(); }
};
// A duration: its count of 100-nanosecond ticks.
template <>
struct ValueCodec<engine::TimeSpan> {
    static void Write(MessagePackWriter& writer, const engine::TimeSpan& value) {
        writer.Write(value.Ticks());
    }
    static void Read(MessagePackReader& reader, engine::TimeSpan& value) {
        value = engine::TimeSpan(reader.ReadInt64());
    }
};
template <>
struct ValueCodec<Guid> {
    static void Write(MessagePackWriter& writer, const Guid& value) {
        writer.Write(std::string_view(value.ToString()));
    }
    static void Read(MessagePackReader& reader, Guid& value) {
        const std::size_t at = reader.Position();
        const std::optional<Guid> guid = Guid::TryParse(reader.ReadStringBytes());
        if (!guid) throw MessagePackException("expected a GUID text at byte " + std::to_string(at));
        value = *guid;
    }
};
// Enumerations travel as their integer value; a value that names no member is kept as it is.
template <class E>
requires std::is_enum_v<E>
struct ValueCodec<E> {
    static void Write(MessagePackWriter& writer, E value) {
        writer.Write(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    }
    static void Read(MessagePackReader& reader, E& value) {
        value = static_cast<E>(static_cast<std::underlying_type_t<E>>(reader.ReadInt32()));
    }
};
// A list (inside std::optional when it may be missing).
template <class T>
struct ValueCodec<std::vector<T>> {
    static void Write(MessagePackWriter& writer, const std::vector<T>& value) {
        writer.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
        for (const T& item : value) ValueCodec<T>::Write(writer, item);
    }
    static void Read(MessagePackReader& reader, std::vector<T>& value) {
        const std::uint32_t count = reader.ReadArrayHeader();
        value.clear();
        value.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            ValueCodec<T>::Read(reader, value.emplace_back());
        }
    }
};
// A pair: an array of 2.
template <class A, class B>
struct ValueCodec<std::pair<A, B>> {
    static void Write(MessagePackWriter& writer, const std::pair<A, B>& value) {
        writer.WriteArrayHeader(2);
        ValueCodec<A>::Write(writer, value.first);
        ValueCodec<B>::Write(writer, value.second);
    }
    static void Read(MessagePackReader& reader, std::pair<A, B>& value) {
        const std::size_t at = reader.Position();
        if (reader.ReadArrayHeader() != 2)
            throw MessagePackException("a pair must be an array of 2 at byte " + std::to_string(at));
        ValueCodec<A>::Read(reader, value.first);
        ValueCodec<B>::Read(reader, value.second);
    }
};

// Whole bodies.
class MessagePackSerializer {
public:
    template <class T>
    static std::vector<std::uint8_t> Serialize(const T& value) {
        MessagePackWriter writer;
        ValueCodec<T>::Write(writer, value);
        return writer.Take();
    }

    // The value that fills `body` exactly; trailing bytes are an error like missing ones.
    template <class T>
    static T Deserialize(std::span<const std::uint8_t> body) {
        MessagePackReader reader(body);
        T value{};
        ValueCodec<T>::Read(reader, value);
        if (!reader.End())
            throw MessagePackException(std::to_string(reader.Remaining()) +
                                       " bytes after the value at byte " + std::to_string(reader.Position()));
        return value;
    }

    // A request body from a method's arguments: nil for none, the value itself for one, an array of
    // the arguments in order for two or more.
    template <class... Args>
    static std::vector<std::uint8_t> PackArguments(const Args&... args) {
        MessagePackWriter writer;
        if constexpr (sizeof...(Args) == 0) {
            writer.WriteNil();
        } else if constexpr (sizeof...(Args) == 1) {
            (ValueCodec<Args>::Write(writer, args), ...);
        } else {
            writer.WriteArrayHeader(sizeof...(Args));
            (ValueCodec<Args>::Write(writer, args), ...);
        }
        return writer.Take();
    }
};

}  // namespace game
