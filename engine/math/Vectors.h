#pragma once

#include <glm/geometric.hpp>

#include "engine/math/Math.h"

namespace engine {

// Lengths at or below this normalise to the zero vector.
inline constexpr float kNormalizeEpsilon = 1e-5f;

template <glm::length_t N>
float SqrMagnitude(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

// `v` scaled to length 1, or the zero vector when its length is 1e-5 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : glm::vec<N, float>(0.0f);
}

// Vector equality of the frame code: the squared length of the difference is below 1e-10.
template <glm::length_t N>
bool ApproxEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return SqrMagnitude(a - b) < 1e-10f;
}

// Moves `current` toward `target` by at most `maxDistanceDelta`.
template <glm::length_t N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target,
                               float maxDistanceDelta) {
    const glm::vec<N, float> delta = target - current;
    const float sqrDistance = SqrMagnitude(delta);
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// The unsigned angle between two directions in degrees, in [0, 180]; 0 when either is (nearly) zero.
template <glm::length_t N>
float Angle(const glm::vec<N, float>& from, const glm::vec<N, float>& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = detail::MathClamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

}  // namespace engine
