/*
 * Reads the first touch of the input system and reports whether it has just begun.
 */
#include "game/Utils/InputExtensions.h"

#include "engine/input/InputSystem.h"

namespace game {

bool InputExtensions::TouchBegin(const engine::InputSystem& input) {
    engine::Vector3 position;
    return TouchBegin(input, position);
}

bool InputExtensions::TouchBegin(const engine::InputSystem& input, engine::Vector3& position) {
    // Cleared first so that the caller gets zeros, not an old position, without a touch.
    position = engine::Vector3(0.0f);
    if (input.TouchCount() == 0) return false;
    const engine::Touch& touch = input.GetTouch(0);
    position = engine::Vector3(touch.position, 0.0f);
    return touch.phase == engine::TouchPhase::Began;
}

}  // namespace game
