#include "engine/di_scene/SceneInjection.h"

#include <deque>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void InjectHierarchy(Container& resolver, SceneObject& root) {
    if (resolver.IsDisposed()) resolver.ThrowIfDisposed("the components of " + root.Name());
    // Collected first: an Inject method may add components or children. The list is kept per thread
    // and nesting depth (an Inject method may instantiate in turn), so that it keeps its room.
    // A deque: growing it leaves the lists of the outer levels where they are.
    thread_local std::deque<std::vector<IInjectable*>> lists;
    thread_local std::size_t depth = 0;
    if (lists.size() <= depth) lists.resize(depth + 1);
    std::vector<IInjectable*>& targets = lists[depth];
    targets.clear();
    root.GetComponentsInChildren<IInjectable>(targets, true);
    struct Nesting {
        std::size_t& depth;
        std::vector<IInjectable*>& targets;
        ~Nesting() {
            targets.clear();
            --depth;
        }
    } nesting{++depth, targets};
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i]->InjectFrom(resolver);
}

SceneObject& Instantiate(Container& resolver, const SceneObject& original, Transform* parent,
                         bool worldPositionStays) {
    if (resolver.IsDisposed()) resolver.ThrowIfDisposed("a copy of " + original.Name());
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
