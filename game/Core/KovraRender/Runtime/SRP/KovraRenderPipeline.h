#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShaderNames.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/DirectionalLightCameraRenderer.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/NormalCameraRenderer.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/SceneCameraRenderer.h"

namespace engine {
class RenderAssets;
}  // namespace engine

namespace game {

// The game's render pipeline, made by its asset. Each frame, for every camera in the engine's order:
// scene-view and preview cameras go to the scene renderer; any other camera is drawn only when its
// object has a KovraRenderCamera, first the light pass of that camera's light camera, then its own
// pass. A camera without one is not drawn at all.
class KovraRenderPipeline : public engine::RenderPipeline {
public:
    // The screen resolution the first pipeline of the process saw; later ones scale from it.
    static engine::Vector2Int _defaultResolution;

    // Pass tags a material's shader pass must answer to, to be drawn by the pipeline's passes.
    static const std::array<engine::ShaderTagId, 2>& KovraOpaqueShaderTagIds();
    static const std::array<engine::ShaderTagId, 1>& KovraTransparentShaderTagIds();
    static const std::array<engine::ShaderTagId, 3>& DefaultShaderTagIds();
    static const engine::ShaderTagId& OutlineTag();
    static const engine::ShaderTagId& OutlineTagAnim();
    static const engine::ShaderTagId& DepthTag();
    static const engine::ShaderTagId& DepthTagAnim();

    // Keeps the asset (bound to its services), fixes the default resolution from the screen when it is
    // still (0, 0), makes the renderers and applies the settings. Throws ArgumentOutOfRangeException for
    // a resolution scale outside the members.
    explicit KovraRenderPipeline(KovraRenderPipelineConfig& config);
    // The post effects stop reading the render system's shaders, which may go with the pipeline.
    ~KovraRenderPipeline() override;

    // The scriptable-pipeline batching switch, the global texture mipmap limit and the screen
    // resolution (the default one, scaled and truncated toward zero).
    void UpdateSettings();

    // The array form draws nothing: the engine calls the list form.
    void Render(engine::ScriptableRenderContext& context, engine::Camera* const* cameras, std::size_t count);
    void Render(engine::ScriptableRenderContext& context, std::vector<engine::Camera*>& cameras) override;

private:
    KovraRenderPipelineConfig& _config;
    // The shaders given to the post effects, taken back when the pipeline goes.
    engine::RenderAssets* _shaderAssets = nullptr;
    NormalCameraRenderer _cameraRenderer;
    SceneCameraRenderer _sceneCameraRenderer;
    DirectionalLightCameraRenderer _shadowAndLightCameraRenderer;
};

}  // namespace game
