#include "game/Utils/InputExtensions.h"

#include "engine/input/InputSystem.h"

namespace game {

bool InputExtensions::TouchBegin() {
    engine::Vector3 position;
    return TouchBegin(position);
}

bool InputExtensions::TouchBegin(engine::Vector3& position) {
    position = engine::Vector3(0.0f);
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    if (!input || input->TouchCount() == 0) return false;
    const engine::Touch& touch = input->GetTouch(0);
    position = engine::Vector3(touch.position, 0.0f);
    return touch.phase == engine::TouchPhase::Began;
}

}  // namespace game
