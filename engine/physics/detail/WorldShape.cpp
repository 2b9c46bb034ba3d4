/*
 * Answers the physics queries for spheres, capsules and boxes: bounds, closest point, overlap, ray
 * cast and sphere sweep. The public functions pick a helper by shape kind. Spheres and capsules
 * are handled as a core point or segment grown by a radius, so sweeping a sphere becomes casting a
 * ray at a shape grown by the cast radius. Box casts run in the box's own frame, where the
 * distance is unchanged and only the normal has to be rotated back.
 */
#include "engine/physics/detail/WorldShape.h"

#include <limits>

namespace engine::detail {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The ray enters the sphere at `t`; false when it starts inside or on it, points away, or misses.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius,
               float& t) {
    const Vector3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    // `c` is positive only outside the sphere, and a positive `b` means the ray leads away from
    // the centre.
    if (c <= 0.0f || b > 0.0f) return false;
    // Solves t² + 2bt + c = 0, whose leading factor is 1 because the direction is a unit vector.
    // Starting 5 from the centre of a sphere of radius 1 and heading at it: b = -5, c = 24,
    // discriminant 1, t = 4.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    return true;
}

// The ray enters the capsule around segment a-b at `t` with outward `normal`; false when it starts
// inside or on it, or misses.
bool RayCapsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                float radius, float& t, Vector3& normal) {
    // This rules out a start inside the capsule as a whole, so the side and the end spheres below
    // can be tested one by one.
    const Vector3 nearest = ClosestPointOnSegment(a, b, origin);
    if (glm::dot(origin - nearest, origin - nearest) <= radius * radius) return false;
    float best = kInfinity;
    const Vector3 axis = b - a;
    const float length = glm::length(axis);
    // A segment this short has no usable axis to divide by; the end spheres alone then stand for
    // the capsule.
    if (length > 1e-7f) {
        // The side: the infinite cylinder, kept where the hit projects inside the segment.
        const Vector3 u = axis / length;
        const Vector3 m = origin - a;
        const float du = glm::dot(direction, u);
        const float mu = glm::dot(m, u);
        // Without their parts along the axis, the ray and the cylinder become a line and a circle.
        // `dPerp` is no longer a unit vector, so the quadratic keeps its factor `qa`.
        const Vector3 dPerp = direction - du * u;
        const Vector3 mPerp = m - mu * u;
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = glm::dot(mPerp, dPerp);
        const float qc = glm::dot(mPerp, mPerp) - radius * radius;
        // A ray parallel to the axis cannot enter through the side, only through an end sphere.
        if (qa > 1e-12f) {
            const float discriminant = qb * qb - qa * qc;
            if (discriminant >= 0.0f) {
                const float side = (-qb - std::sqrt(discriminant)) / qa;
                // Position of the hit along the axis, measured from `a`. Beyond either end the
                // cylinder is not part of the capsule, and the end spheres decide.
                const float s = mu + side * du;
                if (side >= 0.0f && s >= 0.0f && s <= length) {
                    best = side;
                    normal = glm::normalize(origin + direction * side - (a + u * s));
                }
            }
        }
    }
    // The capsule is the union of the side and both end spheres, so the smallest entry distance is
    // where its surface is met.
    for (const Vector3& end : {a, b}) {
        float cap = 0.0f;
        if (RaySphere(origin, direction, end, radius, cap) && cap < best) {
            best = cap;
            normal = glm::normalize(origin + direction * cap - end);
        }
    }
    if (best == kInfinity) return false;
    t = best;
    return true;
}

// The ray (in the box's frame) enters the box of half extents `e` at `t` through the face with
// outward `normal`; false when it starts inside or on it, or misses.
bool RayBoxLocal(const Vector3& origin, const Vector3& direction, const Vector3& e, float& t,
                 Vector3& normal) {
    // Each axis bounds the ray to an interval between two parallel faces; the box is hit where all
    // three intervals overlap. From (-5, 0, 0) along +x with half extents 1, x gives 4 to 6, y and
    // z are parallel and within bounds, so t = 4 with normal -x.
    float enter = -kInfinity;
    float exit = kInfinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < -e[i] || origin[i] > e[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float t1 = (-e[i] - origin[i]) * inverse;
        float t2 = (e[i] - origin[i]) * inverse;
        if (t1 > t2) std::swap(t1, t2);
        // The slab entered last is the one that brings the ray into the box, so its axis gives the
        // face.
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    // Entry at or behind the origin means that the ray starts in or on the box, or that the box
    // lies behind it. A zero direction leaves `axis` at -1.
    if (axis < 0 || enter <= 0.0f) return false;
    t = enter;
    normal = Vector3(0.0f);
    // The face entered looks against the ray.
    normal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// The box swept by a sphere of radius r is the union of three boxes each grown by r along one axis
// and twelve capsules of radius r along the edges; the sweep's first contact is the earliest entry
// into any of them.
bool SweptSphereBoxLocal(const Vector3& origin, const Vector3& direction, const Vector3& e, float r, float& t,
                         Vector3& normal) {
    // Offset from the nearest point of the box, zero inside it. Rejecting starts within `r` here
    // also puts the origin outside each grown box and edge capsule, so their own start-inside
    // checks cannot hide a later hit.
    const Vector3 outside = origin - glm::clamp(origin, -e, e);
    if (glm::dot(outside, outside) <= r * r) return false;
    float best = kInfinity;
    for (int i = 0; i < 3; ++i) {
        Vector3 grown = e;
        grown[i] += r;
        float hit = 0.0f;
        Vector3 n(0.0f);
        if (RayBoxLocal(origin, direction, grown, hit, n) && hit < best) {
            best = hit;
            normal = n;
        }
    }
    // `i` is the direction of the edge, and the signs pick one of the four edges parallel to it.
    // For i = 0 the edge runs from -e.x to e.x at y = ±e.y, z = ±e.z.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        for (float sj : {-1.0f, 1.0f}) {
            for (float sk : {-1.0f, 1.0f}) {
                Vector3 a(0.0f);
                a[j] = sj * e[j];
                a[k] = sk * e[k];
                Vector3 b = a;
                a[i] = -e[i];
                b[i] = e[i];
                float hit = 0.0f;
                Vector3 n(0.0f);
                if (RayCapsule(origin, direction, a, b, r, hit, n) && hit < best) {
                    best = hit;
                    normal = n;
                }
            }
        }
    }
    if (best == kInfinity) return false;
    t = best;
    return true;
}

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    // Separating axes: the three faces of each box and the nine edge cross products.
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    float r[3][3];
    float ar[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Component of b's axis j along a's axis i; with it the tests below work in a's frame.
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            // Nearly parallel edges have a cross product close to zero, where rounding alone could
            // seem to separate the boxes. The small addition tips such cases towards overlap.
            ar[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, axesA[0]), glm::dot(d, axesA[1]), glm::dot(d, axesA[2])};
    for (int i = 0; i < 3; ++i) {
        // Half the length of b's shadow on a's axis i. Two unrotated boxes with half extents 1 and
        // 2 and centres 3.5 apart along x are separate, since 3.5 exceeds about 3.
        const float rb = eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j];
        // The centre offset is held in a's frame, so it is projected onto b's axis j through `r`.
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is a's axis i crossed with b's axis j. It is perpendicular to both, so
            // ea[i] and eb[j] add nothing. It is not normalized, which is harmless because both
            // sides of the comparison scale alike.
            const float ra = ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j];
            const float rb = eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// The capsule's segment against the other shape's core: the squared distance from a point moving
// along a segment to a convex set is convex in the segment parameter, so a golden-section search
// finds its minimum.
bool CapsuleOverlaps(const WorldShape& capsule, const WorldShape& other) {
    const Vector3 a = capsule.center - capsule.halfAxis;
    const Vector3 b = capsule.center + capsule.halfAxis;
    auto squaredGap = [&](float s) {
        const Vector3 p = a + (b - a) * s;
        const Vector3 d = p - ClosestPointOnCore(other, p);
        return glm::dot(d, d);
    };
    // Growing both cores by their radii is the same as asking whether the cores come within the
    // sum of the radii.
    const float reach = capsule.radius + CoreRadius(other);
    const float reach2 = reach * reach;
    constexpr float kRatio = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    // Golden-section points let each step reuse one sample: from 0..1 they are about 0.382 and
    // 0.618. If the first is lower, the range becomes 0..0.618, 0.382 serves as the upper point
    // and only 0.236 is evaluated.
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = squaredGap(x1), f2 = squaredGap(x2);
    for (int i = 0; i < 40; ++i) {
        // A single sample within reach proves the overlap, so the minimum itself is seldom needed.
        if (std::min(f1, f2) <= reach2) return true;
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = squaredGap(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = squaredGap(x2);
        }
    }
    // The inner samples approach the segment's ends without landing on them, so both ends are
    // measured too.
    return std::min({f1, f2, squaredGap(0.0f), squaredGap(1.0f)}) <= reach2;
}

}  // namespace

// Reads the centre, the sizes and the rotation, so it must run again after a change to those that
// the kind uses.
void ComputeBounds(WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            shape.min = shape.center - shape.radius;
            shape.max = shape.center + shape.radius;
            shape.boundRadius = shape.radius;
            break;
        case ShapeKind::Capsule: {
            const Vector3 a = shape.center - shape.halfAxis;
            const Vector3 b = shape.center + shape.halfAxis;
            shape.min = glm::min(a, b) - shape.radius;
            shape.max = glm::max(a, b) + shape.radius;
            // The farthest points are the tips of the end spheres.
            shape.boundRadius = shape.radius + glm::length(shape.halfAxis);
            break;
        }
        case ShapeKind::Box: {
            const glm::mat3 axes = glm::mat3_cast(shape.rotation);
            Vector3 extent(0.0f);
            // Each box axis adds its absolute reach along the world axes. Half extents (2, 1, 1)
            // turned 45 degrees about y reach about 1.41 + 0.71 = 2.12 along x.
            for (int j = 0; j < 3; ++j) extent += glm::abs(axes[j]) * shape.halfExtents[j];
            shape.min = shape.center - extent;
            shape.max = shape.center + extent;
            shape.boundRadius = glm::length(shape.halfExtents);
            break;
        }
    }
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& point) {
    const Vector3 core = ClosestPointOnCore(shape, point);
    const float radius = CoreRadius(shape);
    const Vector3 d = point - core;
    const float length2 = glm::dot(d, d);
    // This also covers a point on the core itself, where the division below would be by zero. A
    // box has radius 0, so for points outside it the result is the core point.
    if (length2 <= radius * radius) return point;
    return core + d * (radius / std::sqrt(length2));
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // The cheap sphere test comes first, with the arguments swapped as needed since overlap is
    // symmetric. What reaches the last line is a pair of boxes.
    if (a.kind == ShapeKind::Sphere) return OverlapsSphere(b, a.center, a.radius);
    if (b.kind == ShapeKind::Sphere) return OverlapsSphere(a, b.center, b.radius);
    if (a.kind == ShapeKind::Capsule) return CapsuleOverlaps(a, b);
    if (b.kind == ShapeKind::Capsule) return CapsuleOverlaps(b, a);
    return BoxesOverlap(a, b);
}

bool RaycastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal) {
    float t = 0.0f;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            if (!RaySphere(origin, direction, shape.center, shape.radius, t)) return false;
            normal = glm::normalize(origin + direction * t - shape.center);
            break;
        case ShapeKind::Capsule:
            if (!RayCapsule(origin, direction, shape.center - shape.halfAxis, shape.center + shape.halfAxis,
                            shape.radius, t, normal)) {
                return false;
            }
            break;
        case ShapeKind::Box: {
            // Moves the ray into the box's frame, where the faces are aligned with the axes.
            const Quaternion inverse = glm::inverse(shape.rotation);
            Vector3 local(0.0f);
            if (!RayBoxLocal(inverse * (origin - shape.center), inverse * direction, shape.halfExtents, t,
                             local)) {
                return false;
            }
            normal = shape.rotation * local;
            break;
        }
    }
    // The helpers know no limit, so it is applied here. `normal` may already be overwritten on
    // this path, while `distance` is set only on a hit.
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

bool SphereCastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                     float castRadius, float maxDistance, float& distance, Vector3& normal) {
    float t = 0.0f;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            if (!RaySphere(origin, direction, shape.center, shape.radius + castRadius, t)) return false;
            // `origin + direction * t` is the moving sphere's centre at contact, not the contact
            // point; the line from the shape's centre to it gives the normal all the same.
            normal = glm::normalize(origin + direction * t - shape.center);
            break;
        case ShapeKind::Capsule:
            if (!RayCapsule(origin, direction, shape.center - shape.halfAxis, shape.center + shape.halfAxis,
                            shape.radius + castRadius, t, normal)) {
                return false;
            }
            break;
        case ShapeKind::Box: {
            const Quaternion inverse = glm::inverse(shape.rotation);
            Vector3 local(0.0f);
            // Growing the box by the radius on all axes at once would leave square corners and
            // report contacts too early, hence the separate rounded test.
            if (!SweptSphereBoxLocal(inverse * (origin - shape.center), inverse * direction,
                                     shape.halfExtents, castRadius, t, local)) {
                return false;
            }
            normal = shape.rotation * local;
            break;
        }
    }
    // As in RaycastShape, a contact beyond the limit leaves `distance` alone but may have changed
    // `normal`.
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

}  // namespace engine::detail
