/*
 * Keeps the view-projection history and aspect values of the camera that Cam() finds.
 */
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"

namespace game {

void KovraRenderCamera::UpdateProjectionMatrix() {
    engine::Camera* camera = Cam();
    if (!camera) return;
    // Saved first, since the next line overwrites it; call this once per frame.
    PrevProjMatrix = CurrentProjMatrix;
    CurrentProjMatrix = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
}

engine::Vector4 KovraRenderCamera::AspectData() {
    engine::Camera* camera = Cam();
    const float aspect = camera ? camera->Aspect() : 1.0f;
    return {aspect, 1.0f / aspect, 1.0f, 0.0f};
}

}  // namespace game
