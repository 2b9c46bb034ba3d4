/*
 * Moves objects between use and two separate maps of stacks keyed by object name, one for
 * components and one for scene objects. Release pushes at the back and Get pops from the back; the
 * component Get in the header goes through PopComponent and makes a copy when that returns null.
 * Inject supplies the collaborators and hooks ClearPool to low memory, a link that lasts until
 * Unsubscribe runs.
 */
#include "game/Utils/Pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"

namespace game {

void ObjectPool::Inject(IPrototypeProvider& prototypes, engine::Container& objectResolver,
                        engine::Application& application, engine::AssetRegistry& assets) {
    _prototypes = &prototypes;
    _objectResolver = &objectResolver;
    _assets = &assets;
    // Must come before _application is overwritten: Unsubscribe needs the old application and its
    // id, and a subscription left behind would go on calling ClearPool.
    Unsubscribe();
    _application = &application;
    // The callback captures this, so it must not outlive the pool; OnDestroy ends it.
    _lowMemorySubscription = application.SubscribeLowMemory([this] { ClearPool(); });
}

engine::SceneObject& ObjectPool::Get(const engine::SceneObject* prototype, engine::Transform* parent) {
    if (!prototype) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'prototype')");
    const std::string& key = prototype->Name();
    if (auto it = _objectsGo.find(key); it != _objectsGo.end() && !it->second.empty()) {
        // Copied out first, because pop_back destroys the stack's own element.
        const engine::Ref<engine::SceneObject> entry = it->second.back();
        it->second.pop_back();
        // Just one entry is tried per call. With a destroyed entry on top of a live one, this call
        // logs and makes a copy, and the next call gets the live one.
        if (engine::SceneObject* object = entry.Get()) {
            object->GetTransform().SetParent(parent, false);
            object->SetActive(true);
            return *object;
        }
        engine::Log::Error("try get empty from pool " + key);
    }
    engine::SceneObject& copy = _objectResolver
                                    ? engine::Instantiate(*_objectResolver, *prototype, parent, false)
                                    : engine::Instantiate(*prototype, parent, false);
    // Release files by the object's current name, so this name decides which stack the copy joins
    // later.
    copy.SetName(key);
    return copy;
}

// Null covers an unknown id, an empty stack and a destroyed entry alike. The active state is left
// to the caller, which applies its own flag.
engine::Component* ObjectPool::PopComponent(std::string_view id, engine::Transform* parent) {
    auto it = _objects.find(id);
    if (it == _objects.end() || it->second.empty()) return nullptr;
    const engine::Ref<engine::Component> entry = it->second.back();
    it->second.pop_back();
    engine::Component* component = entry.Get();
    if (!component) {
        engine::Log::Error("try get empty from pool " + std::string(id));
        return nullptr;
    }
    component->GetTransform().SetParent(parent, false);
    return component;
}

void ObjectPool::Release(engine::Component* obj) {
    if (!obj) return;
    engine::SceneObject& object = obj->GetObject();
    const engine::Ref<engine::Component> entry(obj);
    auto& stack = _objects[object.Name()];
    // Checked before anything is changed, so a refused release leaves the pooled object as it was.
    if (IsPooled(stack, entry)) {
        ReportRepeatedRelease(object.Name());
        return;
    }
    object.SetActive(false);
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(nullptr, false);
    // PopComponent keeps local values when it reparents, so without these resets a reused
    // component would appear at its last user's offset from the new parent.
    transform.SetLocalPosition(engine::Vector3(0.0f));
    transform.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(engine::Vector3(1.0f));
    stack.push_back(entry);
}

void ObjectPool::Release(engine::SceneObject* obj) {
    if (!obj) return;
    const engine::Ref<engine::SceneObject> entry(obj);
    auto& stack = _objectsGo[obj->Name()];
    if (IsPooled(stack, entry)) {
        ReportRepeatedRelease(obj->Name());
        return;
    }
    obj->SetActive(false);
    obj->GetTransform().SetParent(nullptr, false);
    stack.push_back(entry);
}

void ObjectPool::ClearPool() {
    for (auto& [key, stack] : _objects) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (engine::Component* component = it->Get()) engine::Destroy(component->GetObject());
        }
    }
    _objects.clear();
    for (auto& [key, stack] : _objectsGo) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (engine::SceneObject* object = it->Get()) engine::Destroy(*object);
        }
    }
    _objectsGo.clear();
    if (_assets) _assets->UnloadUnusedAssets().Forget();
}

std::size_t ObjectPool::PooledComponentCount(std::string_view key) const {
    // Unlike the indexing in Release, find adds no empty stack for an unknown key.
    auto it = _objects.find(key);
    return it == _objects.end() ? 0 : it->second.size();
}

std::size_t ObjectPool::PooledObjectCount(std::string_view key) const {
    auto it = _objectsGo.find(key);
    return it == _objectsGo.end() ? 0 : it->second.size();
}

void ObjectPool::OnDestroy() {
    Unsubscribe();
}

// Clearing the pointer makes a repeated call harmless, and lets Inject call this before any
// subscription exists.
void ObjectPool::Unsubscribe() {
    if (_application) _application->UnsubscribeLowMemory(_lowMemorySubscription);
    _application = nullptr;
    _lowMemorySubscription = 0;
}

// Needed just when a component is requested by id, none is pooled and no prototype was passed.
IPrototypeProvider& ObjectPool::Prototypes() {
    if (!_prototypes) {
        throw engine::InvalidOperationException("The object pool on " + GetObject().Name() +
                                                " has no resource provider to load templates with");
    }
    return *_prototypes;
}

void ObjectPool::ThrowWrongType(std::string_view id, const engine::Component& component) {
    throw engine::InvalidOperationException("The pooled object " + std::string(id) + " holds a " +
                                            component.TypeName() + ", not the component type asked for");
}

template <class V>
bool ObjectPool::IsPooled(const std::vector<V>& stack, const V& entry) {
    // A linear scan on every release: with 200 entries waiting, a new one costs 200 comparisons.
    return std::find(stack.begin(), stack.end(), entry) != stack.end();
}

void ObjectPool::ReportRepeatedRelease(std::string_view key) const {
    // Without an application, before Inject or after OnDestroy, the repeat is still refused but
    // not reported.
    if (_application && _application->IsDevelopmentBuild()) {
        engine::Log::Assert(false, "An object was released to the pool twice; the second release of " +
                                       std::string(key) + " is ignored");
    }
}

}  // namespace game
