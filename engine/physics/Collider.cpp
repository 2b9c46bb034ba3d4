/*
 * Ties a shape on a scene object to its proxy in the physics world. Enabling registers the
 * collider and listens to its transform; later edits and moves only mark the proxy dirty, and the
 * world rebuilds the shape when it next syncs. The collider's own bounds, closest point and
 * raycast bypass the proxy and compute the shape afresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::~Collider() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_world) _world->TriggerChanged(*this);
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_world) _world->MarkDirty(_proxy);
}

detail::WorldShape Collider::GetWorldShape() const {
    const Transform& transform = GetTransform();
    detail::WorldShape shape;
    shape.center = transform.TransformPoint(_center);
    shape.rotation = transform.Rotation();
    // Needs the rotation set above, since a capsule turns its axis by it; the bounds come last
    // because they depend on the size filled in here.
    BuildShape(shape, glm::abs(transform.LossyScale()));
    detail::ComputeBounds(shape);
    return shape;
}

Bounds Collider::GetBounds() const {
    const detail::WorldShape shape = GetWorldShape();
    return Bounds::FromMinMax(shape.min, shape.max);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return detail::ClosestPoint(GetWorldShape(), position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Written as a negation so that a NaN distance is refused too; a zero direction could not be
    // normalised.
    if (!(maxDistance >= 0.0f) || SqrMagnitude(ray.direction) == 0.0f) return false;
    const Vector3 direction = glm::normalize(ray.direction);
    float distance = 0.0f;
    Vector3 normal(0.0f);
    if (!detail::RaycastShape(GetWorldShape(), ray.origin, direction, maxDistance, distance, normal))
        return false;
    // The direction has unit length here, so the distance is in world units whatever the length of
    // the ray's own direction.
    hit.point = ray.origin + direction * distance;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

RigidBody* Collider::AttachedRigidBody() const {
    return GetComponentInParent<RigidBody>(true);
}

void Collider::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (!world) return;
    world->AddCollider(*this);
    GetTransform().AddChangeListener(*this);
}

void Collider::OnDisable() {
    GetTransform().RemoveChangeListener(*this);
    if (_world) _world->RemoveCollider(*this);
}

void Collider::OnTransformChanged(Transform&) {
    if (_world) _world->MarkDirty(_proxy);
}

}  // namespace engine
