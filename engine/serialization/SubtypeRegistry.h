#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

class JsonWriter;
class JsonReader;
class BinaryWriter;
class BinaryReader;

template <class... Kinds>
struct VisitorKindList {
    static constexpr std::size_t Count = sizeof...(Kinds);

    template <class V>
    static constexpr std::size_t IndexOf() {
        constexpr bool matches[] = {std::is_same_v<V, Kinds>...};
        for (std::size_t i = 0; i < Count; ++i) {
            if (matches[i]) return i;
        }
        throw "not a polymorphic visitor kind: add it to PolymorphicVisitorKinds";
    }
};

// The visitor kinds that can visit polymorphic members: a subtype registration instantiates the
// subtype's Visit for each of them. A new visitor kind adds itself here and to Subtypes.h.
using PolymorphicVisitorKinds = VisitorKindList<JsonWriter, JsonReader, BinaryWriter, BinaryReader>;

// One registered subtype of Base.
template <class Base>
struct SubtypeEntry {
    std::type_index type;
    // Derived::TypeName, which tags are matched against.
    std::string_view typeName;
    // The text of its "$type" tag: the type name, and ", " with the module name when it declares one.
    std::string tag;
    std::unique_ptr<Base> (*create)();
    std::array<void (*)(void* visitor, Base& object), PolymorphicVisitorKinds::Count> visitors;
    // Its tag in the binary form's unions of Base (RegisterUnionTag), or -1 when it has none.
    int unionTag = -1;

    // Calls visitor.VisitSubtype(object as the subtype).
    template <class V>
    void Visit(V& visitor, Base& object) const {
        constexpr std::size_t slot = PolymorphicVisitorKinds::IndexOf<V>();
        visitors[slot](&visitor, object);
    }
};

// The subtypes registered for one declared base type: a polymorphic member declared as Base
// resolves tags only against these. Register with RegisterSubtype (Subtypes.h) at start-up, before
// any reading or writing; lookups are then safe from any thread.
template <class Base>
class SubtypeRegistry {
public:
    // The entry of the exact run-time type, or nullptr.
    static const SubtypeEntry<Base>* Find(std::type_index type) {
        for (const auto& entry : Entries()) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    }

    // The entry whose type name matches a tag: the tag's text up to its first comma, trimmed.
    static const SubtypeEntry<Base>* FindByTag(std::string_view tag) {
        std::string_view name = TagTypeName(tag);
        for (const auto& entry : Entries()) {
            if (entry.typeName == name) return &entry;
        }
        return nullptr;
    }

    // The entry with the binary form's union tag `tag`, or nullptr.
    static const SubtypeEntry<Base>* FindByUnionTag(int tag) {
        for (const auto& entry : Entries()) {
            if (entry.unionTag == tag) return &entry;
        }
        return nullptr;
    }

    static std::string_view TagTypeName(std::string_view tag) {
        tag = tag.substr(0, tag.find(','));
        while (!tag.empty() && tag.front() == ' ') tag.remove_prefix(1);
        while (!tag.empty() && tag.back() == ' ') tag.remove_suffix(1);
        return tag;
    }

private:
    template <class B, class D>
    friend void RegisterSubtype();
    template <class B, class D>
    friend void RegisterUnionTag(std::uint16_t tag);

    // A deque keeps entries in place as more are added.
    static std::deque<SubtypeEntry<Base>>& Entries() {
        static std::deque<SubtypeEntry<Base>> entries;
        return entries;
    }
};

}  // namespace engine
