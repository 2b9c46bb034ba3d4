#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Utils/Event.h"

namespace engine {
class RigidBody;
}

namespace game {

class BattleGlobals;
class IAnimatorWithMove;
class Unit;
class UnitParameters;

// Turns the seated player toward its look target in the physics step, rolling the body while it turns.
// Made by PlayerMoverFactory in the player's start step and kept by it. Main thread only.
class DefaultPlayerMover {
public:
    // Sets the body's centre of mass to zero. `animatorWithMove` may be null.
    DefaultPlayerMover(engine::RigidBody& rigidbody, IAnimatorWithMove* animatorWithMove,
                       UnitParameters& parameters, BattleGlobals& battleGlobals, Unit& player,
                       float tiltAngle, float tiltSpeedModifier);
    virtual ~DefaultPlayerMover() = default;

    // The parameters' speeds times the globals' moveActionSpeedMultiplier.
    float MoveSpeed() const;
    float RotationSpeed() const;
    float SpeedMultiplier() const;

    void SetLookTarget(Unit* target);
    void SetRotationEnabled(bool enabled) { _needRotate = enabled; }
    // Kinematic unless `block`; a non-kinematic body is stopped. While blocked the fixed step is skipped.
    void ResetForces(bool block);
    void Move(const engine::Vector3& direction);
    // One physics step of turning and tilting; nothing while blocked or while the player is dead.
    void OnFixedUpdate();
    engine::Quaternion GetRotation(const engine::Vector3& moveDirection);
    // Turns the body one step toward `target` (yaw only) and rolls it by the turn's direction.
    void Rotate(const engine::Quaternion& target);
    bool IsBackMoving() const;

    Event<bool> OnMove;
    // The step's change of (pitch, yaw, roll) in degrees.
    Event<engine::Vector3> OnRotate;

protected:
    // The rotation to keep without a target: the body's own.
    virtual engine::Quaternion GetRotationWhenNoTarget();
    engine::RigidBody& Body() const { return _rigidbody; }

private:
    engine::RigidBody& _rigidbody;
    IAnimatorWithMove* _animatorWithMove;
    engine::Ref<Unit> _lookTarget;
    engine::Vector3 _moveDirection{0, 0, 0};
    bool _needRotate = true;
    UnitParameters& _parameters;
    BattleGlobals& _battleGlobals;
    Unit& _player;
    float _tiltAngle;
    float _tiltSpeedModifier;
    bool _isBlocked = false;
};

}  // namespace game
