/*
 * Flies a body along a sine wave around a straight line. The centre runs along the line while the
 * body swings to either side of it; this trajectory never reports an end, so lifetime or distance
 * must stop the flight.
 */
#include "game/Battle/Projectiles/Trajectory/SinusoidalTrajectoryBehaviour.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/Data/Trajectory/TrajectoryData.h"

namespace game {

namespace {
constexpr engine::Vector3 kLeft{-1, 0, 0};
}

SinusoidalTrajectoryBehaviour::SinusoidalTrajectoryBehaviour(engine::Transform& projectileBody,
                                                             const SinusoidalTrajectoryData& data,
                                                             UnitParameters* parameters, EquipType equipSlot)
    : TrajectoryBehaviour(projectileBody, parameters, equipSlot), _sinusoidalTrajectoryData(data) {
    SetCenter(body.Position());
    SetCenterRotation(body.Rotation());
}

bool SinusoidalTrajectoryBehaviour::TryGetFuturePositionAndRotateBody(float step,
                                                                      engine::Vector3& futurePosition) {
    // Despite its name _timeLeft grows with each move. Amplitude 2, frequency 3 and time 0.5 give
    // 2 * sin(1.5), about 1.99.
    const float offset =
        _sinusoidalTrajectoryData.Amplitude * std::sin(_timeLeft * _sinusoidalTrajectoryData.Frequency);
    futurePosition = Center() + Rotate(engine::Axis::Forward) * step + Rotate(kLeft) * offset;
    FaceTowards(futurePosition);
    return true;
}

void SinusoidalTrajectoryBehaviour::DoMoveStep(float step, const engine::Vector3& futurePosition) {
    // The centre advances without the sideways offset; otherwise the swings would add up and pull
    // the flight off its line.
    SetCenter(Center() + Rotate(engine::Axis::Forward) * step);
    body.SetPosition(futurePosition);
    _timeLeft += FixedStep();
    ClampY();
}

}  // namespace game
