/*
 * Turns the primary mouse button or the first touch into a point for the heap controller: a press
 * sets the point, a release zeroes it and then collects. Start hands over the camera; Update polls
 * the input and does nothing without an input or a controller.
 */
#include "game/UI/Battle/HUD/ClickHandler.h"

#include "engine/input/InputSystem.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"
#include "game/Battle/Drops/ResourceHeapController.h"

namespace game {

void ClickHandler::Inject(ResourceHeapController& resourceHeapController, const engine::InputSystem* input) {
    _resourceHeapController = &resourceHeapController;
    _input = input;
}

void ClickHandler::Start() {
    engine::Camera* camera = _mainCamera.Get();
    if (!camera) camera = engine::Camera::Main();
    if (_resourceHeapController) _resourceHeapController->SetCamera(camera);
}

void ClickHandler::Update() {
    if (!_input || !_resourceHeapController) return;
    if (_input->GetMouseButtonDown(engine::InputSystem::kPrimaryButton)) {
        const engine::Vector2 mouse = _input->MousePosition();
        _resourceHeapController->SetPoint(engine::Vector3(mouse.x, mouse.y, 0.0f));
        // A mouse press ends the frame's work, so touch and release are read only in frames
        // without one.
        return;
    }
    // Index 0 exists only while there is a touch, so both reads of its phase hang on this flag.
    const bool touched = _input->TouchCount() > 0;
    if (touched && _input->GetTouch(0).phase == engine::TouchPhase::Began) {
        const engine::Vector2 position = _input->GetTouch(0).position;
        _resourceHeapController->SetPoint(engine::Vector3(position.x, position.y, 0.0f));
    }
    if (_input->GetMouseButtonUp(engine::InputSystem::kPrimaryButton) ||
        (touched && _input->GetTouch(0).phase == engine::TouchPhase::Ended)) {
        _resourceHeapController->SetPoint(engine::Vector3(0.0f));
        _resourceHeapController->CollectHeap();
    }
}

}  // namespace game
