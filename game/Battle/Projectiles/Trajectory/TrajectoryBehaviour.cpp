/*
 * Holds what the concrete paths share: the end notification, the height lock, and the turning and
 * height limit of the body. A path calls FaceTowards while predicting, when the body is still at
 * its old position, and ClampY after moving it.
 */
#include "game/Battle/Projectiles/Trajectory/TrajectoryBehaviour.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Transform.h"

namespace game {

TrajectoryBehaviour::TrajectoryBehaviour(engine::Transform& projectileBody, UnitParameters* parameters,
                                         EquipType equipSlot)
    : body(projectileBody), _parameters(parameters), _equipSlot(equipSlot) {}

void TrajectoryBehaviour::TrajectoryEnded() {
    if (OnTrajectoryEnded) OnTrajectoryEnded();
}

void TrajectoryBehaviour::FreezeY(bool freezeActive) {
    // Repeating the current state changes nothing, so a second lock during a flight keeps the
    // height recorded by the first.
    if (_freeze == freezeActive) return;
    _freeze = freezeActive;
    if (freezeActive) _freezedPosition = body.Position();
}

void TrajectoryBehaviour::FaceTowards(const engine::Vector3& futurePosition) {
    const engine::Vector3 direction = futurePosition - body.Position();
    // A step of no length keeps the facing.
    if (glm::dot(direction, direction) < 1e-12f) return;
    body.SetRotation(engine::LookRotation(direction));
}

void TrajectoryBehaviour::ClampY() {
    engine::Vector3 position = body.Position();
    if (position.y >= MinOY) return;
    position.y = MinOY;
    body.SetPosition(position);
}

float TrajectoryBehaviour::FixedStep() {
    return static_cast<float>(engine::Time::FixedDeltaTime());
}

}  // namespace game
