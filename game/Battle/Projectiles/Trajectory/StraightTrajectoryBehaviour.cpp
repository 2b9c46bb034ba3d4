/*
 * Moves a projectile along the forward axis of its centre rotation. The prediction reads the
 * centre without changing it, and DoMoveStep then advances the centre by the same step.
 */
#include "game/Battle/Projectiles/Trajectory/StraightTrajectoryBehaviour.h"

#include "engine/scene/Transform.h"

namespace game {

StraightTrajectoryBehaviour::StraightTrajectoryBehaviour(engine::Transform& projectileBody,
                                                         UnitParameters* parameters, EquipType equipSlot)
    : TrajectoryBehaviour(projectileBody, parameters, equipSlot) {
    SetCenter(body.Position());
    SetCenterRotation(body.Rotation());
}

bool StraightTrajectoryBehaviour::TryGetFuturePositionAndRotateBody(float step,
                                                                    engine::Vector3& futurePosition) {
    futurePosition = Center() + Rotate(engine::Axis::Forward) * step;
    // Just the height of the result is replaced: the centre keeps its own, so once unlocked the
    // flight continues from the centre's height.
    if (Freeze()) futurePosition.y = FreezedPosition().y;
    FaceTowards(futurePosition);
    return true;
}

void StraightTrajectoryBehaviour::DoMoveStep(float step, const engine::Vector3& futurePosition) {
    SetCenter(Center() + Rotate(engine::Axis::Forward) * step);
    body.SetPosition(futurePosition);
    ClampY();
}

}  // namespace game
