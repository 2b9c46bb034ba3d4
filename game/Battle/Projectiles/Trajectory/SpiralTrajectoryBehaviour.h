#pragma once

#include <optional>

#include "game/Battle/Projectiles/Trajectory/TrajectoryBehaviour.h"

namespace game {

class SpiralTrajectoryData;

// Circles with a growing radius: around a fixed centre in the horizontal plane (vertical orientation)
// or as a corkscrew around the line of flight (horizontal). The angle advances by the step length.
class SpiralTrajectoryBehaviour final : public TrajectoryBehaviour {
public:
    SpiralTrajectoryBehaviour(engine::Transform* owner, engine::Transform& body,
                              const SpiralTrajectoryData& data, UnitParameters* parameters,
                              EquipType equipSlot);

    bool TryGetFuturePositionAndRotateBody(float step, engine::Vector3& futurePosition) override;
    void DoMoveStep(float step, const engine::Vector3& futurePosition) override;

    float Radius() const { return _radius; }

private:
    // The growth per step after the shooter's modifiers, found once.
    float RadiusIncreaseDelta();
    float LimitedRadius(float radius) const;

    float _angle = 0;
    float _radius = 0;
    std::optional<float> _radiusIncreaseDelta;
    const SpiralTrajectoryData& _spiralTrajectoryData;
};

}  // namespace game
