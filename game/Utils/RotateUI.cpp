/*
 * Turns the object by speed times unscaled frame time: 50 over 0.1 s is 5 degrees.
 */
#include "game/Utils/RotateUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void RotateUI::Update() {
    GetTransform().Rotate(engine::Axis::Forward,
                          _rotationSpeed * static_cast<float>(engine::Time::UnscaledDeltaTime()),
                          engine::Space::Self);
}

}  // namespace game
