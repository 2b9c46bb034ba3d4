#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The base of the camera components the render pipeline reads: the camera on the same object.
class KovraRenderCameraBase : public engine::Component {
public:
    // The camera of this object, looked up on first use and again whenever the one found was destroyed;
    // nullptr when the object has none.
    engine::Camera* Cam();

protected:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
