#pragma once

#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "game/Battle/Projectiles/Trajectory/BoomerangTrajectoryBehaviour.h"
#include "game/Battle/Projectiles/Trajectory/SinusoidalTrajectoryBehaviour.h"
#include "game/Battle/Projectiles/Trajectory/SpiralTrajectoryBehaviour.h"
#include "game/Battle/Projectiles/Trajectory/StraightTrajectoryBehaviour.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class Transform;
}

namespace game {

class TrajectoryData;
class UnitParameters;

// Drives one projectile's speed, acceleration, flight time, remaining distance and trajectory: each
// fixed step becomes a move step that the trajectory turns into a position. The trajectories live in
// place, so a pooled projectile's flights allocate nothing. Main thread only.
class ProjectileMovement {
public:
    ProjectileMovement();
    ~ProjectileMovement();
    ProjectileMovement(const ProjectileMovement&) = delete;
    ProjectileMovement& operator=(const ProjectileMovement&) = delete;

    // Once per shot. Throws ArgumentOutOfRangeException("Try use unknown attack direction data {0}") for
    // a trajectory kind it does not know.
    void Init(const TrajectoryData* trajectoryData, engine::Transform* owner,
              engine::Transform& projectileBody, float distance, float projectileLifeTime, float speed,
              float maxSpeed, float acceleration, UnitParameters* parameters, EquipType slot);

    // Advances speed and flight time and asks the trajectory for the next position; false when the
    // trajectory is over or the lifetime is used up. Throws ArgumentException for a negative maximum
    // speed.
    bool CanMoveForward();
    // Moves along the trajectory; true while distance is left.
    bool TryMoveForward();
    // Moves to `newFuturePosition` instead (unless it is the zero vector), then as TryMoveForward.
    bool ForceMoveForward(const engine::Vector3& newFuturePosition);
    // Turns the trajectory toward `target` by at most `maxDeltaAngle` degrees.
    void RotateTowards(const engine::Vector3& target, float maxDeltaAngle);
    // Distance = the way back; a straight trajectory at maximum speed turned fully to the owner.
    void ReturnToOwner();
    // The end of the first trajectory: a straight one from where the body is, at maximum speed.
    void ChangeTrajectory();
    void ResetDistance(float distance) { Distance = distance; }

    // The behaviour for the data's kind, made in `storage`-like fashion by the caller; a factory for
    // code that wants its own instance.
    static std::unique_ptr<TrajectoryBehaviour> CreateTrajectoryBehaviour(engine::Transform* owner,
                                                                          engine::Transform& body,
                                                                          const TrajectoryData* data,
                                                                          UnitParameters* parameters,
                                                                          EquipType equipSlot);

    TrajectoryBehaviour* Trajectory() const { return _trajectory; }
    float Speed() const { return _speed; }
    float CurrentLifeTime() const { return _currentLifeTime; }
    // The flight time has passed the lifetime.
    bool LifeTimeOver() const { return _currentLifeTime > _projectileLifeTime; }

    float MoveStep = 0;
    float Distance = 0;

private:
    TrajectoryBehaviour& Start(const TrajectoryData* data);

    TrajectoryBehaviour* _trajectory = nullptr;
    std::optional<StraightTrajectoryBehaviour> _straight;
    std::optional<SinusoidalTrajectoryBehaviour> _sinusoidal;
    std::optional<SpiralTrajectoryBehaviour> _spiral;
    std::optional<BoomerangTrajectoryBehaviour> _boomerang;
    // The straight flight after the first trajectory ended; not listened to.
    std::optional<StraightTrajectoryBehaviour> _afterEnd;
    engine::Transform* _owner = nullptr;
    engine::Transform* _projectile = nullptr;
    engine::Vector3 _futurePosition{0.0f};
    float _currentLifeTime = 0;
    float _projectileLifeTime = 0;
    float _speed = 0;
    float _maxSpeed = 0;
    float _acceleration = 0;
    UnitParameters* _parameters = nullptr;
    EquipType _equipSlot = EquipType::None;
};

}  // namespace game
