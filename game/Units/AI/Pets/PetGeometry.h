#pragma once

#include <cmath>

#include "engine/math/Math.h"

namespace game::pet_geometry {

// The point at `angle` (radians from +x toward +z) on the ground circle of `radius` about `centre`.
inline engine::Vector3 OnCircle(const engine::Vector3& centre, float angle, float radius) {
    return centre + engine::Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
}

}  // namespace game::pet_geometry
