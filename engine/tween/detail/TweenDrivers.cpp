/*
 * Draws the offsets of a shake and plays them back. ShakeDriver calls ShakePoints once when its
 * tween starts and keeps the result; each step then only reads it through ShakeOffset, so a
 * running shake follows a fixed path and draws no more random numbers.
 */
#include "engine/tween/detail/TweenDrivers.h"

#include "engine/math/Vectors.h"
#include "engine/random/Random.h"

namespace engine::detail {

namespace shake_detail {

// `direction` kept to the axes the strength moves (a shake of z alone swings along z only), length 1.
Vector3 OnStrengthAxes(Vector3 direction, const Vector3& strength) {
    const Vector3 mask(strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f,
                       strength.z != 0 ? 1.0f : 0.0f);
    Vector3 kept = Normalized(direction * mask);
    // Nothing is left when the direction lies across the strength's axes; the diagonal of those
    // axes then stands in.
    if (kept == Vector3(0.0f)) kept = Normalized(mask);
    return kept;
}

}  // namespace shake_detail

std::vector<Vector3> ShakePoints(Vector3 strength, int vibrato, float randomness, bool fadeOut, bool planar) {
    const int count = std::max(vibrato, 1);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> points(static_cast<std::size_t>(count));
    Vector3 direction = planar ? Vector3(0.0f) : Random::OnUnitSphere();
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        if (planar) {
            // With `randomness` 0 a first angle of 30 is followed by 210, then 390: a straight
            // swing to and fro.
            if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
            direction = Vector3(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), 0.0f);
        } else {
            if (i > 0) {
                // Back the way it came, turned by up to `randomness` about an axis across it.
                Vector3 axis = glm::cross(direction, Random::OnUnitSphere());
                // The cross product vanishes when the two vectors are parallel. Up fails too for a
                // vertical direction, and Right is then certain to lie across it.
                if (SqrMagnitude(axis) < 1e-8f) axis = glm::cross(direction, Axis::Up);
                if (SqrMagnitude(axis) < 1e-8f) axis = Axis::Right;
                direction = AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
            }
            direction = shake_detail::OnStrengthAxes(direction, strength);
        }
        // Four points get 1, 0.75, 0.5 and 0.25: the last is not zero, and ShakeOffset covers the
        // rest of the way.
        const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        points[static_cast<std::size_t>(i)] = direction * strength * fade;
    }
    return points;
}

Vector3 ShakeOffset(const std::vector<Vector3>& points, float progress) {
    const int count = static_cast<int>(points.size());
    // Also catches easings that overshoot the 0 to 1 range.
    if (count == 0 || progress <= 0 || progress >= 1) return Vector3(0.0f);
    // Stops at 0, the points, and 1, evenly spaced.
    const float x = progress * static_cast<float>(count + 1);
    // Three points at progress 0.5 give x = 2, exactly the second point. The cap keeps an x
    // rounded up to count + 1 from indexing past the end.
    const int segment = std::min(static_cast<int>(x), count);
    const float f = x - static_cast<float>(segment);
    const Vector3 from = segment == 0 ? Vector3(0.0f) : points[static_cast<std::size_t>(segment - 1)];
    const Vector3 to = segment == count ? Vector3(0.0f) : points[static_cast<std::size_t>(segment)];
    return from + (to - from) * f;
}

}  // namespace engine::detail
