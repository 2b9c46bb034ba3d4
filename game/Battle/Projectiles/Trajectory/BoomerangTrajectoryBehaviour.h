#pragma once

#include "game/Battle/Projectiles/Trajectory/TrajectoryBehaviour.h"

namespace game {

class BoomerangTrajectoryData;

// One loop of a circle of Radius ahead of where the body started; over once the loop is complete.
class BoomerangTrajectoryBehaviour final : public TrajectoryBehaviour {
public:
    BoomerangTrajectoryBehaviour(engine::Transform& body, const BoomerangTrajectoryData& data,
                                 UnitParameters* parameters, EquipType equipSlot);

    bool TryGetFuturePositionAndRotateBody(float step, engine::Vector3& futurePosition) override;
    void DoMoveStep(float step, const engine::Vector3& futurePosition) override;

private:
    float _angle = 0;
    float _angleOffset = 0;
    const BoomerangTrajectoryData& _boomerangTrajectoryData;
};

}  // namespace game
