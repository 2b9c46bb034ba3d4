#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace engine {
class Transform;
}

namespace game {

class UnitParameters;

// The path of one projectile flight: each fixed step it first tells where the body will be after a
// step of a given length (turning the body to face that point), then moves the body there. Center and
// CenterRotation are the moving reference of the path; steering and ricochets turn CenterRotation.
class TrajectoryBehaviour {
public:
    // The lowest height a projectile body may have.
    static constexpr float MinOY = 0.3f;

    TrajectoryBehaviour(engine::Transform& body, UnitParameters* parameters, EquipType equipSlot);
    virtual ~TrajectoryBehaviour() = default;
    TrajectoryBehaviour(const TrajectoryBehaviour&) = delete;
    TrajectoryBehaviour& operator=(const TrajectoryBehaviour&) = delete;

    UnitParameters* Parameters() const { return _parameters; }
    EquipType EquipSlot() const { return _equipSlot; }
    const engine::Vector3& Center() const { return _center; }
    void SetCenter(const engine::Vector3& center) { _center = center; }
    const engine::Quaternion& CenterRotation() const { return _centerRotation; }
    void SetCenterRotation(const engine::Quaternion& rotation) { _centerRotation = rotation; }
    bool Freeze() const { return _freeze; }
    const engine::Vector3& FreezedPosition() const { return _freezedPosition; }

    // The one listener of the path's end (the projectile's movement); empty for none.
    std::function<void()> OnTrajectoryEnded;

    // False when the path is over; turns the body to face the future position.
    virtual bool TryGetFuturePositionAndRotateBody(float step, engine::Vector3& futurePosition) = 0;
    // Moves the body to the future position, advances the path, keeps the body at MinOY or above.
    virtual void DoMoveStep(float step, const engine::Vector3& futurePosition) = 0;
    virtual void TrajectoryEnded();
    // Locks the flight height at the body's current one (read by the straight path).
    virtual void FreezeY(bool freezeActive);
    void ForceStop() { TrajectoryEnded(); }

protected:
    void FaceTowards(const engine::Vector3& futurePosition);
    void ClampY();
    engine::Vector3 Rotate(const engine::Vector3& v) const { return _centerRotation * v; }
    // The fixed step, in seconds.
    static float FixedStep();

    engine::Transform& body;

private:
    UnitParameters* _parameters;
    EquipType _equipSlot;
    engine::Vector3 _center{0.0f};
    engine::Quaternion _centerRotation{1, 0, 0, 0};
    bool _freeze = false;
    engine::Vector3 _freezedPosition{0.0f};
};

}  // namespace game
