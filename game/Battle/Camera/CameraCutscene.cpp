/*
 * Plays a list of camera steps by writing each step's target and speed straight into the camera
 * mover, which does the moving. Time builds up across frames and restarts after each step. A
 * finished or empty script disables the component.
 */
#include "game/Battle/Camera/CameraCutscene.h"

#include "engine/core/Time.h"

namespace game {

void CameraCutscene::Update() {
    // An empty script has nothing to play.
    if (static_cast<std::size_t>(_currentStep) >= CutscenePositions.size()) {
        SetEnabled(false);
        return;
    }
    _timePassedSinceLastMove += static_cast<float>(engine::Time::DeltaTime());
    const CameraPositionsForCutscene& step = CutscenePositions[static_cast<std::size_t>(_currentStep)];
    // Strictly more than the delay must pass: with a delay of 2 and frames of 0.5, the step fires
    // on the fifth frame, at 2.5.
    if (_timePassedSinceLastMove <= static_cast<float>(step.Delay())) return;
    if (CameraMover* camera = Camera.Get()) {
        if (engine::Transform* position = step.Position()) camera->_target = *position;
        camera->_speed = step.CameraSpeed();
    }
    _timePassedSinceLastMove = 0;
    ++_currentStep;
    if (static_cast<std::size_t>(_currentStep) >= CutscenePositions.size()) SetEnabled(false);
}

}  // namespace game
