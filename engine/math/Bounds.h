/*
 * Stores a box as centre and extents and derives its corners on demand, so the tests and the
 * growing functions all work through Min and Max.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

// An axis-aligned box given by its centre and extents (half its size).
struct Bounds {
    // A default box is the single point at the origin, so growing one takes in the origin too.
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}
    // A min of (0, 0, 0) and max of (4, 2, 6) give (2, 1, 3) for both centre and extents. A min
    // above its max on an axis gives a negative extent, and Contains then fails.
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

    // Grows the box to hold `point` (or `other`).
    void Encapsulate(const Vector3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    // Points on the faces count as inside.
    bool Contains(const Vector3& point) const {
        const Vector3 min = Min(), max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    bool Intersects(const Bounds& other) const {
        const Vector3 a0 = Min(), a1 = Max(), b0 = other.Min(), b1 = other.Max();
        // Boxes that only touch count as intersecting; a gap on one axis is enough to fail.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
