#pragma once

#include <string_view>

#include "engine/render/CullingResults.h"
#include "engine/render/DrawingSettings.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/CameraRendererBase.h"

namespace game {

// The light pass that runs before each game camera's own: it publishes the scene's one directional
// light (a camera marked with KovraRenderLightCamera, looking along the light) and, with shadows on,
// draws the opaque scene's depth from it into the square shadow map "_shadowTxr", which stays readable
// until the game camera's pass has drawn.
class DirectionalLightCameraRenderer : public CameraRendererBase<DirectionalLightCameraRenderer> {
public:
    static constexpr std::string_view TypeName = "DirectionalLightCameraRenderer";

    explicit DirectionalLightCameraRenderer(KovraRenderPipelineConfig& config);

    // The pass of `lightCamera`, whose camera was set by SetCameraAndContext. Throws
    // ArgumentOutOfRangeException for a shadows mode outside the members.
    void Render(KovraRenderLightCamera* lightCamera, RenderSettings* settings);
    // The context sets up the light camera's properties; the buffer clears depth and colour to
    // transparent black; then it runs.
    void Setup() override;

    // Maps clip space (-1 to 1) to texture space (0 to 1).
    const engine::Matrix4x4& BiasMatrix() const { return _projectionMatrix; }

private:
    engine::Matrix4x4 _projectionMatrix;
    engine::DrawingSettings _depth;
    engine::DrawingSettings _depthAnim;
    engine::FilteringSettings _filter;
    engine::CullingResults _cullingResults;
};

}  // namespace game
