#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonOptions.h"
#include "engine/serialization/JsonValue.h"
#include "engine/serialization/MemberKinds.h"
#include "engine/serialization/SubtypeRegistry.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// Reads parsed JSON into values: the visitor kind that fills records. Missing members keep the
// values the record already holds (its defaults); unknown members are skipped; a value of the wrong
// kind throws JsonMappingException naming the document and the path ("Items[3].Count: expected a
// number, got a string"). Lists, sets and maps that are present replace what the value held. With a
// report in the options, the skipped members are listed there.
class JsonReader {
public:
    static constexpr bool IsReader = true;

    explicit JsonReader(const JsonReadOptions& options = {});

    // Reads `json` into `value`, of any supported kind (Visitor.h).
    template <class T>
    void Read(JsonValue json, T& value);

    // Inlined into each record's Visit, where the field's name is a constant.
    template <class T>
    [[gnu::always_inline]] void operator()(FieldName name, T&& field) {
        if constexpr (!IsWriteOnlyField<T>) {
            const std::uint32_t member = FindMember(name.name);
            if (_fieldNames) {
                _fieldNames->push_back(name.name);
                ++_fieldsRead;
                if (member != 0) ++_fieldsFound;
            }
            if (member != 0) Read(JsonValue(_object._tape, member), field);
        } else if (_fieldNames) {
            // A write-only field (a version) is still a member of the stored form, but one that
            // records of other types share: it never counts as found.
            _fieldNames->push_back(name.name);
        }
    }

    // The members of a registered subtype, from the object its caller is reading: a record's fields,
    // a list's or set's "$values", a map's entries.
    template <class R>
    void VisitSubtype(R& object) {
        if constexpr (VisitableBy<R, JsonReader>) {
            VisitFields(object);
        } else if constexpr (serialization::Vector<R> || serialization::Set<R>) {
            ReadSequence(_object, object);
        } else {
            static_assert(serialization::Map<R>, "a subtype is a record, a list, a set or a map");
            ReadMap(_object, object);
        }
    }

    const SerializationContext& Context() const { return *_context; }
    const JsonReadOptions& Options() const { return _options; }

private:
    // Makes `object` the one whose members fields are looked up in, for the scope's lifetime.
    class ObjectScope {
    public:
        ObjectScope(JsonReader& reader, JsonValue object);
        ~ObjectScope();
        ObjectScope(const ObjectScope&) = delete;
        ObjectScope& operator=(const ObjectScope&) = delete;

    private:
        JsonReader& _reader;
        JsonValue _savedObject;
        std::uint32_t _savedCursor;
    };

    template <class R>
    void VisitFields(R& record) {
        if (!_options.report) {
            record.Visit(*this);
        } else {
            std::vector<std::string_view> names;
            std::vector<std::string_view>* outerNames = std::exchange(_fieldNames, &names);
            const std::size_t outerRead = std::exchange(_fieldsRead, 0);
            const std::size_t outerFound = std::exchange(_fieldsFound, 0);
            const bool root = _depth++ == 0;
            record.Visit(*this);
            --_depth;
            _fieldNames = outerNames;
            const std::size_t read = std::exchange(_fieldsRead, outerRead);
            const std::size_t found = std::exchange(_fieldsFound, outerFound);
            if (root) {
                _options.report->rootFields = read;
                _options.report->rootFieldsFound = found;
            }
            ReportUnknownMembers(names);
        }
        if constexpr (HasAfterReadHook<R>) record.OnDeserialized(Context());
    }
    // Lists the members of the current object that none of `names` matches.
    void ReportUnknownMembers(const std::vector<std::string_view>& names);
    template <class T>
    void ReadEnum(JsonValue json, T& value);
    template <class P>
    void ReadPointer(JsonValue json, P& pointer);
    template <class S>
    void ReadSequence(JsonValue json, S& sequence);
    template <class M>
    void ReadMap(JsonValue json, M& map);
    template <class K>
    static bool ParseMapKey(std::string_view text, K& key);
    template <class T>
    void ReadCustom(JsonValue json, T& value);

    // The node of the value of the member `name` of the current object, or 0 when it has none (the
    // first node is a document's root, never a member). Fields are usually stored in the order they
    // are visited: the member after the last one found is tried first, then the search goes on from
    // there to the end and from the first member.
    [[gnu::always_inline]] std::uint32_t FindMember(std::string_view name) {
        const detail::JsonTape& tape = *_object._tape;
        if (_cursor < tape.nodes[_object._index].end) {
            const detail::JsonNode& key = tape.nodes[_cursor];
            if (key.textLength == name.size() &&
                std::memcmp(tape.text.data() + key.textOffset, name.data(), name.size()) == 0) {
                const std::uint32_t value = _cursor + 1;
                _cursor = tape.nodes[value].end;
                return value;
            }
        }
        return SearchMember(name);
    }
    std::uint32_t SearchMember(std::string_view name);
    // The array of a list: the value itself, or the "$values" of a tagged collection.
    static JsonValue SequenceArray(JsonValue json);
    // The "$type" text of an object, when it has one and tags are honoured.
    bool FindTypeTag(JsonValue json, std::string_view& tag) const;
    static std::int64_t ReadSigned(JsonValue json, std::int64_t min, std::int64_t max);
    static std::uint64_t ReadUnsigned(JsonValue json, std::uint64_t max);
    [[noreturn]] static void FailUnknownTag(JsonValue json, std::string_view tag, const std::string& base);
    [[noreturn]] static void FailCannotCreate(JsonValue json, const std::string& base, bool tagsHonoured);
    [[noreturn]] static void FailBadKey(JsonValue json, std::string_view key, const std::string& expected);

    JsonReadOptions _options;
    const SerializationContext* _context;
    JsonValue _object;
    std::uint32_t _cursor = 0;
    // While reporting: the field names of the record being read, how many it found, how deep it is.
    std::vector<std::string_view>* _fieldNames = nullptr;
    std::size_t _fieldsRead = 0;
    std::size_t _fieldsFound = 0;
    int _depth = 0;
};

template <class T>
void JsonReader::Read(JsonValue json, T& value) {
    namespace s = serialization;
    if constexpr (HasSerializedForm<T>) {
        ReadCustom(json, value);
    } else if constexpr (s::Boolean<T>) {
        value = json.AsBool();
    } else if constexpr (s::Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            value = static_cast<T>(
                ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            value = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsDouble();
    } else if constexpr (s::String<T>) {
        value = json.AsString();
    } else if constexpr (s::Enumeration<T>) {
        ReadEnum(json, value);
    } else if constexpr (s::Optional<T>) {
        if (json.IsNull()) {
            value.reset();
        } else {
            Read(json, value.emplace());
        }
    } else if constexpr (s::OwningPointer<T>) {
        ReadPointer(json, value);
    } else if constexpr (s::Vector<T> || s::FixedArray<T> || s::Set<T>) {
        ReadSequence(json, value);
    } else if constexpr (s::Map<T>) {
        ReadMap(json, value);
    } else if constexpr (s::GlmVector<T> || s::GlmQuaternion<T>) {
        if (!json.IsObject()) json.FailExpected("an object");
        static constexpr std::string_view names[] = {"x", "y", "z", "w"};
        if constexpr (s::GlmVector<T>) {
            for (int i = 0; i < T::length(); ++i) {
                if (auto member = json.Find(names[i])) Read(*member, value[i]);
            }
        } else {
            if (auto member = json.Find("x")) Read(*member, value.x);
            if (auto member = json.Find("y")) Read(*member, value.y);
            if (auto member = json.Find("z")) Read(*member, value.z);
            if (auto member = json.Find("w")) Read(*member, value.w);
        }
    } else if constexpr (VisitableBy<T, JsonReader>) {
        if (!json.IsObject()) json.FailExpected("an object");
        ObjectScope scope(*this, json);
        VisitFields(value);
    } else {
        static_assert(VisitableBy<T, JsonReader>,
                      "not a serialisable type: give it a Visit method or specialise engine::SerializedAs");
    }
}

template <class T>
void JsonReader::ReadEnum(JsonValue json, T& value) {
    using Underlying = std::underlying_type_t<T>;
    if (json.IsString()) {
        if constexpr (HasEnumNames<T>) {
            if (auto parsed = TryParseEnum<T>(json.AsString())) {
                value = *parsed;
                return;
            }
            json.Fail("\"" + std::string(json.AsString()) + "\" is not a member of " +
                      serialization::TypeDisplayName<T>());
        } else {
            json.FailExpected("an integer");
        }
    }
    Underlying number{};
    Read(json, number);
    value = static_cast<T>(number);
}

template <class P>
void JsonReader::ReadPointer(JsonValue json, P& pointer) {
    using Base = typename P::element_type;
    if (json.IsNull()) {
        pointer.reset();
        return;
    }
    if constexpr (std::is_polymorphic_v<Base>) {
        if (!json.IsObject()) json.FailExpected("an object");
        std::string_view tag;
        if (FindTypeTag(json, tag)) {
            bool namesBase = false;
            if constexpr (requires { std::string_view(Base::TypeName); }) {
                namesBase = SubtypeRegistry<Base>::TagTypeName(tag) == std::string_view(Base::TypeName);
            }
            if (!namesBase) {
                const SubtypeEntry<Base>* entry = SubtypeRegistry<Base>::FindByTag(tag);
                if (!entry) FailUnknownTag(json, tag, serialization::TypeDisplayName<Base>());
                std::unique_ptr<Base> object = entry->create();
                {
                    ObjectScope scope(*this, json);
                    entry->Visit(*this, *object);
                }
                pointer = std::move(object);
                return;
            }
        }
    }
    if constexpr (std::is_abstract_v<Base>) {
        FailCannotCreate(json, serialization::TypeDisplayName<Base>(), _options.honourTypeTags);
    } else {
        auto object = std::make_unique<Base>();
        Read(json, *object);
        pointer = std::move(object);
    }
}

template <class S>
void JsonReader::ReadSequence(JsonValue json, S& sequence) {
    JsonValue array = SequenceArray(json);
    namespace s = serialization;
    if constexpr (s::FixedArray<S>) {
        if (array.Size() != sequence.size()) {
            array.Fail("expected an array of " + std::to_string(sequence.size()) + " elements, got " +
                       std::to_string(array.Size()));
        }
        std::size_t index = 0;
        for (JsonValue element : array.Elements()) Read(element, sequence[index++]);
    } else if constexpr (s::Vector<S>) {
        sequence.clear();
        sequence.resize(array.Size());
        std::size_t index = 0;
        for (JsonValue element : array.Elements()) {
            if constexpr (std::is_same_v<typename S::value_type, bool>) {
                bool flag = false;
                Read(element, flag);
                sequence[index++] = flag;
            } else {
                Read(element, sequence[index++]);
            }
        }
    } else {
        sequence.clear();
        for (JsonValue element : array.Elements()) {
            typename S::value_type item{};
            Read(element, item);
            sequence.insert(std::move(item));
        }
    }
}

template <class M>
void JsonReader::ReadMap(JsonValue json, M& map) {
    static_assert(serialization::MapKey<typename M::key_type>,
                  "map keys are strings, integers or enumerations with ENGINE_ENUM_NAMES");
    if (!json.IsObject()) json.FailExpected("an object");
    using Key = typename M::key_type;
    map.clear();
    for (auto [text, element] : json.Members()) {
        // The type tag of a tagged map is not one of its entries.
        if (text == "$type" && element.IsString()) continue;
        Key key{};
        if (!ParseMapKey(text, key)) {
            if constexpr (serialization::Integer<Key>) {
                FailBadKey(element, text, "an integer");
            } else {
                FailBadKey(element, text, "a member of " + serialization::TypeDisplayName<Key>());
            }
        }
        Read(element, map[std::move(key)]);
    }
}

template <class K>
bool JsonReader::ParseMapKey(std::string_view text, K& key) {
    if constexpr (serialization::String<K>) {
        key = text;
        return true;
    } else if constexpr (serialization::Integer<K>) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        return !text.empty() && error == std::errc() && end == text.data() + text.size();
    } else {
        auto parsed = TryParseEnum<K>(text);
        if (parsed) key = *parsed;
        return parsed.has_value();
    }
}

template <class T>
void JsonReader::ReadCustom(JsonValue json, T& value) {
    using Form = typename SerializedAs<T>::Form;
    auto load = [&](auto&& form) {
        try {
            SerializedAs<T>::Load(std::forward<decltype(form)>(form), value, Context());
        } catch (const JsonException&) {
            throw;
        } catch (const Exception& error) {
            json.Fail(error.what());
        }
    };
    if constexpr (std::is_same_v<Form, std::string> &&
                  requires(std::string_view text, const SerializationContext& context) {
                      SerializedAs<T>::Load(text, value, context);
                  }) {
        // A text form that loads from a view is read where it stands in the document.
        load(json.AsString());
    } else {
        Form form{};
        Read(json, form);
        load(std::move(form));
    }
}

}  // namespace engine
