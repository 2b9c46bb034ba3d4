#pragma once

#include <string>
#include <string_view>

#include "engine/serialization/Json.h"
#include "engine/serialization/MemberKinds.h"

namespace game {

// Turns state records into their stored text and back; every provider and migration goes through it.
// The operations are templates over the record type; an implementation sees a record through its
// codec (its type name and its JSON read and write).
class StatesSerializer {
public:
    virtual ~StatesSerializer() = default;

    // `data` read as T with "$type" tags skipped: every member gets its declared type.
    template <class T>
    T DeserializeIgnoreType(std::string_view data) {
        T value{};
        Read(data, CodecOf<T>(), &value, false, nullptr);
        return value;
    }

    // `data` read as T with "$type" tags honoured (resolved only against the registered subtypes of
    // each member's declared type). Throws what reading throws (engine::FormatException for a text that
    // is not T's JSON).
    // With a report, what the read skipped or missed is noted there (engine::JsonReadReport).
    template <class T>
    T Deserialize(std::string_view data, engine::JsonReadReport* report = nullptr) {
        T value{};
        Read(data, CodecOf<T>(), &value, true, report);
        return value;
    }

    // The text of `data`.
    template <class T>
    std::string Serialize(const T& data) {
        return Write(CodecOf<T>(), &data);
    }
    // The same text, in `text` (replaced, its capacity kept where the format allows).
    template <class T>
    void SerializeInto(const T& data, std::string& text) {
        WriteInto(CodecOf<T>(), &data, text);
    }

protected:
    struct StateCodec {
        // T's full type name ("Meta.Shop.ShopModuleState"), or the compiler's name of a type without one.
        std::string typeName;
        void (*read)(engine::JsonValue json, void* value, const engine::JsonReadOptions& options);
        void (*write)(engine::JsonWriter& writer, const void* value);
    };

    virtual void Read(std::string_view data, const StateCodec& codec, void* value, bool honourTypeTags,
                      engine::JsonReadReport* report) = 0;
    virtual std::string Write(const StateCodec& codec, const void* value) = 0;
    virtual void WriteInto(const StateCodec& codec, const void* value, std::string& text) {
        text = Write(codec, value);
    }

private:
    template <class T>
    static const StateCodec& CodecOf() {
        static const StateCodec codec{
            engine::serialization::TypeDisplayName<T>(),
            [](engine::JsonValue json, void* value, const engine::JsonReadOptions& options) {
                engine::ReadJson(json, *static_cast<T*>(value), options);
            },
            [](engine::JsonWriter& writer, const void* value) {
                writer.Write(*static_cast<const T*>(value));
            },
        };
        return codec;
    }
};

}  // namespace game
