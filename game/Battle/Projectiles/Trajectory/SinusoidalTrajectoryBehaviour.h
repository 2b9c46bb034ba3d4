#pragma once

#include "game/Battle/Projectiles/Trajectory/TrajectoryBehaviour.h"

namespace game {

class SinusoidalTrajectoryData;

// Weaves sideways around the line of flight: the offset is absolute, Amplitude × sin(time × Frequency).
class SinusoidalTrajectoryBehaviour final : public TrajectoryBehaviour {
public:
    SinusoidalTrajectoryBehaviour(engine::Transform& body, const SinusoidalTrajectoryData& data,
                                  UnitParameters* parameters, EquipType equipSlot);

    bool TryGetFuturePositionAndRotateBody(float step, engine::Vector3& futurePosition) override;
    void DoMoveStep(float step, const engine::Vector3& futurePosition) override;

private:
    // The flight time so far.
    float _timeLeft = 0;
    const SinusoidalTrajectoryData& _sinusoidalTrajectoryData;
};

}  // namespace game
