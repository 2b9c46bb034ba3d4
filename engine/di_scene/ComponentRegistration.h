#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Injectable.h"
#include "engine/di/ResolutionException.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

// Registrations of scene components in a container scope:
//
//   engine::RegisterComponentInHierarchy<Level>(builder);
//   engine::RegisterComponentOnNewObject<PauseListener>(builder, Lifespan::Singleton, "PauseManager");

namespace detail {

// The scene of the scope component that built `c`, or null.
Scene* ScopeScene(Container& c);
// That scene, or the active scene.
Scene& SceneFor(Container& c);
// Names where a component was looked for, for errors.
std::string ScopeSceneText(Container& c);
// Destroys the scene object of `component` at the end of the frame, unless it already goes.
void DestroySceneObjectOf(Component& component);

template <class T>
T* FindInScene(Container& c) {
    if (Scene* scene = ScopeScene(c)) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            if (T* found = scene->GetRoot(i).GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
    return SceneSystem::Current().FindFirstObjectOfType<T>(true);
}

template <class T>
void InjectIfInjectable(T& object, Container& c) {
    if constexpr (std::is_base_of_v<IInjectable, T> || HasInjectMethod<T>) InjectInto(object, c);
}

}  // namespace detail

// The first T (a component class or an interface of one) in the hierarchy of the scope's scene (of the
// loaded scenes for a scope without a scene object), inactive objects included. It is found and
// injected (its Inject method, if any) when the scope is built, before the entry points; a missing
// one fails the build. Not owned: the scene keeps it, and the scope stops calling it once destroyed.
// Its entry points are those of T.
template <class T>
RegistrationOf<T> RegisterComponentInHierarchy(ContainerBuilder& builder) {
    detail::Registration& r = builder.AddRegistration<T>(Lifespan::Singleton);
    r.eager = true;
    if constexpr (!std::is_base_of_v<Component, T>) {
        // T names an interface of the component: watch the component behind it.
        static_assert(std::is_polymorphic_v<T>,
                      "RegisterComponentInHierarchy takes a component or an interface");
        r.aliveCheck = [](void* p) -> detail::AliveCheck {
            const auto* component = dynamic_cast<const Component*>(static_cast<T*>(p));
            return component != nullptr ? AliveCheckOf(*component) : detail::AliveCheck();
        };
    }
    r.make = [](Container& c) -> detail::Made {
        T* found = detail::FindInScene<T>(c);
        if (found == nullptr) {
            throw ResolutionException("No " + std::string(TypeNameOf<T>()) + " found in " +
                                      detail::ScopeSceneText(c));
        }
        return {static_cast<void*>(found), nullptr};
    };
    r.afterMake = [](void* object, Container& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            detail::InjectIfInjectable(*static_cast<T*>(object), c);
        } else if (auto* injectable = dynamic_cast<IInjectable*>(static_cast<T*>(object))) {
            injectable->InjectFrom(c);
        }
    };
    return RegistrationOf<T>(r);
}

// A T added to a new scene object named `objectName` in the resolving scope's scene (the active scene
// for a scope without a scene object), made when first resolved. The component is injected before its
// Awake runs. The scope destroys the object when it is disposed.
template <class T>
RegistrationOf<T> RegisterComponentOnNewObject(ContainerBuilder& builder, Lifespan lifespan,
                                               std::string objectName) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "RegisterComponentOnNewObject adds a default-constructible component");
    detail::Registration& r = builder.AddRegistration<T>(lifespan);
    r.release = [](void* p) { detail::DestroySceneObjectOf(*static_cast<T*>(p)); };
    r.make = [name = std::move(objectName)](Container& c) -> detail::Made {
        SceneObject& object = detail::SceneFor(c).CreateObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        try {
            detail::InjectIfInjectable(component, c);
        } catch (...) {
            DestroyImmediate(object);
            throw;
        }
        object.SetActive(true);
        return {static_cast<void*>(&component), nullptr};
    };
    return RegistrationOf<T>(r);
}

}  // namespace engine
