#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Utils/CameraViewSettings.h"

namespace game {

// The camera of a meta-scene view: applies the configured framing of the view being shown, and can go
// back to the placement and field of view it had at start. A connected camera's field of view follows
// this one's. It does nothing by itself each frame.
class PinchCamera : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PinchCamera";

    // Pitch restored by ResetPositionRotation, in degrees.
    float _baseRotation = 0;
    // Fields of view at or below it are refused by SetFieldOfView, in degrees.
    float _minFieldOfView = 0;
    engine::Ref<engine::Camera> connectedCamera;

    // Captures the world position and the camera's field of view (copied to the connected camera).
    void Start() override;
    // Local position and rotation, and the field of view (copied to the connected camera).
    void SetSettings(const CameraViewSettings& settings);
    // Sets the field of view (copied to the connected camera) when it is above the minimum; the
    // minimum itself and not-a-number are refused.
    void SetFieldOfView(float newFieldOfView);
    // Back to the world position of the start, the rotation (_baseRotation, 180, 0) and the field of
    // view of the start; the connected camera is not updated.
    void ResetPositionRotation();

    template <class V>
    void Visit(V& v) {
        v("_baseRotation", _baseRotation);
        v("_minFieldOfView", _minFieldOfView);
        v("connectedCamera", connectedCamera);
    }

private:
    // The camera of the same object, looked up on first use and kept. Throws
    // InvalidOperationException when the object has none.
    engine::Camera& Cam();
    void CopyToConnected(float fieldOfView);

    float _baseFieldOfView = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _basePosition{0.0f};
};

}  // namespace game
