/*
 * Joins the current physics world, if there is one, when enabled, leaves it when disabled or
 * destroyed, and turns velocities into motion of the object's transform.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

RigidBody::~RigidBody() {
    if (_world) _world->RemoveBody(*this);
}

Vector3 RigidBody::Position() const {
    return GetTransform().Position();
}

void RigidBody::SetPosition(const Vector3& position) {
    GetTransform().SetPosition(position);
}

Quaternion RigidBody::Rotation() const {
    return GetTransform().Rotation();
}

void RigidBody::SetRotation(const Quaternion& rotation) {
    GetTransform().SetRotation(rotation);
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return GetTransform().TransformPoint(_centerOfMass);
}

void RigidBody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->AddBody(*this);
}

void RigidBody::OnDisable() {
    // Leaves the world held in `_world`, not the current one, which may have changed since
    // OnEnable.
    if (_world) _world->RemoveBody(*this);
}

void RigidBody::Advance(float seconds) {
    Transform& transform = GetTransform();
    if (_velocity != Vector3(0.0f)) transform.SetPosition(transform.Position() + _velocity * seconds);
    const float rate = glm::length(_angularVelocity);
    if (rate > 0.0f) {
        // The rate is above zero here, so the division gives a unit axis; a rate of 2 over 0.5
        // seconds turns by 1 radian.
        const Quaternion turn = glm::angleAxis(rate * seconds, _angularVelocity / rate);
        // `turn` stands on the left to rotate about the world axes, and normalizing keeps rounding
        // errors from building up over many steps.
        transform.SetRotation(glm::normalize(turn * transform.Rotation()));
    }
}

}  // namespace engine
