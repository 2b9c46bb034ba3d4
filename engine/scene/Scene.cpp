/*
 * Keeps the root objects of a scene and finds objects by index or by path of names. The scene owns
 * its roots through unique pointers, while lookups hand out plain references and pointers that do
 * not extend an object's life.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

Scene::Scene(SceneSystem& system, std::string name, std::uint32_t id, bool running, bool persistent)
    : _system(&system), _name(std::move(name)), _id(id), _running(running), _persistent(persistent) {}

Scene::~Scene() = default;

std::uint32_t Scene::NextRandomSeed() {
    // Fibonacci hashing spreads consecutive counts over the whole range; odd multiples never give 0.
    return 0x9E3779B9u * (2 * ++_seedsGiven - 1);
}

SceneObject& Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) {
        throw ArgumentOutOfRangeException("Root index " + std::to_string(index) +
                                          " is out of range for scene '" + _name + "'");
    }
    return *_roots[static_cast<std::size_t>(index)];
}

// The result is a snapshot, so later changes to the scene's root list do not affect a loop over
// it.
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

SceneObject& Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject& created = *object;
    _roots.push_back(std::move(object));
    // The object joins the root list before its activation is refreshed, so code run by the
    // activation already finds it in the scene.
    _system->RefreshActivation(created, false);
    return created;
}

SceneObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat. When the rest of the path is not found below one match, the
        // search goes on with the next root of that name.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetObject();
    }
    return nullptr;
}

}  // namespace engine
