/*
 * Builds, converts and interpolates rotations held as glm quaternions. The constructing functions
 * normalise their input directions first and fall back to the identity when a needed one is too
 * short. The interpolating functions treat q and -q as the same rotation, flipping the sign of one
 * end to stay on the short way round, and renormalise the result so rounding error does not build
 * up. RotateTowards turns an angle limit into a fraction for SlerpUnclamped.
 */
#include "engine/math/Quaternions.h"

#include <algorithm>

#include "engine/math/Vectors.h"

namespace engine {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = Normalized(axis);
    if (n == Vector3(0.0f)) return IdentityRotation();
    return glm::angleAxis(degrees * kDegToRad, n);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 ToEulerAngles(const Quaternion& rotation) {
    // The matrix of Ry * Rx * Rz; m(r, c) is row r, column c (glm stores columns).
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
    auto at = [&m](int row, int column) { return m[column][row]; };
    // Element (1, 2) of the matrix is -sin x. Rounding can push it slightly past 1, where asin
    // would give NaN.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sinX) < 0.9999999f) {
        x = std::asin(sinX);
        // Both arguments carry the same factor cos x, positive here, so it cancels; near zero it
        // would leave only noise.
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y + z or y - z is defined; put it all in y.
        x = sinX > 0 ? kPi / 2 : -kPi / 2;
        // With x = 90 the matrix holds only y - z, so (90, 50, 20) reads back as (90, 30, 0).
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {NormalizeAngle(x * kRadToDeg), NormalizeAngle(y * kRadToDeg), NormalizeAngle(z * kRadToDeg)};
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return IdentityRotation();
    const float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f) return IdentityRotation();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `a`.
        Vector3 axis = glm::cross(Axis::Right, a);
        // The first cross product vanishes when `a` lies along the right axis.
        if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Axis::Up, a);
        return glm::angleAxis(kPi, Normalized(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    // 1 + cos and sin of the full angle are proportional to cos and sin of half of it, so no
    // trigonometry is needed: at 90 degrees, (1, axis) normalises to 0.7071 each.
    return Normalized(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3(0.0f)) return IdentityRotation();
    const Vector3 right = glm::cross(up, f);
    // Also taken for a zero `up`, which leaves the roll about `f` undetermined.
    if (SqrMagnitude(right) < 1e-12f) return FromToRotation(Axis::Forward, f);
    const Vector3 r = glm::normalize(right);
    // Recomputed so the three columns are orthogonal even when `up` is tilted toward `f`.
    const Vector3 u = glm::cross(f, r);
    return Normalized(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::fabs(glm::dot(a, b));
    if (d > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0) {
        end = -b;
        cosTheta = -cosTheta;
    }
    // The sine below nears zero here and would be divided by; over so small an arc a straight line
    // is close enough.
    if (cosTheta > 1.0f - 1e-6f) {
        return Normalized(Quaternion(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t,
                                     a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t));
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalized(Quaternion(wa * a.w + wb * end.w, wa * a.x + wb * end.x, wa * a.y + wb * end.y,
                                 wa * a.z + wb * end.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    const Quaternion end = glm::dot(a, b) < 0 ? -b : b;
    // Follows the chord, so the turning speed varies: a quarter of the way through 90 degrees
    // gives about 21.6, where Slerp gives 22.5.
    return Normalized(Quaternion(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                                 a.z + (end.z - a.z) * t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so this snaps to the target and also avoids
    // dividing by zero.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Normalized(const Quaternion& rotation) {
    const float length = std::sqrt(glm::dot(rotation, rotation));
    if (length < 1e-20f) return IdentityRotation();
    return rotation / length;
}

}  // namespace engine
