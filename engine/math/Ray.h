#pragma once

#include <optional>

#include "engine/math/Vectors.h"

namespace engine {

// A half-line from `origin` along a unit `direction` (the zero vector for a direction of length 1e-5
// or less).
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& along) : origin(from), direction(Normalized(along)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(Normalized(inNormal)), distance(-glm::dot(Normalized(inNormal), inPoint)) {}
    // The ground plane y = 0.
    static Plane Ground() { return Plane(Axis::Up, Vector3(0.0f)); }

    float GetDistanceToPoint(const Vector3& point) const { return glm::dot(normal, point) + distance; }

    // The distance along `ray` to the plane, when the ray meets it at or after its origin. A ray
    // parallel to the plane never meets it.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = glm::dot(ray.direction, normal);
        if (std::fabs(along) < 1e-12f) return std::nullopt;
        const float enter = -GetDistanceToPoint(ray.origin) / along;
        if (enter < 0.0f) return std::nullopt;
        return enter;
    }
};

}  // namespace engine
