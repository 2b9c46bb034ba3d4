/*
 * Applies the configuration's global render options and draws each camera in turn with one of two
 * camera renderers. For each camera drawn, the shared light renderer runs first, because the
 * camera's shaders read the light globals and shadow map it leaves behind. The renderers live as
 * long as the pipeline and are pointed at a new camera before each pass. Construction also
 * registers the shader assets with the post effects, and destruction withdraws them.
 */
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"

#include "engine/core/Exceptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

namespace game {

// Shared by all pipelines; (0, 0) means not yet taken. It is read from the screen once, because a
// later pipeline would otherwise scale an already scaled size: at Low, 1920 would become 960 and
// then 480.
engine::Vector2Int KovraRenderPipeline::_defaultResolution{0, 0};

// NormalCameraRenderer reads these tag arrays by index, so their order and length matter there. As
// local statics they are built on first use.
const std::array<engine::ShaderTagId, 2>& KovraRenderPipeline::KovraOpaqueShaderTagIds() {
    static const std::array<engine::ShaderTagId, 2> tags{engine::ShaderTagId("KovraOpaque"),
                                                         engine::ShaderTagId("KovraAnimInstancing")};
    return tags;
}

const std::array<engine::ShaderTagId, 1>& KovraRenderPipeline::KovraTransparentShaderTagIds() {
    static const std::array<engine::ShaderTagId, 1> tags{engine::ShaderTagId("KovraTransparent")};
    return tags;
}

const std::array<engine::ShaderTagId, 3>& KovraRenderPipeline::DefaultShaderTagIds() {
    static const std::array<engine::ShaderTagId, 3> tags{engine::ShaderTagId("Always"),
                                                         engine::ShaderTagId("ForwardBase"),
                                                         engine::ShaderTagId("SRPDefaultUnlit")};
    return tags;
}

const engine::ShaderTagId& KovraRenderPipeline::OutlineTag() {
    static const engine::ShaderTagId tag("KovraOutline");
    return tag;
}

const engine::ShaderTagId& KovraRenderPipeline::OutlineTagAnim() {
    static const engine::ShaderTagId tag("KovraOutlineAnim");
    return tag;
}

const engine::ShaderTagId& KovraRenderPipeline::DepthTag() {
    static const engine::ShaderTagId tag("KovraDepth");
    return tag;
}

const engine::ShaderTagId& KovraRenderPipeline::DepthTagAnim() {
    static const engine::ShaderTagId tag("KovraDepthAnim");
    return tag;
}

KovraRenderPipeline::KovraRenderPipeline(KovraRenderPipelineConfig& config)
    : _config(config),
      _cameraRenderer(config),
      _sceneCameraRenderer(config),
      _shadowAndLightCameraRenderer(config) {
    const engine::Screen& screen = *config.Services().screen;
    if (_defaultResolution == engine::Vector2Int(0, 0))
        _defaultResolution = {screen.Width(), screen.Height()};
    UpdateSettings();
    // Last, so that a pipeline whose settings are refused never hands out its shaders.
    _shaderAssets = &config.Services().render->Assets();
    // The destructor does not run when a constructor throws, so registering before UpdateSettings
    // could leave assets that no ForgetShaders call would withdraw.
    PostProcessBase::UseShaders(_shaderAssets);
}

KovraRenderPipeline::~KovraRenderPipeline() {
    PostProcessBase::ForgetShaders(_shaderAssets);
}

// The size is worked out from the stored resolution, so repeated calls do not add up. For 1366 by
// 768, Medium gives 1024.5 cut to 1024, by 576, and Low gives 683 by 384. An unknown scale throws
// before the resolution is changed.
void KovraRenderPipeline::UpdateSettings() {
    engine::RenderSystem& render = *_config.Services().render;
    render.SetUseScriptableRenderPipelineBatching(_config.useSRPBatcher);
    render.SetGlobalTextureMipmapLimit(static_cast<int>(_config.textureSizes));
    float factor = 1;
    switch (_config.resolutionScale) {
        case ResolutionScale::Low:
            factor = 0.5f;
            break;
        case ResolutionScale::Medium:
            factor = 0.75f;
            break;
        case ResolutionScale::High:
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "resolutionScale " + std::to_string(static_cast<int>(_config.resolutionScale)) +
                " is out of range");
    }
    // Truncated toward zero; High keeps the stored size as it is.
    const int width = _config.resolutionScale == ResolutionScale::High
                          ? _defaultResolution.x
                          : static_cast<int>(static_cast<float>(_defaultResolution.x) * factor);
    const int height = _config.resolutionScale == ResolutionScale::High
                           ? _defaultResolution.y
                           : static_cast<int>(static_cast<float>(_defaultResolution.y) * factor);
    _config.Services().screen->SetResolution(width, height, true);
}

// Draws nothing; the overload that takes a vector does the work.
void KovraRenderPipeline::Render(engine::ScriptableRenderContext&, engine::Camera* const*, std::size_t) {}

void KovraRenderPipeline::Render(engine::ScriptableRenderContext& context,
                                 std::vector<engine::Camera*>& cameras) {
    // The renderers reach their services through the configuration, so an unbound one draws
    // nothing.
    if (!_config.IsBound()) return;
    for (engine::Camera* camera : cameras) {
        const engine::CameraType type = camera->GetCameraType();
        if (type == engine::CameraType::SceneView || type == engine::CameraType::Preview) {
            _sceneCameraRenderer.Render(context, camera, _shadowAndLightCameraRenderer);
            continue;
        }
        auto* k = camera->GetComponent<KovraRenderCamera>();
        // Apart from scene-view and preview cameras, a camera without this component is not drawn
        // as a view.
        if (!k) continue;
        KovraRenderLightCamera* lightCamera = k->LightCam();
        // May be null; both renderers then fall back to their default settings.
        RenderSettings* settings = _cameraRenderer.SettingsOf(k);
        // Set even when there is no light, so that the light camera of the previous view is not
        // used again.
        _shadowAndLightCameraRenderer.SetCameraAndContext(context,
                                                          lightCamera ? lightCamera->Cam() : nullptr);
        _shadowAndLightCameraRenderer.Render(lightCamera, settings);
        _cameraRenderer.SetCameraAndContext(context, camera);
        _cameraRenderer.Render(settings, k);
    }
}

}  // namespace game
