/*
 * Subtracts the z angle of each rotation the unit reports from this object's own z angle, so the
 * corrections add up: reports of 5 and then -5 leave it unchanged.
 */
#include "game/Battle/Player/TiltCompensator.h"

#include "engine/scene/Transform.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void TiltCompensator::Init(Unit* player) {
    if (!player) return;
    _subscription =
        player->OnRotate.Subscribe([this](const engine::Vector3& angle) { AdjustBaseRotation(angle); });
}

void TiltCompensator::AdjustBaseRotation(const engine::Vector3& angle) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 euler = transform.EulerAngles();
    transform.SetEulerAngles(engine::Vector3(euler.x, euler.y, euler.z - angle.z));
}

}  // namespace game
