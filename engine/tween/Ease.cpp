/*
 * Turns linear progress t into an eased value through one closed-form curve per Ease value. The
 * curves run from 0 at t = 0 to 1 at t = 1, up to float rounding, while the back and elastic ones
 * can leave that range in between. The bounce and elastic cases share the helpers in ease_detail.
 * Nothing is kept between calls, and t is not clamped.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace ease_detail {

// Four parabolas that meet at 1: n equals d * d, so the first reaches 1 at t = 1 / d. Each later
// one is centred on its own dip, e.g. t = 0.5 shifts to about -0.045 and gives 0.0156 + 0.75 =
// 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic curves as a decaying sine; an amplitude below 1 cannot reach the end points and is raised to 1.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
    ElasticShape(float a, float p) : amplitude(a), period(p) {
        if (amplitude < 1) {
            amplitude = 1;
            shift = period / 4;
        } else {
            // Makes Wave(0) equal -1 for any amplitude from 1 up; the quarter period above is the
            // same value for amplitude 1. The elastic cases need this to meet their end point or
            // midpoint.
            shift = period / (2 * kPi) * std::asin(1 / amplitude);
        }
    }
    float Wave(float x) const { return amplitude * std::sin((x - shift) * (2 * kPi) / period); }
};

}  // namespace ease_detail

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    using namespace ease_detail;
    // Unset is replaced before the switch, so its own case is reached only if the default is
    // itself Unset.
    switch (ease == Ease::Unset ? kDefaultEase : ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half mirrors the first, and both give 0.5 at the middle: t = 0.25 yields
            // 0.125 and t = 0.75 yields 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // The power is still 2^-10 at t = 0, so the exact 0 is returned separately.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps a t slightly outside 0 to 1 from making the root NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
        case Ease::InElastic: {
            if (t == 0 || t == 1) return t;
            // For elastic curves overshoot serves as the amplitude; a period of zero or less
            // selects the fallback, which also keeps Wave from dividing by zero.
            const ElasticShape shape(overshoot, period > 0 ? period : 0.3f);
            return -std::pow(2.0f, 10 * (t - 1)) * shape.Wave(t - 1);
        }
        case Ease::OutElastic: {
            if (t == 0 || t == 1) return t;
            const ElasticShape shape(overshoot, period > 0 ? period : 0.3f);
            return std::pow(2.0f, -10 * t) * shape.Wave(t) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            const ElasticShape shape(overshoot, period > 0 ? period : 0.45f);
            const float x = 2 * t - 1;
            return x < 0 ? -0.5f * std::pow(2.0f, 10 * x) * shape.Wave(x)
                         : 0.5f * std::pow(2.0f, -10 * x) * shape.Wave(x) + 1;
        }
        case Ease::InBack:
            return (overshoot + 1) * t * t * t - overshoot * t * t;
        case Ease::OutBack: {
            const float x = t - 1;
            return 1 + (overshoot + 1) * x * x * x + overshoot * x * x;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            // Both halves give 0.5 at t = 0.5 whatever s is, because the s terms cancel there.
            return t < 0.5f ? (4 * t * t * ((s + 1) * 2 * t - s)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed: t = 0.25 gives (1 - 0.766) / 2 =
            // 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // An ease value that matches no case behaves as linear.
    return t;
}

}  // namespace engine
