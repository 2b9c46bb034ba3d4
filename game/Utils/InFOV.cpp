/*
 * Tests a point against a view cone by comparing the angle between the forward and target
 * directions with half the cone's angle.
 */
#include "game/Utils/InFOV.h"

#include <cmath>

#include "engine/math/Vectors.h"

namespace game {

bool InFOV::IsInFOV(const engine::Vector2& origin, const engine::Vector2& forward,
                    const engine::Vector2& target, float angle) {
    const engine::Vector2 direction = engine::Normalized(target - origin);
    const float cosine = glm::dot(forward, direction);
    // Rounding can lift the cosine above 1, where acos gives NaN, so a target straight ahead is
    // accepted here.
    if (cosine >= 1.0f) return true;
    // Below -1 acos has no value and the comparison is false.
    return std::acos(cosine) * 57.29578f <= angle * 0.5f;
}

bool InFOV::IsInFOV(const engine::Vector2& origin, const engine::Vector2& forward,
                    const engine::Vector2& target, float angle, float distance) {
    if (glm::length(target - origin) > distance) return false;
    return IsInFOV(origin, forward, target, angle);
}

}  // namespace game
