#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace engine {

// The named easing curves of tweens: each maps normalised time 0..1 to progress, 0 at 0 and 1 at 1
// (Back and Elastic overshoot in between). Unset stands for the default curve.
enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
ENGINE_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                  OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
                  OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
                  OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

// The curve of tweens whose ease is Unset. Sequences map their time linearly unless given an ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far Back curves overshoot; also the amplitude of Elastic curves.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The curve's value at `t` (0..1; outside it the curves are extrapolated as written). `overshoot` is
// Back's overshoot and Elastic's amplitude; `period` is Elastic's period (0: 0.3, or 0.45 in-out).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace engine
