#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Utils/Pool/IPrototypeProvider.h"

namespace engine {
class AssetRegistry;
}

namespace game {

// Keeps scene objects that are not in use so that they are handed out again instead of being made
// and destroyed each time (effects, projectiles, enemies, drops...). Callers take an object with Get
// and give it back with Release; objects are filed by name (a component by its object's name), last
// released first handed out. Copies are made through the container, so their components are
// injected, and named after their key so that they come back to the stack they were made for.
//
// Pooled objects are inactive and sit at the top level of their scene, which owns them: an entry
// destroyed while it waits is dropped when it comes up. Objects released as components come back
// only through the component form of Get, scene objects only through the scene-object form.
// Everything is kept until ClearPool, which the application's low-memory notification calls.
//
// Releasing an object that is already pooled is refused (an assert in development builds), so no
// object is ever handed to two users. Main thread only.
class ObjectPool : public engine::Component, public engine::Injectable<ObjectPool> {
public:
    static constexpr std::string_view TypeName = "ObjectPool";

    // Subscribes to the application's low-memory notification (a later injection replaces the first).
    void Inject(IPrototypeProvider& prototypes, engine::Container& objectResolver,
                engine::Application& application, engine::AssetRegistry& assets);

    // A pooled object named like `prototype`, moved under `parent` (local placement kept) and switched
    // on; else a new copy of it under `parent`, named so, in the template's own active state. Throws
    // ArgumentNullException without a template.
    engine::SceneObject& Get(const engine::SceneObject* prototype, engine::Transform* parent = nullptr);

    // The component form: the key is the name of the prototype's object.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> T& Get(const T* prototype,
                                                            engine::Transform* parent = nullptr,
                                                            bool activate = true) {
        if (!prototype) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'prototype')");
        return Get<T>(prototype->GetObject().Name(), parent, prototype, activate);
    }

    // A pooled component filed under `id`, moved under `parent`, else a new copy of `prototype` (loaded
    // as a T by the name `id` when none is given) named `id`; its object is then switched on or off by
    // `activate`. A pooled component of another type is taken off its stack, then refused with
    // InvalidOperationException.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> T& Get(std::string_view id,
                                                            engine::Transform* parent = nullptr,
                                                            const T* prototype = nullptr,
                                                            bool activate = true) {
        engine::Component* component = PopComponent(id, parent);
        if (!component) {
            if (!prototype) {
                engine::SceneObject* root = Prototypes().LoadPrototype(id, engine::TypeIdOf<T>());
                prototype = root ? root->GetComponent<T>() : nullptr;
                if (!prototype) {
                    throw engine::InvalidOperationException("Resource with name " + std::string(id) +
                                                            " has no component of the requested type");
                }
            }
            T& copy = _objectResolver ? engine::Instantiate(*_objectResolver, *prototype, parent, false)
                                      : engine::Instantiate(*prototype, parent, false);
            copy.GetObject().SetName(std::string(id));
            component = &copy;
        }
        component->GetObject().SetActive(activate);
        T* typed = dynamic_cast<T*>(component);
        if (!typed) ThrowWrongType(id, *component);
        return *typed;
    }

    // Switches the component's object off, detaches it to the top level, resets its local placement
    // and files the component under its object's name. A missing or destroyed one is ignored.
    void Release(engine::Component* obj);
    // Switches the object off, detaches it to the top level (its local placement is kept) and files it
    // under its name. A missing or destroyed one is ignored.
    void Release(engine::SceneObject* obj);
    template <class T>
    void Release(const engine::Ref<T>& obj) {
        Release(obj.Get());
    }

    // Destroys every pooled object, forgets every key and unloads the assets nothing references any more.
    // Objects in use are not touched.
    void ClearPool();

    // Counts of what waits in the pool under a key (destroyed entries included until they come up).
    std::size_t PooledComponentCount(std::string_view key) const;
    std::size_t PooledObjectCount(std::string_view key) const;

    void OnDestroy() override;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    template <class V>
    using StackMap = std::unordered_map<std::string, std::vector<V>, KeyHash, std::equal_to<>>;

    IPrototypeProvider& Prototypes();
    engine::Component* PopComponent(std::string_view id, engine::Transform* parent);
    [[noreturn]] static void ThrowWrongType(std::string_view id, const engine::Component& component);
    // Refuses a second release of an object that is already in `stack`.
    template <class V>
    static bool IsPooled(const std::vector<V>& stack, const V& entry);
    void ReportRepeatedRelease(std::string_view key) const;
    void Unsubscribe();

    StackMap<engine::Ref<engine::Component>> _objects;
    StackMap<engine::Ref<engine::SceneObject>> _objectsGo;
    IPrototypeProvider* _prototypes = nullptr;
    engine::Container* _objectResolver = nullptr;
    engine::Application* _application = nullptr;
    engine::AssetRegistry* _assets = nullptr;
    engine::Application::SubscriptionId _lowMemorySubscription = 0;
};

}  // namespace game
