#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

struct InstantiateOptions {
    // Called with the finished copy before any of its callbacks run (before Awake and OnEnable):
    // the place to inject its components.
    std::function<void(SceneObject& copy)> beforeActivation;
};

// A deep copy of `original` (a template or a live object): name + "(Clone)" for the copy's root,
// flags, layers, tags, transforms, children in order and components with their serialised fields.
// References among the copied objects and components point to their copies; others are kept.
// The copy goes under `parent` (in its scene), or at the root of the active scene. With a parent,
// `worldPositionStays` keeps the original's world placement, otherwise its local placement; without a
// parent the copy takes the original's world placement. The copy's callbacks run before this returns
// if it is active. Throws ArgumentException for a destroyed original and NotSupportedException for
// a component type without a default constructor.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool worldPositionStays = false, const InstantiateOptions& options = {});

// Instantiates the object of `component` and returns the copy's counterpart of it.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& component, Transform* parent = nullptr,
                                                        bool worldPositionStays = false,
                                                        const InstantiateOptions& options = {}) {
    const SceneObject& original = component.GetObject();
    const auto components = original.Components();
    std::size_t index = 0;
    while (components[index].get() != &component) ++index;
    SceneObject& copy = Instantiate(original, parent, worldPositionStays, options);
    return static_cast<T&>(*copy.Components()[index]);
}

}  // namespace engine
