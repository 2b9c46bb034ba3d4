/*
 * Turns a property of a transform into a tween by pairing a getter and a setter with a driver that
 * computes the values between. Every factory ends in On, which guards the driver with the target,
 * wraps it in a tween and tags that tween with the target's address. Plain properties get there
 * through Value, single axes through OneAxis and then Value, and Euler rotations through Rotation,
 * while punches, shakes and jumps call On with drivers of their own. The factories read nothing
 * from the transform themselves: they only store the getter, for the driver to call later.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/detail/TweenDrivers.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {
namespace transform_tweens_detail {

// The driver's getter and setter reach the target through a plain pointer: the guard has checked it
// is alive before every read and write.
template <class Driver, class Target, class... Args>
Tween On(Target& target, float duration, bool snapping, Args&&... args) {
    // The arguments go to the driver's constructor in the order given, so each caller must match
    // that driver's parameter list. Numbers convert silently here: a count and a float in swapped
    // places could still compile.
    auto driver = std::make_unique<Driver>(std::forward<Args>(args)...);
    // Set before the driver is handed over, since ownership moves to the tween on the next line. A
    // driver built without passing through here would lack the check that its plain pointers rely
    // on.
    driver->guard = Ref<Component>(static_cast<Component&>(target));
    // The address passed last is the tag by which the tween system finds the tweens of this
    // target.
    Tween tween = detail::MakeTween(std::move(driver), duration, &target);
    if (snapping) tween.SetSnapping(true);
    return tween;
}

// Adapts accessors that take the target as a parameter to the driver's getter and setter, which
// take none. Both closures hold copies of `get` and `set` and a pointer to the target, so they do
// not depend on this call's locals after it returns. T is named by the caller, since it also
// selects the ValueDriver.
template <class T, class Target, class Get, class Set>
Tween Value(Target& target, Get get, Set set, T end, float duration, bool snapping = false) {
    Target* t = &target;
    return On<detail::ValueDriver<T>>(target, duration, snapping,
                                      std::function<T()>([t, get] { return get(*t); }),
                                      std::function<void(T)>([t, set](T value) { set(*t, value); }), end);
}

// One axis of a vector property.
template <class Target, class Get, class Set>
Tween OneAxis(Target& target, Get get, Set set, int axis, float end, float duration, bool snapping = false) {
    // The tween itself runs on one float; the vector exists only inside the accessors.
    return Value<float>(
        target, [get, axis](Target& t) { return get(t)[axis]; },
        [get, set, axis](Target& t, float value) {
            // The vector is read afresh at each write and put back with one component changed:
            // with (1, 2, 3), axis 0 and value 5, it writes (5, 2, 3). Tweens of x and y can
            // therefore run together on one transform, where a remembered vector would undo the
            // other's progress. `v` is a copy, so without the set call nothing would reach the
            // transform.
            auto v = get(t);
            v[axis] = value;
            set(t, v);
        },
        end, duration, snapping);
}

// Accessor pairs shared by the whole-vector and single-axis factories. Getter and setter of a pair
// must speak of the same space: reading a local position and writing it as a world one would make
// a child jump as soon as the tween writes.
const auto kLocalScale = [](Transform& t) { return t.LocalScale(); };
const auto kSetLocalScale = [](Transform& t, Vector3 v) { t.SetLocalScale(v); };
const auto kPosition = [](Transform& t) { return t.Position(); };
const auto kSetPosition = [](Transform& t, Vector3 v) { t.SetPosition(v); };
const auto kLocalPosition = [](Transform& t) { return t.LocalPosition(); };
const auto kSetLocalPosition = [](Transform& t, Vector3 v) { t.SetLocalPosition(v); };
const auto kAnchorPos = [](RectTransform& r) { return r.AnchoredPosition(); };
const auto kSetAnchorPos = [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); };

// Common to the world and local Euler factories. `local` is captured by value and tested inside
// both closures, so the reading and the writing side cannot end up in different spaces.
Tween Rotation(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode, bool local) {
    Transform* t = &transform;
    auto get = std::function<Quaternion()>([t, local] { return local ? t->LocalRotation() : t->Rotation(); });
    auto set = std::function<void(Quaternion)>([t, local](Quaternion q) {
        if (local) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    });
    // A quaternion keeps an orientation, not a count of turns: an end of (0, 360, 0) converted by
    // Euler is the same orientation as (0, 0, 0). This mode therefore hands the degrees
    // unconverted to EulerDriver, while any other mode takes the quaternion path below.
    if (mode == RotateMode::FastBeyond360)
        return On<detail::EulerDriver>(transform, duration, false, std::move(get), std::move(set),
                                       endDegrees);
    return On<detail::ValueDriver<Quaternion>>(transform, duration, false, std::move(get), std::move(set),
                                               Euler(endDegrees));
}

}  // namespace transform_tweens_detail

using namespace transform_tweens_detail;

Tween TweenScale(Transform& transform, Vector3 end, float duration) {
    return Value<Vector3>(transform, kLocalScale, kSetLocalScale, end, duration);
}
Tween TweenScale(Transform& transform, float end, float duration) {
    // The explicit Vector3 selects the overload above; a bare float would call this function again
    // without end.
    return TweenScale(transform, Vector3(end), duration);
}
Tween TweenScaleX(Transform& transform, float end, float duration) {
    return OneAxis(transform, kLocalScale, kSetLocalScale, 0, end, duration);
}
Tween TweenScaleY(Transform& transform, float end, float duration) {
    return OneAxis(transform, kLocalScale, kSetLocalScale, 1, end, duration);
}
Tween TweenScaleZ(Transform& transform, float end, float duration) {
    return OneAxis(transform, kLocalScale, kSetLocalScale, 2, end, duration);
}

// Writes all three coordinates at each step, so a single-axis move of the same transform running
// beside it is overwritten or overwrites, depending on which is written last.
Tween TweenMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return Value<Vector3>(transform, kPosition, kSetPosition, end, duration, snapping);
}
// Axis 0 is the world's x here, however the parent is turned; TweenLocalMoveX works in the
// parent's frame instead.
Tween TweenMoveX(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, kPosition, kSetPosition, 0, end, duration, snapping);
}
Tween TweenMoveY(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, kPosition, kSetPosition, 1, end, duration, snapping);
}
Tween TweenMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, kPosition, kSetPosition, 2, end, duration, snapping);
}
Tween TweenLocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return Value<Vector3>(transform, kLocalPosition, kSetLocalPosition, end, duration, snapping);
}
Tween TweenLocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, kLocalPosition, kSetLocalPosition, 0, end, duration, snapping);
}
Tween TweenLocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, kLocalPosition, kSetLocalPosition, 1, end, duration, snapping);
}
Tween TweenLocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, kLocalPosition, kSetLocalPosition, 2, end, duration, snapping);
}

Tween TweenRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    return Rotation(transform, endDegrees, duration, mode, false);
}
Tween TweenLocalRotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    return Rotation(transform, endDegrees, duration, mode, true);
}
// Takes the end as it is, with no Euler conversion and so no RotateMode.
Tween TweenRotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return Value<Quaternion>(
        transform, [](Transform& t) { return t.Rotation(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); }, end, duration);
}
Tween TweenLocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return Value<Quaternion>(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, end, duration);
}

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    return Value<Vector2>(rect, kAnchorPos, kSetAnchorPos, end, duration, snapping);
}
// The vector has two components here, so 0 and 1 are the only valid axes.
Tween TweenAnchorPosX(RectTransform& rect, float end, float duration, bool snapping) {
    return OneAxis(rect, kAnchorPos, kSetAnchorPos, 0, end, duration, snapping);
}
Tween TweenAnchorPosY(RectTransform& rect, float end, float duration, bool snapping) {
    return OneAxis(rect, kAnchorPos, kSetAnchorPos, 1, end, duration, snapping);
}
// Offers no snapping, so Value's default of false applies; the same goes for TweenAnchorMax and
// TweenPivot.
Tween TweenAnchorMin(RectTransform& rect, Vector2 end, float duration) {
    return Value<Vector2>(
        rect, [](RectTransform& r) { return r.AnchorMin(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); }, end, duration);
}
Tween TweenAnchorMax(RectTransform& rect, Vector2 end, float duration) {
    return Value<Vector2>(
        rect, [](RectTransform& r) { return r.AnchorMax(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); }, end, duration);
}
Tween TweenPivot(RectTransform& rect, Vector2 end, float duration) {
    return Value<Vector2>(
        rect, [](RectTransform& r) { return r.Pivot(); }, [](RectTransform& r, Vector2 v) { r.SetPivot(v); },
        end, duration);
}
Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    return Value<Vector2>(
        rect, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration, snapping);
}

// Calls On directly because `punch` is an offset from the start and not an end value, which
// ValueDriver would take it for. The start comes from the getter, so the setter must write that
// same property for the swing to settle where it began.
Tween TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return On<detail::PunchDriver<Vector3>>(
        transform, duration, false, std::function<Vector3()>([t] { return t->LocalScale(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalScale(v); }), punch, vibrato, elasticity);
}
Tween TweenPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity,
                         bool snapping) {
    Transform* t = &transform;
    return On<detail::PunchDriver<Vector3>>(
        transform, duration, snapping, std::function<Vector3()>([t] { return t->LocalPosition(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalPosition(v); }), punch, vibrato, elasticity);
}
// Swings the three Euler angles as a plain vector of degrees, which lets it share
// PunchDriver<Vector3> with scale and position. Getter and setter both use local angles.
Tween TweenPunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato,
                         float elasticity) {
    Transform* t = &transform;
    return On<detail::PunchDriver<Vector3>>(
        transform, duration, false, std::function<Vector3()>([t] { return t->LocalEulerAngles(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalEulerAngles(v); }), punchDegrees, vibrato,
        elasticity);
}
Tween TweenPunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity,
                          bool snapping) {
    RectTransform* r = &rect;
    return On<detail::PunchDriver<Vector2>>(
        rect, duration, snapping, std::function<Vector2()>([r] { return r->AnchoredPosition(); }),
        std::function<void(Vector2)>([r](Vector2 v) { r->SetAnchoredPosition(v); }), punch, vibrato,
        elasticity);
}

// The public parameters start with duration, but the driver wants strength, vibrato, randomness
// and fadeOut after the accessors. Shaking the local position lets the object still follow a
// moving parent.
Tween TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
    Transform* t = &transform;
    return On<detail::ShakeDriver<Vector3>>(
        transform, duration, snapping, std::function<Vector3()>([t] { return t->LocalPosition(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalPosition(v); }), strength, vibrato,
        randomness, fadeOut);
}
// Like the rotation punch, works on local Euler angles in degrees, each axis with its own
// strength.
Tween TweenShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees, int vibrato,
                         float randomness, bool fadeOut) {
    Transform* t = &transform;
    return On<detail::ShakeDriver<Vector3>>(
        transform, duration, false, std::function<Vector3()>([t] { return t->LocalEulerAngles(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalEulerAngles(v); }), strengthDegrees, vibrato,
        randomness, fadeOut);
}
Tween TweenShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    Transform* t = &transform;
    return On<detail::ShakeDriver<Vector3>>(
        transform, duration, false, std::function<Vector3()>([t] { return t->LocalScale(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalScale(v); }), strength, vibrato, randomness,
        fadeOut);
}
Tween TweenShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato,
                          float randomness, bool snapping, bool fadeOut) {
    RectTransform* r = &rect;
    // Only the accessors are two-dimensional: the strength is widened to a Vector3 with z at 0, so
    // (10, 5) is passed as (10, 5, 0) and the third axis gets no strength.
    return On<detail::ShakeDriver<Vector2>>(
        rect, duration, snapping, std::function<Vector2()>([r] { return r->AnchoredPosition(); }),
        std::function<void(Vector2)>([r](Vector2 v) { r->SetAnchoredPosition(v); }), Vector3(strength, 0.0f),
        vibrato, randomness, fadeOut);
}

// `end` is a world position, matching the accessors; the driver receives it with the hop height
// and count and works out the path, so no separate tween of y is needed.
Tween TweenJump(Transform& transform, Vector3 end, float power, int jumps, float duration, bool snapping) {
    Transform* t = &transform;
    return On<detail::JumpDriver>(
        transform, duration, snapping, std::function<Vector3()>([t] { return t->Position(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetPosition(v); }), end, power, jumps);
}
// Same driver as TweenJump, but start, end and hops are all in the parent's space, so the hops
// follow the parent's y axis when it is tilted.
Tween TweenLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                     bool snapping) {
    Transform* t = &transform;
    return On<detail::JumpDriver>(
        transform, duration, snapping, std::function<Vector3()>([t] { return t->LocalPosition(); }),
        std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalPosition(v); }), end, power, jumps);
}

}  // namespace engine
