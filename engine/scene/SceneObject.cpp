#include "engine/scene/SceneObject.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {
    // Room for the few components most objects have besides their transform, in one allocation.
    _components.reserve(4);
    _transform =
        &static_cast<Transform&>(Attach(std::make_unique<Transform>(), ComponentTypeOf<Transform>()));
    _transform->_transform = _transform;
}

SceneObject::~SceneObject() = default;

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::SetSceneOfTree(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) child->SetSceneOfTree(scene);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->GetObject().GetScene() : SceneSystem::Current().ActiveScene();
    SceneObject& object = scene.CreateObject(std::move(name));
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    _scene->System().RefreshActivation(*this, false);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw ArgumentOutOfRangeException("A layer must be between 0 and 31, got " + std::to_string(layer));
    }
    _layer = layer;
}

RectTransform* SceneObject::GetRectTransform() const {
    return _transform->IsRect() ? static_cast<RectTransform*>(_transform) : nullptr;
}

RectTransform& SceneObject::AddRectTransform() {
    if (RectTransform* existing = GetRectTransform()) return *existing;
    auto rect = std::make_unique<RectTransform>();
    RectTransform& created = *rect;
    created._object = this;
    created._type = &ComponentTypeOf<RectTransform>();
    created._sequence = _transform->_sequence;
    created._awoken = _transform->_awoken;
    created._started = true;
    created._activeAndEnabled = _transform->_activeAndEnabled;
    created._localRotation = _transform->_localRotation;
    created._localScale = _transform->_localScale;
    const float localZ = _transform->LocalPosition().z;
    std::unique_ptr<Component> old = std::move(_components[0]);
    _components[0] = std::move(rect);
    _transform = &created;
    for (const auto& component : _components) component->_transform = &created;
    created._localPosition.z = localZ;
    // Facilities that track the placement follow the object to its new transform, and they and the
    // children's cached placements learn that it changed (a new transform starts stale, which would
    // stop the invalidation at once).
    Transform& plain = created;
    plain._changeListeners = std::move(static_cast<Transform&>(*old)._changeListeners);
    plain._worldStale = false;
    plain.Invalidate();
    old->_destroyed = true;
    old->ReleaseHandle();
    _scene->System().Bury(std::move(old));
    return created;
}

SceneObject& SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeException("Child index " + std::to_string(index) + " is out of range for '" +
                                          _name + "' with " + std::to_string(ChildCount()) + " children");
    }
    return *_children[static_cast<std::size_t>(index)];
}

CancellationToken SceneObject::DestroyCancellationToken() const {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        if (_destroyed) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (type.type == &typeid(Transform) || type.type == &typeid(RectTransform)) {
        throw ArgumentException(
            "The transform is part of every object; use AddRectTransform for a rect transform");
    }
    if (!type.create) {
        throw NotSupportedException("Component type " + type.name + " has no default constructor");
    }
    return Attach(type.create(), type);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    if (_destroyed) {
        throw InvalidOperationException("Cannot add a " + type.name + " to the destroyed object '" + _name +
                                        "'");
    }
    component->_object = this;
    component->_transform = _transform;
    component->_type = &type;
    component->_sequence = _scene->System().NextSequence();
    Component& added = *component;
    _components.push_back(std::move(component));
    if (_activeInHierarchy && _scene->IsRunning()) _scene->System().EnableComponent(added);
    return added;
}

void Destroy(SceneObject& object, double delaySeconds) {
    object.GetScene().System().Destroy(object, delaySeconds);
}
void Destroy(Component& component, double delaySeconds) {
    component.GetObject().GetScene().System().Destroy(component, delaySeconds);
}
void DestroyImmediate(SceneObject& object) {
    object.GetScene().System().DestroyImmediate(object);
}
void DestroyImmediate(Component& component) {
    component.GetObject().GetScene().System().DestroyImmediate(component);
}
void DontDestroyOnLoad(SceneObject& object) {
    object.GetScene().System().DontDestroyOnLoad(object);
}

}  // namespace engine
