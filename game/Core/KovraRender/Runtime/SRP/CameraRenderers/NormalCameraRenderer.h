#pragma once

#include <array>
#include <string_view>
#include <unordered_set>

#include "engine/render/CullingResults.h"
#include "engine/render/DrawingSettings.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/CameraRendererBase.h"

namespace game {

// Draws one game camera per call: culls, uploads the point and spot lights, sets the per-camera shader
// globals, draws the opaque geometry, the outlines and the transparent geometry; with post effects or
// multisampling it draws into an intermediate target that the effects process before a final copy to
// the camera's own target.
class NormalCameraRenderer : public CameraRendererBase<NormalCameraRenderer> {
public:
    static constexpr std::string_view TypeName = "NormalCameraRenderer";
    // Temporary targets, which shaders read under these names.
    static const int FRAME_BUFFER_TEX;
    static const int CAMERA_DEPTH_TEX_MSAA;
    static const int CAMERA_DEPTH_TEX;

    explicit NormalCameraRenderer(KovraRenderPipelineConfig& config);

    // The whole pass of the camera set by SetCameraAndContext. Without culling parameters nothing
    // happens; without `renderSettings` the default settings are used.
    void Render(RenderSettings* renderSettings, KovraRenderCamera* kovraRenderCamera);
    // The camera's culling parameters; false when it has none.
    virtual bool Cull(engine::ScriptableCullingParameters& parameters);
    void SetupLights(RenderSettings* settings, const engine::CullingResults& cullingResults);
    void UpdateShaderSettings(RenderSettings* settings, KovraRenderCamera* kovraRenderCamera);
    void DrawOpaqueGeometry(const engine::CullingResults& cullingResults);
    void DrawOutline(const engine::CullingResults& cullingResults);
    void DrawTransparentGeometry(const engine::CullingResults& cullingResults);

private:
    void Draw(const engine::CullingResults& results, engine::DrawingSettings& drawing,
              const engine::FilteringSettings& filtering, const engine::MaterialPtr& overrideMaterial);
    PostProcessBase* EffectOf(AssetReference<PostProcessBase>& reference, std::string_view settingsName);

    // One draw per tag, in order; kept so that a frame allocates nothing for them.
    std::array<engine::DrawingSettings, 5> _opaque;
    std::array<engine::DrawingSettings, 2> _outline;
    std::array<engine::DrawingSettings, 4> _transparent;
    engine::FilteringSettings _opaqueFilter;
    engine::FilteringSettings _transparentFilter;
    engine::CullingResults _cullingResults;
    std::unordered_set<std::size_t> _warnedCameras;
    std::unordered_set<std::string> _missingEffects;
};

}  // namespace game
