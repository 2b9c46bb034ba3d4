#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

// A body that carries its object's colliders. A kinematic body moves only when its object is moved;
// a body that is not kinematic is moved by its velocity and angular velocity at the end of every
// fixed step's updates (FrameStage::FixedUpdate, HookOrder::Physics). There is no gravity and no
// contact response: queries and triggers are all the physics there is. Main thread.
class RigidBody : public Component {
public:
    static constexpr std::string_view TypeName = "RigidBody";

    ~RigidBody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic) { _isKinematic = kinematic; }
    // World units per second.
    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
    // Radians per second about the world axes (its direction is the axis, its length the rate).
    const Vector3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& angularVelocity) { _angularVelocity = angularVelocity; }
    // The object's world position and rotation.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // In the object's own frame.
    const Vector3& CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(const Vector3& center) { _centerOfMass = center; }
    Vector3 WorldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("isKinematic", _isKinematic);
        v("centerOfMass", _centerOfMass);
    }

private:
    friend class PhysicsWorld;

    // Moves the object by its velocities over `seconds`.
    void Advance(float seconds);

    PhysicsWorld* _world = nullptr;
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
    Vector3 _centerOfMass{0.0f};
    bool _isKinematic = false;
};

}  // namespace engine
