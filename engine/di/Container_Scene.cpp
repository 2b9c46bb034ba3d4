/*
 * Links a container to scene objects: injects the components of a hierarchy, copies objects with
 * injection, and queues a component's object for destruction. InstantiateComponent goes through
 * Instantiate, whose hook passes the copy to InjectHierarchy before activation. Injection and
 * copying throw once the container is disposed.
 */
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

void Container::InjectHierarchy(SceneObject& root) {
    ThrowIfDisposed("the components of " + root.Name());
    // Collected first: an Inject method may add components or children.
    const std::vector<IInjectable*> targets = root.GetComponentsInChildren<IInjectable>(true);
    for (IInjectable* target : targets) target->InjectFrom(*this);
}

SceneObject& Container::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    ThrowIfDisposed("a copy of " + original.Name());
    InstantiateOptions options;
    options.beforeActivation = [this](SceneObject& copy) { InjectHierarchy(copy); };
    return engine::Instantiate(original, parent, worldPositionStays, options);
}

Component& Container::InstantiateComponent(const Component& component, Transform* parent,
                                           bool worldPositionStays) {
    const SceneObject& original = component.GetObject();
    const auto components = original.Components();
    // Position, not type, finds the counterpart, as one object may hold several components of a
    // type: for the third, index stops at 2 and the copy's third is returned.
    std::size_t index = 0;
    while (components[index].get() != &component) ++index;
    SceneObject& copy = Instantiate(original, parent, worldPositionStays);
    return *copy.Components()[index];
}

void Container::DestroySceneObjectOf(Component& component) {
    SceneObject& object = component.GetObject();
    // With no scene system alive there is no queue to join.
    if (SceneSystem::TryCurrent() != nullptr && !object.IsDestroyQueued()) Destroy(object);
}

}  // namespace engine
