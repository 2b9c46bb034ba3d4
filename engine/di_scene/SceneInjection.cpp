#include "engine/di_scene/SceneInjection.h"

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void InjectHierarchy(Container& resolver, SceneObject& root) {
    resolver.ThrowIfDisposed("the components of " + root.Name());
    // Collected first: an Inject method may add components or children.
    const std::vector<IInjectable*> targets = root.GetComponentsInChildren<IInjectable>(true);
    for (IInjectable* target : targets) target->InjectFrom(resolver);
}

SceneObject& Instantiate(Container& resolver, const SceneObject& original, Transform* parent,
                         bool worldPositionStays) {
    resolver.ThrowIfDisposed("a copy of " + original.Name());
    InstantiateOptions options;
    options.beforeActivation = [&resolver](SceneObject& copy) { InjectHierarchy(resolver, copy); };
    return Instantiate(original, parent, worldPositionStays, options);
}

Component& detail::InstantiateComponent(Container& resolver, const Component& component, Transform* parent,
                                        bool worldPositionStays) {
    const SceneObject& original = component.GetObject();
    const auto components = original.Components();
    std::size_t index = 0;
    while (components[index].get() != &component) ++index;
    SceneObject& copy = Instantiate(resolver, original, parent, worldPositionStays);
    return *copy.Components()[index];
}

}  // namespace engine
