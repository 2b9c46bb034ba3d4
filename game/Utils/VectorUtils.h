#pragma once

#include <cmath>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace game {

// Distances in the ground plane and in space, a random ground direction, rays.
class VectorUtils {
public:
    static engine::Vector2 XZ(const engine::Vector3& p) { return {p.x, p.z}; }

    // Squared forms avoid the square root where only comparisons are needed.
    static float FastXZSqrDist(const engine::Vector3& a, const engine::Vector3& b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return dx * dx + dz * dz;
    }
    static float FastXZDist(const engine::Vector3& a, const engine::Vector3& b) {
        return std::sqrt(FastXZSqrDist(a, b));
    }
    static float FastXYZSqrDist(const engine::Vector3& a, const engine::Vector3& b) {
        const engine::Vector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
    static float FastXYZDist(const engine::Vector3& a, const engine::Vector3& b) {
        return std::sqrt(FastXYZSqrDist(a, b));
    }

    // The point at `angle` (radians from +x toward +z) on the ground circle of `radius` about `centre`.
    static engine::Vector3 OnCircle(const engine::Vector3& centre, float angle, float radius) {
        return centre + engine::Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
    }

    // A unit direction in the ground plane at a uniform angle of the engine's global random source.
    static engine::Vector3 GetRandomDirection();

    // A ray from `origin` along `direction` normalised (the zero vector for a length of 1e-5 or less).
    static engine::Ray ToRay(const engine::Vector3& origin, const engine::Vector3& direction) {
        return engine::Ray(origin, direction);
    }
};

}  // namespace game
