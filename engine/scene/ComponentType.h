#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;
class ReferenceRemap;
class JsonValue;
struct JsonReadOptions;

// The per-frame callbacks a component type overrides; only those are scheduled for it.
enum class ComponentCallbacks : std::uint8_t {
    None = 0,
    Start = 1,
    Update = 2,
    FixedUpdate = 4,
    LateUpdate = 8,
};
constexpr ComponentCallbacks operator|(ComponentCallbacks a, ComponentCallbacks b) {
    return static_cast<ComponentCallbacks>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasCallback(ComponentCallbacks set, ComponentCallbacks one) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(one)) != 0;
}

// What the scene runtime knows of a component class: its name, which callbacks it overrides, how to
// make one, and how to copy its serialised fields (its Visit). One per C++ type, made
// on first use by ComponentTypeOf<T>().
struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;
    ComponentCallbacks callbacks = ComponentCallbacks::None;
    // Makes a new component; null for types without a default constructor (they cannot be copied
    // by Instantiate nor named by documents).
    std::unique_ptr<Component> (*create)() = nullptr;
    // Copies the serialised fields of `from` into `to` (same type), remapping references.
    void (*copyFields)(const Component& from, Component& to, const ReferenceRemap& remap) = nullptr;
    // Reads the serialised fields from a document's JSON object; set when the type is registered by
    // name (ComponentRegistry.h), null for types without fields.
    void (*readFields)(Component& component, const JsonValue& fields,
                       const JsonReadOptions& options) = nullptr;
    bool registered = false;
};

// The type record of component class T (ComponentTypeOf.h).
template <class T>
ComponentType& ComponentTypeOf();

// A readable name for a C++ type (demangled).
std::string DemangledTypeName(const std::type_info& type);

}  // namespace engine
