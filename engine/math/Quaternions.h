#pragma once

#include "engine/math/Math.h"

// Rotations in the conventions written down in Math.h (degrees, Z then X then Y for Euler angles).
namespace engine {

inline Quaternion IdentityRotation() {
    return Quaternion(1, 0, 0, 0);
}

// A rotation of `degrees` about `axis` (normalised here; a zero axis gives the identity).
Quaternion AngleAxis(float degrees, const Vector3& axis);

// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);

// The Euler angles of `rotation`, each in [0, 360). Where x is +-90 (gimbal lock) z reads as 0.
Vector3 ToEulerAngles(const Quaternion& rotation);

// The rotation that turns +Z to `forward` and +Y toward `up`. A zero `forward` gives the identity;
// a `forward` parallel to `up` gives the shortest rotation from +Z to it.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

// The shortest rotation that turns direction `from` to direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// The angle between two rotations in degrees: 2 * acos(min(|dot|, 1)), 0 when |dot| > 0.999999.
float Angle(const Quaternion& a, const Quaternion& b);

// Spherical interpolation along the shortest arc; `t` clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Spherical interpolation that extrapolates for `t` outside [0, 1].
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shortest arc; `t` clamped to [0, 1].
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);

// Rotates `from` toward `to` by at most `maxDegreesDelta`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

// `rotation` scaled to unit length; the identity for a zero quaternion.
Quaternion Normalized(const Quaternion& rotation);

inline float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

}  // namespace engine
