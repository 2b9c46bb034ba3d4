/*
 * Flies a body round a circle whose centre is fixed at the start.
 * TryGetFuturePositionAndRotateBody computes the next point and turns towards it without advancing
 * the angles; DoMoveStep advances them and moves the body, so the two are called in turn.
 */
#include "game/Battle/Projectiles/Trajectory/BoomerangTrajectoryBehaviour.h"

#include <cmath>

#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"
#include "game/Data/Trajectory/TrajectoryData.h"

namespace game {

BoomerangTrajectoryBehaviour::BoomerangTrajectoryBehaviour(engine::Transform& projectileBody,
                                                           const BoomerangTrajectoryData& data,
                                                           UnitParameters* parameters, EquipType equipSlot)
    : TrajectoryBehaviour(projectileBody, parameters, equipSlot), _boomerangTrajectoryData(data) {
    const engine::Vector3 forward = body.Forward();
    // Dropping the height keeps the centre level with the body even when it is pitched up or down.
    const engine::Vector3 flat = engine::Normalized(engine::Vector3(forward.x, 0, forward.z));
    SetCenter(body.Position() + flat * data.Radius);
    SetCenterRotation(body.Rotation());
    // Multiplied by RotationSpeed again in the phase, this gives three quarters of a turn: cosine
    // 0, sine -1. The circle therefore begins one Radius behind its centre, where the body stands.
    _angle = 4.712389f / data.RotationSpeed;
}

bool BoomerangTrajectoryBehaviour::TryGetFuturePositionAndRotateBody(float step,
                                                                     engine::Vector3& futurePosition) {
    (void)step;
    const float turn = _boomerangTrajectoryData.RotationSpeed * FixedStep();
    if (_angleOffset + turn > 6.2831855f) {
        futurePosition = engine::Vector3(0.0f);
        return false;
    }
    const float phase = (_angle + turn) * _boomerangTrajectoryData.RotationSpeed;
    const float c = std::cos(phase);
    const float s = std::sin(phase);
    const float radius = _boomerangTrajectoryData.Radius;
    // InCircle mirrors the x side, so the circle is flown in the opposite sense.
    const engine::Vector3 o =
        Rotate({_boomerangTrajectoryData.InCircle ? c * radius : -c * radius, 0, s * radius});
    futurePosition = {Center().x + o.x, Center().y, Center().z + o.z};
    FaceTowards(futurePosition);
    return true;
}

void BoomerangTrajectoryBehaviour::DoMoveStep(float step, const engine::Vector3& futurePosition) {
    (void)step;
    const float turn = _boomerangTrajectoryData.RotationSpeed * FixedStep();
    _angle += turn;
    _angleOffset += turn;
    body.SetPosition(futurePosition);
    ClampY();
}

}  // namespace game
