/*
 * Runs the player's turning in the physics step. OnFixedUpdate resets the body, announces the
 * step, asks GetRotation where to face, lets Rotate take one step there and then updates the move
 * animation. Speeds are read afresh from the parameters and the battle globals, so changes to them
 * apply on the next step.
 */
#include "game/Battle/Player/DefaultPlayerMover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"
#include "game/Data/BattleGlobals.h"

namespace game {

DefaultPlayerMover::DefaultPlayerMover(engine::RigidBody& rigidbody, IAnimatorWithMove* animatorWithMove,
                                       UnitParameters& parameters, BattleGlobals& battleGlobals, Unit& player,
                                       float tiltAngle, float tiltSpeedModifier)
    : _rigidbody(rigidbody),
      _animatorWithMove(animatorWithMove),
      _parameters(parameters),
      _battleGlobals(battleGlobals),
      _player(player),
      _tiltAngle(tiltAngle),
      _tiltSpeedModifier(tiltSpeedModifier) {
    _rigidbody.SetCenterOfMass(engine::Vector3(0, 0, 0));
}

// For example, a parameter speed of 4 with a multiplier of 0.5 gives 2.
float DefaultPlayerMover::MoveSpeed() const {
    return _parameters.MoveSpeed() * _battleGlobals.moveActionSpeedMultiplier;
}

float DefaultPlayerMover::RotationSpeed() const {
    return _parameters.RotationSpeed() * _battleGlobals.moveActionSpeedMultiplier;
}

float DefaultPlayerMover::SpeedMultiplier() const {
    return _battleGlobals.moveActionSpeedMultiplier;
}

void DefaultPlayerMover::SetLookTarget(Unit* target) {
    _lookTarget = target;
}

void DefaultPlayerMover::ResetForces(bool block) {
    _rigidbody.SetKinematic(!block);
    if (!_rigidbody.IsKinematic()) {
        _rigidbody.SetVelocity(engine::Vector3(0, 0, 0));
        _rigidbody.SetAngularVelocity(engine::Vector3(0, 0, 0));
    }
    _isBlocked = block;
}

void DefaultPlayerMover::Move(const engine::Vector3& direction) {
    // Replaces the whole velocity, vertical part included. The direction is not normalised, so a
    // longer vector moves the body faster.
    _rigidbody.SetVelocity(direction * MoveSpeed());
}

void DefaultPlayerMover::OnFixedUpdate() {
    if (_isBlocked || !_player.IsAlive()) return;
    ResetForces(false);
    OnMove.Invoke(false);
    Rotate(GetRotation(_moveDirection));
    // Comes after Rotate, so the backward check sees the new yaw.
    if (_animatorWithMove) _animatorWithMove->PlayMoveAnimation(false, IsBackMoving());
}

engine::Quaternion DefaultPlayerMover::GetRotation(const engine::Vector3& moveDirection) {
    Unit* target = _lookTarget.Get();
    engine::Vector3 direction = moveDirection;
    if (target && _needRotate) {
        const engine::Transform* hitPoint = target->HitPoint();
        // Aims at the target's hit point, or at its own position when it has none.
        const engine::Vector3 aim = hitPoint ? hitPoint->Position() : target->GetTransform().Position();
        direction = aim - _rigidbody.Position();
    } else if (!target && glm::dot(moveDirection, moveDirection) < 9.9999994e-11f) {
        // A direction shorter than about 0.00001 gives no usable facing, so the overridable method
        // decides.
        return GetRotationWhenNoTarget();
    }
    return engine::LookRotation(direction);
}

// Blends the yaw toward the target by rotation speed times step, capped at 1. With yaw 10, target
// 90, speed 5 and step 0.02 the fraction is 0.1 and the new yaw is about 17.5; that gain is above
// 1 degree, so the roll heads for minus the tilt angle.
void DefaultPlayerMover::Rotate(const engine::Quaternion& target) {
    engine::Transform& transform = _rigidbody.GetTransform();
    const float step = static_cast<float>(engine::Time::FixedDeltaTime());
    const engine::Vector3 current = transform.EulerAngles();
    const float a = current.y;
    // Built from yaw alone, so the current roll does not disturb the turn.
    const engine::Quaternion base = engine::Euler(0, a, 0);
    const float b =
        engine::ToEulerAngles(engine::Nlerp(base, target, engine::Clamp01(RotationSpeed() * step))).y;
    const float c = current.z;
    // A yaw change within 1 degree keeps this goal, so the body levels out as the turn ends.
    float tiltGoal = 0;
    if (b - a > 1)
        tiltGoal = -_tiltAngle;
    else if (b - a < -1)
        tiltGoal = _tiltAngle;
    // LerpAngle takes the shorter way round the circle, so a roll of 350 reaches 0 through 360. A
    // larger tilt speed modifier makes the roll slower; it must not be zero.
    const float roll =
        engine::LerpAngle(c, tiltGoal, engine::Clamp01(RotationSpeed() / _tiltSpeedModifier * step));
    transform.SetEulerAngles(engine::Vector3(0, b, roll));
    OnRotate.Invoke(engine::Vector3(0, b - a, roll - c));
}

bool DefaultPlayerMover::IsBackMoving() const {
    const engine::Vector3& velocity = _rigidbody.Velocity();
    // A zero velocity has no direction to compare, so a body at rest does not count as moving
    // back.
    if (!_lookTarget.Get() || (velocity.x == 0 && velocity.y == 0 && velocity.z == 0)) return false;
    const float velocityYaw = engine::ToEulerAngles(engine::LookRotation(velocity)).y;
    const float bodyYaw = _rigidbody.GetTransform().EulerAngles().y;
    return std::fabs(velocityYaw - bodyYaw) > 90;
}

engine::Quaternion DefaultPlayerMover::GetRotationWhenNoTarget() {
    return _rigidbody.Rotation();
}

}  // namespace game
