#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/di/TypeId.h"
#include "game/Core/App/ResourceSystem/TypeDescriptor.h"

namespace game {

// The types the content can name, by full name and by C++ type: what the resources map and the
// configuration tables resolve their type names against. Filled once at start-up (GameTypes), before
// anything is loaded; lookups then never change it. Main thread only while it is being filled.
class TypeRegistry {
public:
    // Adds `descriptor`. Adding the same C++ type again under the same name keeps the first one and
    // returns it; another type under a taken name, or one type under two names, throws
    // InvalidOperationException.
    static const TypeDescriptor& Add(std::unique_ptr<TypeDescriptor> descriptor);

    // The type named exactly `fullName`, or nullptr.
    static const TypeDescriptor* Find(std::string_view fullName);
    static const TypeDescriptor* Find(engine::TypeId id);
    static const TypeDescriptor* Find(const std::type_info& type);
    template <class T>
    static const TypeDescriptor* Find() {
        return Find(engine::TypeIdOf<T>());
    }

    // The type named `fullTypeName`, else the one named `typeName` without a module qualifier
    // ("Name, Module"), else nullptr.
    static const TypeDescriptor* FindEither(std::string_view fullTypeName, std::string_view typeName);

    // Every registered type in the order of registration.
    static std::vector<const TypeDescriptor*> All();
};

}  // namespace game
