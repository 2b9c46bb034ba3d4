#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeOf.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;
class SceneSystem;

// A node of a scene: a name, an own active flag, a layer, a tag, a transform, ordered children and
// ordered components. Scenes own their objects (a root object is owned by its scene, a child by its
// parent); everyone else holds a Ref<SceneObject>. Create objects with Scene::CreateObject or
// SceneObject::Create, destroy them with engine::Destroy. Main thread only.
class SceneObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    // A new active object at the root of the active scene, or under `parent` (in its scene).
    static SceneObject& Create(std::string name = "New Object", Transform* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Its own flag.
    bool ActiveSelf() const { return _activeSelf; }
    // Its own flag and that of every ancestor.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating runs Awake (first time) and OnEnable of the enabled components of the subtree that
    // become active in the hierarchy; deactivating runs their OnDisable.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    // 0 to 31; anything else throws ArgumentOutOfRangeException.
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform& GetTransform() const { return *_transform; }
    // Its rect transform, or nullptr when it has a plain transform.
    RectTransform* GetRectTransform() const;
    // Replaces the plain transform by a rect transform with the same children, rotation, scale and
    // local z; it sits at its anchors (anchoredPosition zero). Handles to the old transform read as
    // none. Returns the existing one if it already has one.
    RectTransform& AddRectTransform();

    Scene& GetScene() const { return *_scene; }
    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws ArgumentOutOfRangeException for an index outside [0, ChildCount()).
    SceneObject& GetChild(int index) const;

    // Destroy has been called on it (it may still be alive until its time comes).
    bool IsDestroyQueued() const { return _destroyQueued; }
    // Fires when the object is destroyed (at once if it already was).
    CancellationToken DestroyCancellationToken() const;

    // --- Components, in the order they were added (the transform first).
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Adds a component of a registered or known type (needs a default constructor).
    Component& AddComponent(const ComponentType& type);

    // The first component that is a T (a class or an interface it implements), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Appends to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object first, then its ancestors; only objects active in the hierarchy unless `includeInactive`.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // This object and its descendants depth first in sibling order (hierarchy order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

private:
    friend class Scene;
    friend class SceneSystem;
    friend struct SceneSystemAccess;
    friend class Transform;
    friend class Component;

    SceneObject(Scene& scene, std::string name);
    // The container that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    void SetSceneOfTree(Scene& scene);
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    template <class T, class F>
    bool VisitComponentsInChildren(bool includeInactive, F&& visit) const;

    std::string _name;
    std::string _tag = "Untagged";
    Scene* _scene;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::unique_ptr<CancellationTokenSource> _destroySource;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    bool _destroyed = false;
};

// Destroys `object` (with its children) or `component` at the end of the frame, or `delaySeconds`
// of scaled time later. OnDisable runs, then OnDestroy. Destroying twice is harmless.
void Destroy(SceneObject& object, double delaySeconds = 0);
void Destroy(Component& component, double delaySeconds = 0);
// Destroys at once: callbacks run now and every handle reads as none on return.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);
// Moves a root object (with its subtree) to the persistent scene, which no scene load unloads.
void DontDestroyOnLoad(SceneObject& object);

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>,
                  "the transform is part of every object; use AddRectTransform");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentTypeOf<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* match = dynamic_cast<T*>(c.get())) return match;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* match = dynamic_cast<T*>(c.get())) out.push_back(match);
    }
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T, class F>
bool SceneObject::VisitComponentsInChildren(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* match = dynamic_cast<T*>(c.get())) {
            if (!visit(match)) return false;
        }
    }
    for (const auto& child : _children) {
        if (!child->VisitComponentsInChildren<T>(includeInactive, visit)) return false;
    }
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren<T>(includeInactive, [&found](T* c) {
        found = c;
        return false;
    });
    return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    VisitComponentsInChildren<T>(includeInactive, [&out](T* c) {
        out.push_back(c);
        return true;
    });
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _object->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
