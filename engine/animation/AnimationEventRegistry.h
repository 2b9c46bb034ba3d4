#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Methods that clip events call by name. A component class registers each method once, from its own
// .cpp file:
//
//     ENGINE_REGISTER_ANIMATION_EVENT(game::EnemyAnimator, AnimationEventAttack);
//     ENGINE_REGISTER_ANIMATION_EVENT_AS(game::AnimatorListener, InvokeEvent, "InvokeEvent");
//
// A method takes nothing, the event's string (const std::string& or std::string_view), its float,
// its int, or the whole event (const AnimationEvent&). When a clip event fires, every component of
// the animator's object that is an instance of a registering class (derived classes included)
// gets the call, in component order. Main thread, or static initialisation.
class AnimationEventRegistry {
public:
    using Handler = std::function<void(Component&, const AnimationEvent&)>;

    // Registers `method` of T under `name`.
    template <class T, class R, class... A>
    static void Register(std::string_view name, R (T::*method)(A...)) {
        static_assert(std::is_base_of_v<Component, T>, "animation events call methods of components");
        static_assert(sizeof...(A) <= 1, "an animation event method takes at most one parameter");
        Add(name, typeid(T), &IsInstance<T>, [method](Component& component, const AnimationEvent& e) {
            Call(static_cast<T&>(component), method, e);
        });
    }
    // Registers a handler of T under `name`.
    template <class T>
    static void Register(std::string_view name, std::function<void(T&, const AnimationEvent&)> handler) {
        static_assert(std::is_base_of_v<Component, T>, "animation events call methods of components");
        Add(name, typeid(T), &IsInstance<T>,
            [handler = std::move(handler)](Component& component, const AnimationEvent& e) {
                handler(static_cast<T&>(component), e);
            });
    }

    // Calls every receiver of `event` on `object`; returns how many were called. An exception thrown
    // by a receiver is logged with the object's name and the others still run.
    static int Dispatch(SceneObject& object, const AnimationEvent& event, std::uint32_t functionHash);
    static bool HasReceiver(const SceneObject& object, std::uint32_t functionHash);

private:
    using InstanceTest = bool (*)(Component&);
    template <class T>
    static bool IsInstance(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    template <class T, class R>
    static void Call(T& target, R (T::*method)(), const AnimationEvent&) {
        (target.*method)();
    }
    template <class T, class R, class A>
    static void Call(T& target, R (T::*method)(A), const AnimationEvent& e) {
        {
            using P = std::remove_cvref_t<A>;
            if constexpr (std::is_same_v<P, AnimationEvent>) {
                (target.*method)(e);
            } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>) {
                (target.*method)(e.stringParameter);
            } else if constexpr (std::is_floating_point_v<P>) {
                (target.*method)(e.floatParameter);
            } else if constexpr (std::is_integral_v<P>) {
                (target.*method)(static_cast<P>(e.intParameter));
            } else {
                static_assert(sizeof(P) == 0, "unsupported animation event parameter");
            }
        }
    }
    static void Add(std::string_view name, const std::type_info& type, InstanceTest test, Handler handler);
    // The handlers of `functionHash` that apply to components of `type` (cached per type).
    static const std::vector<int>& HandlersFor(Component& component, std::uint32_t functionHash);
};

}  // namespace engine

#define ENGINE_ANIMATION_CONCAT_INNER(a, b) a##b
#define ENGINE_ANIMATION_CONCAT(a, b) ENGINE_ANIMATION_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_ANIMATION_EVENT_AS(Type, Method, Name)                                   \
    [[maybe_unused]] static const bool ENGINE_ANIMATION_CONCAT(g_animationEvent_, __COUNTER__) = \
        (::engine::AnimationEventRegistry::Register(Name, &Type::Method), true)
#define ENGINE_REGISTER_ANIMATION_EVENT(Type, Method) \
    ENGINE_REGISTER_ANIMATION_EVENT_AS(Type, Method, #Method)
