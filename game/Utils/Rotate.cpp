/*
 * Turns the object each frame by its speed times the frame's game time, which makes the spin
 * independent of the frame rate: 50 degrees per second over 0.02 s is 1 degree.
 */
#include "game/Utils/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void Rotate::Update() {
    engine::Vector3 axis;
    switch (_axis) {
        case AxisFlags::X:
            axis = engine::Axis::Right;
            break;
        case AxisFlags::Y:
            axis = engine::Axis::Up;
            break;
        case AxisFlags::Z:
            axis = engine::Axis::Forward;
            break;
        default:
            return;
    }
    GetTransform().Rotate(axis, _rotationSpeed * static_cast<float>(engine::Time::DeltaTime()),
                          engine::Space::Self);
}

}  // namespace game
