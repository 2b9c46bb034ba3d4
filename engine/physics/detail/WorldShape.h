#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/Math.h"

// World-space collider shapes and the geometric tests of the physics queries. All distances are in
// world units; directions passed in are unit vectors.
namespace engine::detail {

enum class ShapeKind : std::uint8_t { Sphere, Capsule, Box };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center{0.0f};
    // Sphere and capsule radius.
    float radius = 0.0f;
    // Capsule: from the centre to the centre of one end sphere (the other is at -halfAxis).
    Vector3 halfAxis{0.0f};
    // Box: half its size along its own axes, and its rotation.
    Vector3 halfExtents{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The world-aligned bounds, and the radius of a sphere about the centre that holds the shape.
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    float boundRadius = 0.0f;
};

// Fills the bounds from the rest of the shape.
void ComputeBounds(WorldShape& shape);

inline Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    if (length2 <= 0.0f) return a;
    const float t = std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

// The point of the box (volume included) nearest to `point`.
inline Vector3 ClosestPointOnBox(const WorldShape& box, const Vector3& point) {
    const Vector3 local = glm::inverse(box.rotation) * (point - box.center);
    const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return box.center + box.rotation * clamped;
}

// The point of the shape's core nearest to `point`: the centre of a sphere, the segment of a
// capsule, the volume of a box. A shape is its core grown by its radius (0 for a box).
inline Vector3 ClosestPointOnCore(const WorldShape& shape, const Vector3& point) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return shape.center;
        case ShapeKind::Capsule:
            return ClosestPointOnSegment(shape.center - shape.halfAxis, shape.center + shape.halfAxis, point);
        case ShapeKind::Box:
            return ClosestPointOnBox(shape, point);
    }
    return shape.center;
}

inline float CoreRadius(const WorldShape& shape) {
    return shape.kind == ShapeKind::Box ? 0.0f : shape.radius;
}

// Whether the sphere (centre, radius) touches or overlaps the shape.
inline bool OverlapsSphere(const WorldShape& shape, const Vector3& center, float radius) {
    // Spheres are the common case, so they are tested without the general closest point.
    const Vector3 d =
        center - (shape.kind == ShapeKind::Sphere ? shape.center : ClosestPointOnCore(shape, center));
    const float reach = radius + CoreRadius(shape);
    return d.x * d.x + d.y * d.y + d.z * d.z <= reach * reach;
}

// The point of the shape nearest to `point`; `point` itself when it is inside.
Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point);

// Whether two shapes touch or overlap.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

// The first point where the ray (origin, unit direction) enters the shape within maxDistance: its
// distance and the surface normal there. A ray that starts inside the shape does not hit it.
bool RaycastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal);

// The first contact of a sphere of `castRadius` swept from origin along the unit direction within
// maxDistance: the distance travelled and the shape's surface normal at the contact. A sphere that
// overlaps the shape at the start does not hit it.
bool SphereCastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                     float castRadius, float maxDistance, float& distance, Vector3& normal);

}  // namespace engine::detail
