#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/scene/Ref.h"

namespace engine {

class Renderer;

// What a camera sees with: its view-projection, position and layers. Filled by
// Camera::TryGetCullingParameters; a pipeline may change it before culling.
struct ScriptableCullingParameters {
    Matrix4x4 cullingMatrix{1.0f};  // projection x world-to-camera
    Vector3 position{0.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // Inward-facing planes (normal, distance) of the view volume: left, right, bottom, top, near, far.
    std::array<Vector4, 6> planes{};
};

// A light that lights what the camera sees.
struct VisibleLight {
    LightType lightType = LightType::Point;
    Color finalColor;
    Matrix4x4 localToWorldMatrix{1.0f};
    float range = 0;
    float spotAngle = 0;
    Ref<engine::Light> light;
};

// What culling found for one camera: the renderers in view and the lights that reach the view,
// both in the order they were enabled.
struct CullingResults {
    std::vector<Ref<Renderer>> visibleRenderers;
    // The world box of each visible renderer as culling found it (same order).
    std::vector<Bounds> visibleBounds;
    std::vector<VisibleLight> visibleLights;
    Vector3 cameraPosition{0.0f};
    Vector3 cameraForward{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
