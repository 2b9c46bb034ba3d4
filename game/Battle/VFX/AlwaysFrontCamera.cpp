/*
 * Turns the object each frame to look along the line from the main camera, with an up vector
 * perpendicular to both that line and the camera's right axis.
 */
#include "game/Battle/VFX/AlwaysFrontCamera.h"

#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {

void AlwaysFrontCamera::Start() {
    _mainCamera = engine::Camera::Main();
}

void AlwaysFrontCamera::Update() {
    engine::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const engine::Transform& eye = camera->GetTransform();
    const engine::Vector3 direction = GetTransform().Position() - eye.Position();
    // At the camera's own position there is no direction to look along, so the last rotation
    // stays.
    if (glm::dot(direction, direction) < 1e-10f) return;
    const engine::Vector3 up = glm::cross(direction, eye.Right());
    GetTransform().SetRotation(engine::LookRotation(direction, up));
}

}  // namespace game
