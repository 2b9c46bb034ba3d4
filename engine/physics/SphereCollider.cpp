/*
 * Turns the local radius and the object's scale into a world-space sphere, and calls ShapeChanged
 * after each new radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::BuildShape(detail::WorldShape& shape, const Vector3& scale) const {
    shape.kind = detail::ShapeKind::Sphere;
    shape.radius = std::fabs(_radius) * std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine
