#pragma once

#include "engine/math/Math.h"

namespace game {

// Whether a point lies inside a 2D view cone.
class InFOV {
public:
    // True when `target` is within `angle` degrees (the full cone) around `forward` (expected to be
    // of length 1) as seen from `origin`. A target at the origin is inside only for an angle of 180
    // or more.
    static bool IsInFOV(const engine::Vector2& origin, const engine::Vector2& forward,
                        const engine::Vector2& target, float angle);
    // As above, and no farther from `origin` than `distance` (equal counts as near).
    static bool IsInFOV(const engine::Vector2& origin, const engine::Vector2& forward,
                        const engine::Vector2& target, float angle, float distance);
};

}  // namespace game
