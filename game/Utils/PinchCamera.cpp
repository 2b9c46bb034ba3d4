/*
 * Applies view settings to the object's camera and passes field of view changes on to a connected
 * one. Start must run before ResetPositionRotation, which restores the values captured there.
 */
#include "game/Utils/PinchCamera.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Transform.h"

namespace game {

void PinchCamera::Start() {
    _basePosition = GetTransform().Position();
    _baseFieldOfView = Cam().FieldOfView();
    CopyToConnected(_baseFieldOfView);
}

void PinchCamera::SetSettings(const CameraViewSettings& settings) {
    engine::Camera& camera = Cam();
    engine::Transform& transform = camera.GetTransform();
    // Relative to the parent, whereas ResetPositionRotation works in world space.
    transform.SetLocalPosition(settings.TransformPosition);
    transform.SetLocalRotation(settings.TransformRotation);
    camera.SetFieldOfView(settings.CameraFOV);
    // Read back from the camera, so the connected one gets the value actually in effect.
    CopyToConnected(camera.FieldOfView());
}

void PinchCamera::SetFieldOfView(float newFieldOfView) {
    // The negated form matters: comparisons with not-a-number are false, so a plain <= test would
    // let it through.
    if (!(newFieldOfView > _minFieldOfView)) return;
    engine::Camera& camera = Cam();
    camera.SetFieldOfView(newFieldOfView);
    CopyToConnected(camera.FieldOfView());
}

void PinchCamera::ResetPositionRotation() {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(_basePosition);
    // Start captures no rotation; the pitch comes from the configured field.
    transform.SetRotation(engine::Euler(_baseRotation, 180, 0));
    Cam().SetFieldOfView(_baseFieldOfView);
}

engine::Camera& PinchCamera::Cam() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = _camera.Get()) return *camera;
    throw engine::InvalidOperationException("PinchCamera on '" + Name() + "' has no Camera on its object");
}

void PinchCamera::CopyToConnected(float fieldOfView) {
    if (engine::Camera* connected = connectedCamera.Get()) connected->SetFieldOfView(fieldOfView);
}

}  // namespace game
