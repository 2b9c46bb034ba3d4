/*
 * Picks the scene a component registration works in, from the scope component behind the
 * container, and queues a registered component's object for destruction.
 */
#include "engine/di_scene/ComponentRegistration.h"

#include "engine/di_scene/ContainerScope.h"

namespace engine::detail {

Scene* ScopeScene(Container& c) {
    ContainerScope* scope = c.Scope();
    return scope != nullptr ? &scope->GetObject().GetScene() : nullptr;
}

Scene& SceneFor(Container& c) {
    if (Scene* scene = ScopeScene(c)) return *scene;
    return SceneSystem::Current().ActiveScene();
}

std::string ScopeSceneText(Container& c) {
    if (Scene* scene = ScopeScene(c)) return "the hierarchy of scene '" + scene->Name() + "'";
    return "the loaded scenes";
}

void DestroySceneObjectOf(Component& component) {
    SceneObject& object = component.GetObject();
    // Several components may share one object, so a later call finds it queued and does nothing.
    if (SceneSystem::TryCurrent() != nullptr && !object.IsDestroyQueued()) Destroy(object);
}

}  // namespace engine::detail
