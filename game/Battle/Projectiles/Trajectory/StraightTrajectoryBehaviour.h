#pragma once

#include "game/Battle/Projectiles/Trajectory/TrajectoryBehaviour.h"

namespace game {

// Straight ahead from where the body stood; with the height lock, at the locked height.
class StraightTrajectoryBehaviour final : public TrajectoryBehaviour {
public:
    StraightTrajectoryBehaviour(engine::Transform& body, UnitParameters* parameters, EquipType equipSlot);

    bool TryGetFuturePositionAndRotateBody(float step, engine::Vector3& futurePosition) override;
    void DoMoveStep(float step, const engine::Vector3& futurePosition) override;
};

}  // namespace game
