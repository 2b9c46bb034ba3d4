#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

// Internals shared by the .cpp files of the scene module (copies and documents): building detached
// object trees and attaching them. Not for use outside engine/scene.
namespace engine {

struct SceneSystemAccess {
    static std::unique_ptr<SceneObject> NewObject(Scene& scene, std::string name) {
        return std::unique_ptr<SceneObject>(new SceneObject(scene, std::move(name)));
    }
    static SceneObject& AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
        child->_parent = &parent;
        parent._children.push_back(std::move(child));
        return *parent._children.back();
    }
    static SceneObject& AttachRoot(Scene& scene, std::unique_ptr<SceneObject> root) {
        scene._roots.push_back(std::move(root));
        return *scene._roots.back();
    }
    static void SetFlags(SceneObject& object, bool active, int layer, std::string tag) {
        object._activeSelf = active;
        object._layer = layer;
        object._tag = std::move(tag);
    }
    static void SetEnabledFlag(Component& component, bool enabled) { component._enabled = enabled; }
    // Recomputes the active flags of a tree that was built detached, and runs its callbacks if its
    // scene runs.
    static void Activate(SceneObject& root);

    using Pairs = std::vector<std::pair<const Component*, Component*>>;
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original, Scene& scene,
                                              ReferenceRemap& remap, Pairs& pairs);
    static SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays,
                                    const InstantiateOptions& options);
};

}  // namespace engine
