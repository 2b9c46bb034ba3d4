#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/DirectionalLightCameraRenderer.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/NormalCameraRenderer.h"

namespace game {

// Draws scene-view and preview cameras with the light camera and settings of the first game camera
// found among the loaded scene objects (advancing that camera's stored view-projection).
class SceneCameraRenderer : public NormalCameraRenderer {
public:
    static constexpr std::string_view TypeName = "SceneCameraRenderer";

    explicit SceneCameraRenderer(KovraRenderPipelineConfig& config);

    std::string GetBufferName() const override { return std::string(TypeName); }
    void Render(engine::ScriptableRenderContext& context, engine::Camera* camera,
                DirectionalLightCameraRenderer& shadowCameraRenderer);

private:
    engine::Ref<KovraRenderCamera> _kovraRenderCamera;
};

}  // namespace game
