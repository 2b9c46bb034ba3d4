/*
 * Start looks up the main camera once, and LateUpdate copies its Y angle to the object.
 */
#include "game/Utils/LookAtCameraXZ.h"

#include "engine/math/Quaternions.h"
#include "engine/scene/Transform.h"

namespace game {

void LookAtCameraXZ::Start() {
    _camera = engine::Camera::Main();
}

void LookAtCameraXZ::LateUpdate() {
    const engine::Camera* camera = _camera.Get();
    // A camera that becomes main after Start is not picked up.
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 own = transform.EulerAngles();
    const float cameraY = camera->GetTransform().EulerAngles().y;
    transform.SetRotation(engine::Euler(own.x, cameraY, own.z));
}

}  // namespace game
