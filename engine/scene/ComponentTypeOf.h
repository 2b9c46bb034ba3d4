#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldCopy.h"

namespace engine {

namespace detail {

template <class T>
constexpr ComponentCallbacks CallbacksOf() {
    // `&T::Update` names Component::Update unless T or a base between them overrides it.
    using Plain = void (Component::*)();
    ComponentCallbacks callbacks = ComponentCallbacks::None;
    if constexpr (!std::is_same_v<decltype(&T::Start), Plain>)
        callbacks = callbacks | ComponentCallbacks::Start;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>)
        callbacks = callbacks | ComponentCallbacks::Update;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) {
        callbacks = callbacks | ComponentCallbacks::FixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) {
        callbacks = callbacks | ComponentCallbacks::LateUpdate;
    }
    return callbacks;
}

template <class T>
concept HasTypeName = requires {
    std::string_view(T::TypeName);
};

template <class T>
ComponentType MakeComponentType() {
    ComponentType type;
    if constexpr (HasTypeName<T>) {
        type.name = std::string(std::string_view(T::TypeName));
    } else {
        type.name = DemangledTypeName(typeid(T));
    }
    type.type = &typeid(T);
    type.callbacks = CallbacksOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    if constexpr (HasFieldVisitor<T>) {
        type.copyFields = [](const Component& from, Component& to, const ReferenceRemap& remap) {
            CopySerializedFields(static_cast<const T&>(from), static_cast<T&>(to), remap);
        };
    }
    return type;
}

}  // namespace detail

// The type record of component class T, made on first use. Its name is T::TypeName when T declares
// one, the demangled C++ name otherwise, or the name it was registered under (ComponentRegistry).
template <class T>
ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
    static ComponentType type = detail::MakeComponentType<T>();
    return type;
}

}  // namespace engine
