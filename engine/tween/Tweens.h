#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

// Tweens of any value through a getter and a setter, and delayed calls. The getter is read once, when
// the tween starts; the setter is called with the value at every step until the end value is reached.
// Every factory throws InvalidOperationException when no tween system exists.
namespace engine {

namespace detail {
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
}

// The value kinds a getter/setter tween animates.
template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Quaternion>;

// From the getter's value to `end` over `duration` seconds. The kind of value is that of `end`: whole
// numbers round (halves to even), rotations follow the shortest arc, colours go channel by channel.
template <TweenableValue T, class Getter, class Setter>
requires std::is_invocable_r_v<T, Getter> && std::is_invocable_v<Setter, T> Tween TweenTo(Getter&& getter,
                                                                                          Setter&& setter,
                                                                                          T end,
                                                                                          float duration) {
    return detail::MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                     std::function<void(T)>(std::forward<Setter>(setter)), end, duration);
}

// Calls `callback` `delay` seconds from now (a tween of its own: it can be unscaled, linked, paused
// or killed; completing it without callbacks skips the call).
Tween DelayedCall(float delay, std::function<void()> callback);

// TweenSystem::Kill and TweenSystem::Complete of the running tween system, for code that makes its
// tweens with the factories above: the number of tweens reached, 0 when no tween system exists.
int KillTweens(const void* target, bool complete = false);
int CompleteTweens(const void* target, bool withCallbacks = true);

}  // namespace engine
