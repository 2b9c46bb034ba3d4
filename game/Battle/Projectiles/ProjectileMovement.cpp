/*
 * Turns a shot's speed, lifetime and distance into steps of its body along a trajectory. Init has
 * to come first, since moving and turning use the trajectory it sets. CanMoveForward then works
 * out MoveStep and the next position, and TryMoveForward or ForceMoveForward carries them out.
 * When the first trajectory ends, the callback hooked up in Init swaps in a straight flight, which
 * ReturnToOwner uses to head back.
 */
#include "game/Battle/Projectiles/ProjectileMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Transform.h"
#include "game/Data/Trajectory/TrajectoryData.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

[[noreturn]] void ThrowUnknown(const TrajectoryData& data) {
    throw engine::ArgumentOutOfRangeException(
        StringFormat::Format("Try use unknown attack direction data {0}", {data.Id()}));
}

}  // namespace

ProjectileMovement::ProjectileMovement() = default;
ProjectileMovement::~ProjectileMovement() = default;

// Null data means a straight flight, as in Start, but the instance here is on the heap and belongs
// to the caller.
std::unique_ptr<TrajectoryBehaviour> ProjectileMovement::CreateTrajectoryBehaviour(engine::Transform* owner,
                                                                                   engine::Transform& body,
                                                                                   const TrajectoryData* data,
                                                                                   UnitParameters* parameters,
                                                                                   EquipType equipSlot) {
    if (!data || dynamic_cast<const StraightTrajectoryData*>(data))
        return std::make_unique<StraightTrajectoryBehaviour>(body, parameters, equipSlot);
    if (const auto* spiral = dynamic_cast<const SpiralTrajectoryData*>(data))
        return std::make_unique<SpiralTrajectoryBehaviour>(owner, body, *spiral, parameters, equipSlot);
    if (const auto* sinusoidal = dynamic_cast<const SinusoidalTrajectoryData*>(data))
        return std::make_unique<SinusoidalTrajectoryBehaviour>(body, *sinusoidal, parameters, equipSlot);
    if (const auto* boomerang = dynamic_cast<const BoomerangTrajectoryData*>(data))
        return std::make_unique<BoomerangTrajectoryBehaviour>(body, *boomerang, parameters, equipSlot);
    ThrowUnknown(*data);
}

// Reads _projectile, _owner, _parameters and _equipSlot, so Init fills them first. Emplace
// destroys the behaviour already in that slot, so references to it end there.
TrajectoryBehaviour& ProjectileMovement::Start(const TrajectoryData* data) {
    engine::Transform& body = *_projectile;
    if (!data || dynamic_cast<const StraightTrajectoryData*>(data))
        return _straight.emplace(body, _parameters, _equipSlot);
    if (const auto* spiral = dynamic_cast<const SpiralTrajectoryData*>(data))
        return _spiral.emplace(_owner, body, *spiral, _parameters, _equipSlot);
    if (const auto* sinusoidal = dynamic_cast<const SinusoidalTrajectoryData*>(data))
        return _sinusoidal.emplace(body, *sinusoidal, _parameters, _equipSlot);
    if (const auto* boomerang = dynamic_cast<const BoomerangTrajectoryData*>(data))
        return _boomerang.emplace(body, *boomerang, _parameters, _equipSlot);
    ThrowUnknown(*data);
}

void ProjectileMovement::Init(const TrajectoryData* trajectoryData, engine::Transform* owner,
                              engine::Transform& projectileBody, float distance, float projectileLifeTime,
                              float speed, float maxSpeed, float acceleration, UnitParameters* parameters,
                              EquipType slot) {
    Distance = distance;
    _owner = owner;
    _projectile = &projectileBody;
    _projectileLifeTime = projectileLifeTime;
    _speed = speed;
    _maxSpeed = maxSpeed;
    _acceleration = acceleration;
    _parameters = parameters;
    _equipSlot = slot;
    _currentLifeTime = 0;
    // The old trajectory may sit in another slot and outlive this call; unhooked, it cannot
    // trigger ChangeTrajectory on the new flight.
    if (_trajectory) _trajectory->OnTrajectoryEnded = nullptr;
    _trajectory = &Start(trajectoryData);
    _trajectory->OnTrajectoryEnded = [this] { ChangeTrajectory(); };
    _trajectory->FreezeY(false);
}

bool ProjectileMovement::CanMoveForward() {
    const float step = static_cast<float>(engine::Time::FixedDeltaTime());
    // At speed 10 and a fixed step of 0.02 the move is 0.2. Speed changes further down, so
    // acceleration 5 raises it to 10.1 and shows in the next move, 0.202.
    MoveStep = _speed * step;
    if (!_trajectory->TryGetFuturePositionAndRotateBody(MoveStep, _futurePosition)) return false;
    _currentLifeTime += static_cast<float>(engine::Time::DeltaTime());
    if (_currentLifeTime > _projectileLifeTime) return false;
    // std::clamp is undefined when its upper bound is below the lower, so a negative maximum must
    // be stopped before it.
    if (_maxSpeed < 0) throw engine::ArgumentException("The maximum speed of a projectile is below 0");
    _speed = std::clamp(_speed + _acceleration * step, 0.0f, _maxSpeed);
    return true;
}

bool ProjectileMovement::TryMoveForward() {
    // The body moves before the distance is checked, so the last step is taken whole: 0.1 left and
    // a step of 0.2 give -0.1 and false.
    _trajectory->DoMoveStep(MoveStep, _futurePosition);
    Distance -= MoveStep;
    return Distance > 0;
}

bool ProjectileMovement::ForceMoveForward(const engine::Vector3& newFuturePosition) {
    // A vector shorter than 1e-5 counts as zero, and the position from CanMoveForward stays.
    if (glm::dot(newFuturePosition, newFuturePosition) >= 1e-10f) _futurePosition = newFuturePosition;
    return TryMoveForward();
}

void ProjectileMovement::ChangeTrajectory() {
    if (_trajectory) _trajectory->OnTrajectoryEnded = nullptr;
    // Has its own slot because the ended trajectory may be the one in _straight, and emplacing
    // there would destroy it while its callback runs.
    _trajectory = &_afterEnd.emplace(*_projectile, _parameters, _equipSlot);
    _speed = _maxSpeed;
}

// Turning comes last because RotateTowards acts on the current trajectory, which the end callback
// replaces. The limit of 360 exceeds any possible angle, so the turn is complete.
void ProjectileMovement::ReturnToOwner() {
    if (_owner) Distance = glm::length(_owner->Position() - _projectile->Position());
    _trajectory->TrajectoryEnded();
    if (_owner) RotateTowards(_owner->Position(), 360);
}

void ProjectileMovement::RotateTowards(const engine::Vector3& target, float maxDeltaAngle) {
    const engine::Vector3 direction = target - _trajectory->Center();
    if (glm::dot(direction, direction) < 1e-12f) return;
    const engine::Quaternion to = engine::LookRotation(direction);
    const engine::Quaternion from = _trajectory->CenterRotation();
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float dot = std::abs(glm::dot(from, to));
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
    // With 90 degrees to go and a limit of 30 the fraction is 1/3. Below about 0.16 degrees the
    // angle counts as 0, which snaps to the target and avoids dividing by zero.
    const engine::Quaternion rotation =
        angle == 0 ? to : engine::SlerpUnclamped(from, to, std::min(1.0f, maxDeltaAngle / angle));
    _trajectory->SetCenterRotation(rotation);
}

}  // namespace game
