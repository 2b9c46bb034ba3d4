#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCameraBase.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderLightCamera.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"

namespace game {

// Makes its object's camera a game camera of the render pipeline: only cameras with it are drawn. It
// names the light camera whose pass runs before its own and the render settings it is drawn with, and
// keeps this and the previous frame's view-projection for the shaders.
class KovraRenderCamera : public KovraRenderCameraBase {
public:
    static constexpr std::string_view TypeName = "KovraRenderCamera";

    // May be empty.
    engine::Ref<KovraRenderLightCamera> lightCamera;
    // May name nothing.
    AssetReference<RenderSettings> settings;
    // Projection times world-to-camera of this and the previous update; all zero before the first.
    engine::Matrix4x4 CurrentProjMatrix{0.0f};
    engine::Matrix4x4 PrevProjMatrix{0.0f};

    KovraRenderLightCamera* LightCam() const { return lightCamera.Get(); }
    // The current matrix becomes the previous one; the new one is the camera's projection times its
    // world-to-camera matrix. Without a camera both stay.
    void UpdateProjectionMatrix();
    // (aspect, 1 / aspect, 1, 0) of the camera; (1, 1, 1, 0) without one.
    engine::Vector4 AspectData();

    template <class V>
    void Visit(V& v) {
        v("lightCamera", lightCamera);
        v("settings", settings);
    }
};

}  // namespace game
