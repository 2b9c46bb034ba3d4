/*
 * Caches the object's camera in a reference that reads null once the camera is destroyed.
 */
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCameraBase.h"

namespace game {

engine::Camera* KovraRenderCameraBase::Cam() {
    if (engine::Camera* camera = _camera.Get()) return camera;
    _camera = GetComponent<engine::Camera>();
    return _camera.Get();
}

}  // namespace game
