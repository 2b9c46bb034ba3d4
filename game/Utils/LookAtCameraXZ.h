#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Turns its object about the vertical axis with the main camera, after every frame's other updates:
// the world rotation takes the camera's Y angle and keeps the object's own X and Z angles. Without a
// main camera at start it does nothing.
class LookAtCameraXZ : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LookAtCameraXZ";

    // The main camera taken at start; null without one (or once it is destroyed).
    engine::Camera* FollowedCamera() const { return _camera.Get(); }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
