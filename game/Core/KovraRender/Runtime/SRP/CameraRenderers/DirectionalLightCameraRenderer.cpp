/*
 * Publishes the directional light as shader globals and renders a square depth map from the
 * light's camera for the following camera pass to sample. Render drives the whole pass and needs
 * SetCameraAndContext first, because the base class keeps the camera and context it works on.
 * State changes gather in Buffer while culling and draws go straight to the context, so the buffer
 * is executed wherever the two must stay in order. A missing light or ShadowsMode::Off ends the
 * pass early with the shadow keyword off.
 */
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/DirectionalLightCameraRenderer.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/ShaderConstants.h"

namespace game {
namespace {

struct ShadowMap {
    int size;
    int depthBits;
};

// Each step doubles the side and so takes four times the texels: 512, 1024, 2048, 4096. Off has no
// map and would throw here, so Render returns before asking for one.
ShadowMap MapOf(ShadowsMode mode) {
    switch (mode) {
        case ShadowsMode::Low:
            return {512, 16};
        case ShadowsMode::Medium:
            return {1024, 16};
        case ShadowsMode::High:
            return {2048, 16};
        case ShadowsMode::Ultra:
            return {4096, 24};
        default:
            throw engine::ArgumentOutOfRangeException(
                "ShadowsMode " + std::to_string(static_cast<int>(mode)) + " is out of range");
    }
}

engine::DrawingSettings DepthDrawing(const engine::ShaderTagId& tag) {
    engine::DrawingSettings drawing(tag, engine::SortingCriteria::CommonOpaque);
    drawing.perObjectData = engine::PerObjectData::None;
    return drawing;
}

}  // namespace

DirectionalLightCameraRenderer::DirectionalLightCameraRenderer(KovraRenderPipelineConfig& config)
    : CameraRendererBase(config),
      _projectionMatrix(1.0f),
      _depth(DepthDrawing(KovraRenderPipeline::DepthTag())),
      _depthAnim(DepthDrawing(KovraRenderPipeline::DepthTagAnim())),
      _filter(engine::RenderQueueRange::Opaque(), 0xFFFFFFFFu) {
    _filter.renderingLayerMask = 0xFFFFFFFFu;
    // Rows (0.5, 0, 0, 0.5), (0, 0.5, 0, 0.5), (0, 0, 0.5, 0.5), (0, 0, 0, 1); glm keeps columns.
    _projectionMatrix[0][0] = _projectionMatrix[1][1] = _projectionMatrix[2][2] = 0.5f;
    // This is the translation column. With w = 1, a clip x of -1 becomes 0.5 * -1 + 0.5 = 0, and
    // an x of 1 becomes 1.
    _projectionMatrix[3] = engine::Vector4(0.5f, 0.5f, 0.5f, 1.0f);
}

// Unlike the base version this ignores the camera's clear flags: depth left from an earlier use of
// the map would otherwise cast false shadows.
void DirectionalLightCameraRenderer::Setup() {
    engine::Camera* camera = Camera.Get();
    if (!camera || !Context) return;
    Context->SetupCameraProperties(*camera, false);
    Buffer.ClearRenderTarget(true, true, engine::Color::Clear());
    ExecuteBuffer();
}

void DirectionalLightCameraRenderer::Render(KovraRenderLightCamera* lightCamera, RenderSettings* settings) {
    const ShaderConstants& sc = ShaderConstants::Get();
    engine::Camera* camera = Camera.Get();
    // A light camera whose object has no camera lights nothing either.
    if (!lightCamera || !camera) {
        // Keywords keep their state from earlier passes, so both must be turned off explicitly or
        // the shaders would go on using the last light.
        Buffer.SetKeyword(sc.ShadowsOn, false);
        Buffer.SetKeyword(sc.DirectionalLight, false);
        Submit();
        return;
    }
    if (!settings) settings = DefaultSettings();

    Buffer.SetKeyword(sc.DirectionalLight, true);
    const engine::Transform& transform = camera->GetTransform();
    const engine::Vector3 position = transform.Position();
    // Negated so that it points from the surface to the light: a light looking along (0, -1, 0)
    // publishes (0, 1, 0).
    const engine::Vector3 towardLight = -transform.Forward();
    Buffer.SetGlobalVector(sc.GlobalLightPos, {position.x, position.y, position.z, 0.0f});
    Buffer.SetGlobalVector(sc.GlobalLightDir, {towardLight.x, towardLight.y, towardLight.z, 0.0f});
    // Without any settings the colour is left as it was.
    if (settings)
        Buffer.SetGlobalColor(sc.GlobalLightColor, settings->globalLightColor * settings->globalLightPower);

    ShadowsMode mode = Config.shadowsMode;
    // The light camera may only lower the quality.
    if (lightCamera->OverrideShadowRes()) mode = std::min(mode, lightCamera->OverrideShadowsMode());
    // The light itself stays on here; what is skipped is the culling and the shadow map.
    if (mode == ShadowsMode::Off) {
        Buffer.SetKeyword(sc.ShadowsOn, false);
        Submit();
        return;
    }

    engine::ScriptableCullingParameters parameters;
    // What was recorded stays in the buffer and runs with its next execution.
    if (!camera->TryGetCullingParameters(parameters)) return;

    Buffer.SetKeyword(sc.ShadowsOn, true);
    ExecuteBuffer();
    Context->Cull(parameters, _cullingResults);

    // The product applies from right to left: world to the light's view, then to clip space, then
    // to the 0 to 1 range used for sampling the map.
    Buffer.SetGlobalMatrix(sc.ShadowProjectionMatrix,
                           _projectionMatrix * camera->ProjectionMatrix() * camera->WorldToCameraMatrix());
    const ShadowMap map = MapOf(mode);
    if (mode == ShadowsMode::Ultra) {
        Buffer.SetKeyword(sc.ShadowsBlurOn, true);
        if (settings) Buffer.SetGlobalFloat(sc.ShadowBlur, settings->shadowBlur);
    } else {
        // Turned off explicitly, so that blur does not linger after a change from Ultra to a lower
        // mode.
        Buffer.SetKeyword(sc.ShadowsBlurOn, false);
    }
    Buffer.GetTemporaryRT(
        sc.ShadowTxr, engine::RenderTextureDescriptor(map.size, map.size, engine::RenderTextureFormat::Depth,
                                                      map.depthBits));
    // The old contents need no loading because Setup clears the map, but the result must be stored
    // for the game camera's shaders to read.
    Buffer.SetRenderTarget(sc.ShadowTxr, engine::RenderBufferLoadAction::DontCare,
                           engine::RenderBufferStoreAction::Store);
    camera->SetAspect(1.0f);
    // Setup executes the buffer, so the target recorded above is bound just before the clear and
    // the draws below land in the shadow map.
    Setup();

    _depth.enableDynamicBatching = _depthAnim.enableDynamicBatching = Config.useDynamicBatching;
    _depth.enableInstancing = _depthAnim.enableInstancing = Config.useGPUInstancing;
    _depth.overrideMaterial = Config.opaqueDepthMaterial;
    Context->DrawRenderers(_cullingResults, _depth, _filter);
    // Animated instanced objects keep their own depth pass.
    Context->DrawRenderers(_cullingResults, _depthAnim, _filter);

    // NormalCameraRenderer::Render binds no target of its own when it draws without an
    // intermediate one, so the camera's target is put back here.
    Buffer.SetRenderTarget(engine::RenderTargetIdentifier::CameraTarget());
    Submit();
}

}  // namespace game
