/*
 * Sizes a box for Collider::GetWorldShape; a negative size counts as positive, so -2 at scale 3
 * gives half extent 3.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::BuildShape(detail::WorldShape& shape, const Vector3& scale) const {
    shape.kind = detail::ShapeKind::Box;
    shape.halfExtents = glm::abs(_size) * scale * 0.5f;
}

}  // namespace engine
