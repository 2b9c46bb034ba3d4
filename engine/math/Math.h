#pragma once

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Fwd.h"

// The project's spatial conventions, relied on by every transform, camera and physics query:
// - left-handed coordinates: +X right, +Y up, +Z forward; the ground is the XZ plane;
// - angles in degrees at every public interface (radians only inside the math);
// - a positive rotation about an axis turns clockwise when looking along the axis (from its origin
//   toward +axis), so +90 degrees about Y turns +Z (forward) to +X (right), and +90 about X turns
//   forward to down;
// - Euler angles (x, y, z) apply Z first, then X, then Y:
//   Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward);
//   Euler angles read back from a rotation are normalised to [0, 360);
// - LookRotation(forward, up) turns +Z to `forward` with +Y as close to `up` as it can;
// - matrices are column-major (glm), applied to column vectors: world = localToWorld * local.
// <algorithm> stays out: nearly every source includes this header, most of them never sort.
namespace engine {

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// |b - a| < max(1e-6 * max(|a|, |b|), 8 * smallest denormal). Needs IEEE denormals (no flush-to-zero).
inline bool Approximately(float a, float b) {
    const float larger = std::fabs(a) < std::fabs(b) ? std::fabs(b) : std::fabs(a);
    const float relative = 1e-6f * larger;
    const float smallest = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < (relative < smallest ? smallest : relative);
}

namespace detail {
// std::clamp's result, NaN included (a NaN value comes back as it is).
inline float MathClamp(float value, float low, float high) {
    return value < low ? low : (high < value ? high : value);
}
}  // namespace detail

inline float Clamp01(float value) {
    return detail::MathClamp(value, 0.0f, 1.0f);
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Wraps `t` into [0, length]: t - floor(t / length) * length, clamped.
inline float Repeat(float t, float length) {
    return detail::MathClamp(t - std::floor(t / length) * length, 0.0f, length);
}

// The shortest signed difference from `current` to `target` in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Interpolates between two angles in degrees along the shortest way; `t` is clamped to [0, 1].
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Moves `current` toward `target` by at most `maxDelta` (a negative delta moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// An angle in degrees normalised to [0, 360).
inline float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

}  // namespace engine
