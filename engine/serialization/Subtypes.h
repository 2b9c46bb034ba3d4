#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Exceptions.h"
#include "engine/serialization/BinaryReader.h"
#include "engine/serialization/BinaryWriter.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"
#include "engine/serialization/SubtypeRegistry.h"

namespace engine {

// Makes Derived a subtype that members declared as Base (std::unique_ptr<Base>,
// std::shared_ptr<Base>, lists of them) can hold and read back from its "$type" tag. Derived
// declares TypeName (and ModuleName if its tags carry one) and is default-constructible.
// Registering the same pair again does nothing; another type under a taken name throws
// InvalidOperationException. Call at start-up, on one thread, before any reading or writing.
template <class Base, class Derived>
void RegisterSubtype() {
    static_assert(std::is_polymorphic_v<Base>,
                  "a polymorphic member's declared type needs a virtual function");
    static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>,
                  "Derived must derive from Base");
    static_assert(std::is_default_constructible_v<Derived>,
                  "a subtype must be default-constructible to be read");
    static_assert(
        requires { std::string_view(Derived::TypeName); }, "a subtype declares its TypeName");

    if constexpr (requires { std::string_view(Base::TypeName); }) {
        if (std::string_view(Base::TypeName) == std::string_view(Derived::TypeName)) {
            throw InvalidOperationException(
                "The subtype " + serialization::DemangledTypeName(typeid(Derived)) + " of " +
                std::string(Base::TypeName) + " declares no TypeName of its own.");
        }
    }
    auto& entries = SubtypeRegistry<Base>::Entries();
    for (const auto& entry : entries) {
        if (entry.type == std::type_index(typeid(Derived))) return;
        if (entry.typeName == Derived::TypeName) {
            throw InvalidOperationException("Two subtypes of " + serialization::TypeDisplayName<Base>() +
                                            " are named " + std::string(Derived::TypeName) + ".");
        }
    }
    std::string tag(Derived::TypeName);
    if constexpr (requires { std::string_view(Derived::ModuleName); }) {
        tag += ", ";
        tag += Derived::ModuleName;
    }
    SubtypeEntry<Base> entry{
        std::type_index(typeid(Derived)),
        Derived::TypeName,
        std::move(tag),
        []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
        {},
        -1,
    };
    entry.visitors[PolymorphicVisitorKinds::IndexOf<JsonWriter>()] = [](void* visitor, Base& object) {
        static_cast<JsonWriter*>(visitor)->VisitSubtype(static_cast<Derived&>(object));
    };
    entry.visitors[PolymorphicVisitorKinds::IndexOf<JsonReader>()] = [](void* visitor, Base& object) {
        static_cast<JsonReader*>(visitor)->VisitSubtype(static_cast<Derived&>(object));
    };
    entry.visitors[PolymorphicVisitorKinds::IndexOf<BinaryWriter>()] = [](void* visitor, Base& object) {
        static_cast<BinaryWriter*>(visitor)->VisitSubtype(static_cast<Derived&>(object));
    };
    entry.visitors[PolymorphicVisitorKinds::IndexOf<BinaryReader>()] = [](void* visitor, Base& object) {
        static_cast<BinaryReader*>(visitor)->VisitSubtype(static_cast<Derived&>(object));
    };
    entries.push_back(std::move(entry));
}

// Registers Derived as a subtype of Base (as RegisterSubtype) and gives it `tag` in the binary form's
// unions of Base: a member declared as Base is stored as the tag followed by the record. Giving the
// same tag again does nothing; a second tag for Derived, or a tag taken by another subtype, throws
// InvalidOperationException. Call at start-up, like RegisterSubtype.
template <class Base, class Derived>
void RegisterUnionTag(std::uint16_t tag) {
    RegisterSubtype<Base, Derived>();
    auto& entries = SubtypeRegistry<Base>::Entries();
    SubtypeEntry<Base>* own = nullptr;
    for (auto& entry : entries) {
        if (entry.type == std::type_index(typeid(Derived))) {
            own = &entry;
        } else if (entry.unionTag == tag) {
            throw InvalidOperationException("The union tag " + std::to_string(tag) + " of " +
                                            serialization::TypeDisplayName<Base>() + " is taken by " +
                                            std::string(entry.typeName) + ".");
        }
    }
    if (own->unionTag == tag) return;
    if (own->unionTag >= 0) {
        throw InvalidOperationException(std::string(Derived::TypeName) + " already has the union tag " +
                                        std::to_string(own->unionTag) + " among the subtypes of " +
                                        serialization::TypeDisplayName<Base>() + ".");
    }
    own->unionTag = tag;
}

}  // namespace engine
