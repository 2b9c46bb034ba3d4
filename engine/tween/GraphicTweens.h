#pragma once

#include <concepts>
#include <functional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Tweens of what UI components show: colour, alpha and fill. They take any component with the
// accessors below (graphics, canvas groups, images, or a game component of the same shape), are
// tagged with it, and stop touching it once it is destroyed. Each throws InvalidOperationException
// when no tween system exists.
namespace engine {

template <class T>
concept ColoredComponent = std::derived_from<T, Component> && requires(T& t, const Color& c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept AlphaComponent = std::derived_from<T, Component> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept FilledComponent = std::derived_from<T, Component> && requires(T& t, float a) {
    { t.FillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(a);
};

namespace detail {
// A getter/setter tween tagged with `target` that stops with `guard` (defined for float and Color).
template <class V>
Tween MakeGuardedTween(const void* target, Component& guard, std::function<V()> getter,
                       std::function<void(V)> setter, V end, float duration);
}  // namespace detail

// The whole colour, channel by channel.
template <ColoredComponent T>
Tween TweenColor(T& target, Color end, float duration) {
    T* t = &target;
    return detail::MakeGuardedTween<Color>(
        t, target, [t] { return Color(t->GetColor()); }, [t](Color c) { t->SetColor(c); }, end, duration);
}

// The alpha of a canvas group (or anything with an alpha of its own)...
template <AlphaComponent T>
Tween TweenFade(T& target, float end, float duration) {
    T* t = &target;
    return detail::MakeGuardedTween<float>(
        t, target, [t] { return static_cast<float>(t->Alpha()); }, [t](float a) { t->SetAlpha(a); }, end,
        duration);
}

// ... or the alpha of a colour, the other channels as they are at each step.
template <ColoredComponent T>
requires(!AlphaComponent<T>) Tween TweenFade(T& target, float end, float duration) {
    T* t = &target;
    return detail::MakeGuardedTween<float>(
        t, target, [t] { return Color(t->GetColor()).a; },
        [t](float a) {
            Color c = t->GetColor();
            c.a = a;
            t->SetColor(c);
        },
        end, duration);
}

template <FilledComponent T>
Tween TweenFillAmount(T& target, float end, float duration) {
    T* t = &target;
    return detail::MakeGuardedTween<float>(
        t, target, [t] { return static_cast<float>(t->FillAmount()); }, [t](float v) { t->SetFillAmount(v); },
        end, duration);
}

}  // namespace engine
