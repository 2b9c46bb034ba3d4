/*
 * Turns the object towards a fixed horizontal direction in LateUpdate.
 */
#include "game/Utils/ObjectRotator.h"

#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"

namespace game {

void ObjectRotator::LateUpdate() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 p = transform.Position();
    // The position cancels out, up to rounding: _disatnce (3, 5, 4) gives (-3, 0, -4).
    const engine::Vector3 d(p.x - (p.x + _disatnce.x), 0.0f, p.z - (p.z + _disatnce.z));
    // A zero vector has no direction to look along.
    if (engine::ApproxEqual(d, engine::Vector3(0.0f))) return;
    transform.SetRotation(engine::LookRotation(d, engine::Axis::Up));
}

}  // namespace game
