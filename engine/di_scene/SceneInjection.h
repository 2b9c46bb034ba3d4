#pragma once

#include <type_traits>

#include "engine/di/Container.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

// Calls the Inject method of every engine::IInjectable component of `root` and its descendants
// (inactive ones included), in hierarchy order, with parameters resolved from `resolver`. Throws
// ObjectDisposedException on a disposed resolver.
void InjectHierarchy(Container& resolver, SceneObject& root);

// engine::Instantiate whose copy is injected from `resolver` (InjectHierarchy) before any of its
// callbacks run.
SceneObject& Instantiate(Container& resolver, const SceneObject& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);

namespace detail {
Component& InstantiateComponent(Container& resolver, const Component& component, Transform* parent,
                                bool worldPositionStays);
}  // namespace detail

// The same for the object of `component`; returns the copy's counterpart of it.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(Container& resolver, const T& component,
                                                        Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T&>(detail::InstantiateComponent(resolver, component, parent, worldPositionStays));
}

}  // namespace engine
