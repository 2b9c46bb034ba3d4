/*
 * Turns radius, height and direction into a world-space segment and radius, rebuilt by
 * Collider::GetWorldShape after a setter reports the change.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(detail::WorldShape& shape, const Vector3& scale) const {
    int axis = static_cast<int>(_direction);
    // Any other value counts as Y, which keeps the indices below within 0 to 2.
    if (axis < 0 || axis > 2) axis = 1;
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    shape.kind = detail::ShapeKind::Capsule;
    shape.radius = std::fabs(_radius) * across;
    // Radius 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5 and half segment 0.5.
    const float halfSegment = std::max(0.0f, std::fabs(_height) * scale[axis] * 0.5f - shape.radius);
    Vector3 local(0.0f);
    local[axis] = halfSegment;
    shape.halfAxis = shape.rotation * local;
}

}  // namespace engine
