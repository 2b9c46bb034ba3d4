#pragma once

#include "engine/math/Math.h"

namespace game {

// How a camera frames one view of the meta scene: field of view and local placement.
struct CameraViewSettings {
    // Vertical field of view in degrees.
    float CameraFOV = 60;
    engine::Vector3 TransformPosition{0.0f};
    engine::Quaternion TransformRotation{1, 0, 0, 0};

    template <class V>
    void Visit(V& v) {
        v("CameraFOV", CameraFOV);
        v("TransformPosition", TransformPosition);
        v("TransformRotation", TransformRotation);
    }
};

}  // namespace game
