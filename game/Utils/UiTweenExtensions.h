#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class UiShadow;
}  // namespace engine

namespace game {

// A text label a counter can write: a scene component with SetText (the UI text, a text placed in
// the world).
template <class T>
concept CounterLabel = std::is_base_of_v<engine::Component, T> && requires(T& label, std::string_view text) {
    label.SetText(text);
};

// Ready-made animations on the tweening facility. Each returns the tween or sequence it built, for
// the caller to configure further (unscaled time, ease, snapping, loops). Tweens of a label or a
// shadow are tagged with it (TweenSystem::Kill(&label) stops them) and end when its object goes.
class UiTweenExtensions {
public:
    // Counts `fromValue` to `endValue` over `duration` seconds on the label's text; the label is not
    // written before the first step. Each step writes CounterText of the number.
    template <CounterLabel TLabel>
    static engine::Tween DOCounter(TLabel& label, std::int32_t fromValue, std::int32_t endValue,
                                   float duration, std::string_view format = {}, bool prettify = false) {
        return MakeIntCounter(&label, label.GetObject(), Writer(label), fromValue, endValue, duration,
                              std::string(format), prettify);
    }
    template <CounterLabel TLabel>
    static engine::Tween DOCounter(TLabel& label, float fromValue, float endValue, float duration,
                                   std::string_view format = {}, bool prettify = false) {
        return MakeFloatCounter(&label, label.GetObject(), Writer(label), fromValue, endValue, duration,
                                std::string(format), prettify);
    }
    // A sequence tagged with the label: scale reset to 1, a scale up to `scale` over half of
    // `scaleDuration`, a prettified counter over `counterDuration`, and the scale back to 1 over the
    // other half. Equal values give an empty sequence that changes nothing.
    template <CounterLabel TLabel>
    static engine::Sequence DOCounterWithScale(TLabel& label, std::int32_t fromValue, std::int32_t endValue,
                                               float scale, float scaleDuration, float counterDuration,
                                               std::string_view format = {}) {
        engine::Sequence sequence = engine::Sequence::Create(&label);
        if (fromValue == endValue) return sequence;
        AddScalePunch(sequence, label.GetTransform(), scale, scaleDuration,
                      DOCounter(label, fromValue, endValue, counterDuration, format, true));
        return sequence;
    }

    // The image's fill amount from its current value to `endValue`.
    static engine::Tween DOFillAmount(engine::Image& image, float endValue, float duration);
    static engine::Tween DOColor(engine::UiShadow& shadow, engine::Color endValue, float duration);
    static engine::Tween DOSize(engine::UiShadow& shadow, float endValue, float duration);
    static engine::Tween DOSpread(engine::UiShadow& shadow, float endValue, float duration);
    // Joins `tween` to the last step of the sequence (to run alongside it) when `join`, else appends it.
    static engine::Sequence& AppendOrJoin(engine::Sequence& sequence, const engine::TweenBase& tween,
                                          bool join);

    // The text of a counter step: without a format the prettified number (no flags) when `prettify`,
    // else its plain text; with one, `format` with the number (or its prettified text) as {0}.
    static std::string CounterText(std::int32_t value, std::string_view format, bool prettify);
    static std::string CounterText(float value, std::string_view format, bool prettify);

private:
    using TextWriter = std::function<bool(std::string_view)>;

    // Writes the label while it lives; false once it is gone.
    template <class TLabel>
    static TextWriter Writer(TLabel& label) {
        return [ref = engine::Ref<TLabel>(label)](std::string_view text) {
            TLabel* target = ref.Get();
            if (target) target->SetText(text);
            return target != nullptr;
        };
    }
    static engine::Tween MakeIntCounter(const void* target, engine::SceneObject& object, TextWriter write,
                                        std::int32_t fromValue, std::int32_t endValue, float duration,
                                        std::string format, bool prettify);
    static engine::Tween MakeFloatCounter(const void* target, engine::SceneObject& object, TextWriter write,
                                          float fromValue, float endValue, float duration, std::string format,
                                          bool prettify);
    static void AddScalePunch(engine::Sequence& sequence, engine::Transform& transform, float scale,
                              float scaleDuration, const engine::Tween& counter);
};

}  // namespace game
