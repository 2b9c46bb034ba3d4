/*
 * Builds tweens that tolerate the loss of the component they animate. Counters keep their running
 * number in a shared cell and turn each step into text through CounterText, while value tweens
 * read and write a component through its own getter and setter. Both kinds are linked to the scene
 * object, and their callbacks check that the component still exists before touching it.
 * AddScalePunch places a finished counter between two scale tweens.
 */
#include "game/Utils/UiTweenExtensions.h"

#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiShadow.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {
namespace {

template <class T>
std::string CounterTextOf(T value, std::string_view format, bool prettify) {
    // Prettifying comes before formatting, so the format then receives text; without it the format
    // receives the number itself. A plain 25 with the format "x{0}" becomes "x25".
    if (format.empty()) return prettify ? FormatExtensions::Prettify(value) : StringFormat::ToText(value);
    if (prettify) {
        const std::string pretty = FormatExtensions::Prettify(value);
        return StringFormat::Format(format, {FormatArg(pretty)});
    }
    return StringFormat::Format(format, {FormatArg(value)});
}

// A tween of a component's value through its getter and setter, dropped with the component.
template <class T, class C, class Get, class Set>
engine::Tween ValueTween(C& component, Get get, Set set, T end, float duration) {
    const engine::Ref<C> ref(component);
    // `last` is filled when the tween is built and refreshed on each read, so the getter still has
    // a value to return once the component is gone. The lambda is mutable because it updates that
    // copy.
    return engine::TweenTo<T>(
               [ref, get, last = (component.*get)()]() mutable {
                   if (C* target = ref.Get()) last = (target->*get)();
                   return last;
               },
               [ref, set](T value) {
                   if (C* target = ref.Get()) (target->*set)(value);
               },
               end, duration)
        .SetLink(component.GetObject());
}

}  // namespace

std::string UiTweenExtensions::CounterText(std::int32_t value, std::string_view format, bool prettify) {
    return CounterTextOf(value, format, prettify);
}

std::string UiTweenExtensions::CounterText(float value, std::string_view format, bool prettify) {
    return CounterTextOf(value, format, prettify);
}

engine::Tween UiTweenExtensions::MakeIntCounter(const void* target, engine::SceneObject& object,
                                                TextWriter write, std::int32_t fromValue,
                                                std::int32_t endValue, float duration, std::string format,
                                                bool prettify) {
    // Shared by both lambdas, so the getter returns what the setter last stored. Counting starts
    // from `fromValue` without parsing the label's current text.
    auto held = std::make_shared<std::int32_t>(fromValue);
    return engine::TweenTo<std::int32_t>(
               [held] { return *held; },
               [held, write = std::move(write), format = std::move(format), prettify](std::int32_t value) {
                   *held = value;
                   // The writer's result is ignored: if the label is gone, the number still
                   // advances and nothing is written.
                   write(CounterText(value, format, prettify));
               },
               endValue, duration)
        .SetTarget(target)
        .SetLink(object);
}

// Same wiring as MakeIntCounter, but the cell holds a float, so fractional steps reach CounterText
// unrounded.
engine::Tween UiTweenExtensions::MakeFloatCounter(const void* target, engine::SceneObject& object,
                                                  TextWriter write, float fromValue, float endValue,
                                                  float duration, std::string format, bool prettify) {
    auto held = std::make_shared<float>(fromValue);
    return engine::TweenTo<float>(
               [held] { return *held; },
               [held, write = std::move(write), format = std::move(format), prettify](float value) {
                   *held = value;
                   write(CounterText(value, format, prettify));
               },
               endValue, duration)
        .SetTarget(target)
        .SetLink(object);
}

// The steps run one after another, so the total is `scaleDuration` plus the counter's own
// duration: 0.4 and 1 second give 0.2 up, 1 counting and 0.2 down.
void UiTweenExtensions::AddScalePunch(engine::Sequence& sequence, engine::Transform& transform, float scale,
                                      float scaleDuration, const engine::Tween& counter) {
    const engine::Ref<engine::Transform> ref(transform);
    // The reset happens when the sequence plays, not when it is built, so a label left enlarged by
    // an interrupted punch starts again from 1. The reference is checked because the transform may
    // be gone by then.
    sequence.AppendCallback([ref] {
        if (engine::Transform* t = ref.Get()) t->SetLocalScale(engine::Vector3(1.0f));
    });
    sequence.Append(engine::TweenScale(transform, scale, scaleDuration * 0.5f));
    sequence.Append(counter);
    sequence.Append(engine::TweenScale(transform, 1.0f, scaleDuration * 0.5f));
    sequence.SetLink(transform.GetObject());
}

// Sets no target, unlike the shadow tweens; only the link ties it to the image's object.
engine::Tween UiTweenExtensions::DOFillAmount(engine::Image& image, float endValue, float duration) {
    return ValueTween<float>(image, &engine::Image::FillAmount, &engine::Image::SetFillAmount, endValue,
                             duration);
}

engine::Tween UiTweenExtensions::DOColor(engine::UiShadow& shadow, engine::Color endValue, float duration) {
    // The typed pointer selects the const getter of Graphic. The shadow is cast to the same base
    // so that ValueTween deduces a component type matching both member pointers.
    const engine::Color& (engine::Graphic::*get)() const = &engine::Graphic::GetColor;
    return ValueTween<engine::Color>(static_cast<engine::Graphic&>(shadow), get, &engine::Graphic::SetColor,
                                     endValue, duration)
        .SetTarget(&shadow);
}

// Tagged with the shadow's own address, as DOColor and DOSpread are, so stopping tweens by that
// shadow reaches all three.
engine::Tween UiTweenExtensions::DOSize(engine::UiShadow& shadow, float endValue, float duration) {
    return ValueTween<float>(shadow, &engine::UiShadow::Size, &engine::UiShadow::SetSize, endValue, duration)
        .SetTarget(&shadow);
}

engine::Tween UiTweenExtensions::DOSpread(engine::UiShadow& shadow, float endValue, float duration) {
    return ValueTween<float>(shadow, &engine::UiShadow::Spread, &engine::UiShadow::SetSpread, endValue,
                             duration)
        .SetTarget(&shadow);
}

engine::Sequence& UiTweenExtensions::AppendOrJoin(engine::Sequence& sequence, const engine::TweenBase& tween,
                                                  bool join) {
    // Joined tweens add no step of their own: appending A, joining B and appending C, one second
    // each, lasts two seconds. The same sequence is returned for chaining.
    return join ? sequence.Join(tween) : sequence.Append(tween);
}

}  // namespace game
