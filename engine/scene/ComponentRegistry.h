#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentTypeOf.h"
#include "engine/scene/RefSerialization.h"
#include "engine/serialization/JsonReader.h"

namespace engine {

// Component types by the name scene and template documents give them. A type registers once, from
// its own .cpp file:
//
//     ENGINE_REGISTER_COMPONENT(game::ObjectRotator, "ObjectRotator");
//
// (the object file must be linked: a type known only to documents needs its library linked whole,
// or a call of RegisterComponent<T>() from code that is). Main thread, or static initialisation.
class ComponentRegistry {
public:
    // Adds `type` under its name. A second type under a name already taken is refused with an error
    // in the log (the first stays); registering the same type again does nothing.
    static void Register(ComponentType& type);
    // The type registered under `name`, or nullptr.
    static const ComponentType* Find(std::string_view name);
    static std::vector<std::string> Names();
};

// Registers T under `name` (T::TypeName or its C++ name when empty), with the reading of its fields
// through its Visit. Returns its type record.
template <class T>
ComponentType& RegisterComponent(std::string_view name = {}) {
    ComponentType& type = ComponentTypeOf<T>();
    if (!name.empty()) type.name = std::string(name);
    if constexpr (VisitableBy<T, JsonReader>) {
        type.readFields = [](Component& component, const JsonValue& fields, const JsonReadOptions& options) {
            JsonReader reader(options);
            reader.Read(fields, static_cast<T&>(component));
        };
    }
    ComponentRegistry::Register(type);
    return type;
}

}  // namespace engine

#define ENGINE_SCENE_CONCAT_INNER(a, b) a##b
#define ENGINE_SCENE_CONCAT(a, b) ENGINE_SCENE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_COMPONENT(Type, Name)                                   \
    [[maybe_unused]] static const ::engine::ComponentType& ENGINE_SCENE_CONCAT( \
        g_registeredComponent_, __COUNTER__) = ::engine::RegisterComponent<Type>(Name)
