/*
 * Wraps getter and setter functions in a ValueDriver and hands it to MakeTween, and adds delayed
 * calls and by-target control that do nothing harsher than return 0 when no tween system exists.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/GraphicTweens.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenDrivers.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {

namespace detail {

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // The null target means calls by target do not find this tween until SetTarget tags it.
    return MakeTween(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end), duration,
                     nullptr);
}

// The template's body is visible in this file alone, so a type added to TweenableValue needs an
// instantiation here too, or its callers fail to link.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                       float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                       float);
template Tween MakeValueTween<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4,
                                       float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween MakeValueTween<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                          Quaternion, float);

// The core checks the guard before it starts the driver and before each write, so once the
// component is gone the getter and setter, which may refer to it, are no longer called.
template <class V>
Tween MakeGuardedTween(const void* target, Component& guard, std::function<V()> getter,
                       std::function<void(V)> setter, V end, float duration) {
    auto driver = std::make_unique<ValueDriver<V>>(std::move(getter), std::move(setter), end);
    driver->guard = Ref<Component>(guard);
    return MakeTween(std::move(driver), duration, target);
}

template Tween MakeGuardedTween<float>(const void*, Component&, std::function<float()>,
                                       std::function<void(float)>, float, float);
template Tween MakeGuardedTween<Color>(const void*, Component&, std::function<Color()>,
                                       std::function<void(Color)>, Color, float);

}  // namespace detail

// The callback is a step at the end of the interval (a delay of 2 puts it at 2 seconds), not the
// sequence's onComplete, which stays free for the caller.
Tween DelayedCall(float delay, std::function<void()> callback) {
    Sequence sequence = Sequence::Create();
    sequence.AppendInterval(delay).AppendCallback(std::move(callback));
    return sequence;
}

int KillTweens(const void* target, bool complete) {
    // TryCurrent rather than Current, which would assert when cleanup code runs after the system
    // is gone.
    TweenSystem* tweens = TweenSystem::TryCurrent();
    return tweens != nullptr ? tweens->Kill(target, complete) : 0;
}

int CompleteTweens(const void* target, bool withCallbacks) {
    TweenSystem* tweens = TweenSystem::TryCurrent();
    return tweens != nullptr ? tweens->Complete(target, withCallbacks) : 0;
}

}  // namespace engine
