/*
 * Renders one camera from culling to submission, either straight to its own target or through
 * temporary ones. Render first looks through the post effects, because their needs decide which
 * targets to allocate before anything is drawn. It then culls, uploads lights and globals, draws
 * the geometry and runs the effects as a chain, each reading what the one before it left. Buffer
 * collects state changes while geometry draws go directly to the context, so the buffer is
 * executed around each group of draws. SetCameraAndContext must come before Render.
 */
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/NormalCameraRenderer.h"

#include "engine/core/FrameLoop.h"
#include "engine/render/RenderSystem.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/Lightning.h"
#include "game/Core/KovraRender/Runtime/SRP/ShaderConstants.h"

namespace game {

using engine::DrawingSettings;
using engine::FilteringSettings;
using engine::RenderBufferLoadAction;
using engine::RenderBufferStoreAction;
using engine::RenderTargetIdentifier;
using engine::RenderTextureDescriptor;
using engine::RenderTextureFormat;
using engine::ShaderTagId;
using engine::SortingCriteria;

// Each id serves both as the name of a temporary target and as the shader property through which
// that target is read.
const int NormalCameraRenderer::FRAME_BUFFER_TEX = engine::ShaderNames::PropertyId("_FRAME_BUFFER_TEX");
const int NormalCameraRenderer::CAMERA_DEPTH_TEX_MSAA =
    engine::ShaderNames::PropertyId("_CAMERA_DEPTH_TEX_MSAA");
const int NormalCameraRenderer::CAMERA_DEPTH_TEX = engine::ShaderNames::PropertyId("_CAMERA_DEPTH_TEX");

namespace {

DrawingSettings Drawing(const ShaderTagId& tag, SortingCriteria sorting) {
    DrawingSettings drawing(tag, sorting);
    drawing.perObjectData = engine::PerObjectData::None;
    return drawing;
}

// Both masks have all 32 bits set, so layers exclude nothing and the queue range does the
// selecting.
FilteringSettings Filter(engine::RenderQueueRange range) {
    FilteringSettings filter(range, 0xFFFFFFFFu);
    filter.renderingLayerMask = 0xFFFFFFFFu;
    filter.excludeMotionVectorObjects = false;
    return filter;
}

}  // namespace

// The default tags appear in both the opaque and the transparent list; the filter passed with each
// draw decides which queue it takes objects from. The indexes must stay within the tag arrays of
// KovraRenderPipeline, and their order here is the order of drawing.
NormalCameraRenderer::NormalCameraRenderer(KovraRenderPipelineConfig& config)
    : CameraRendererBase(config),
      _opaque{Drawing(KovraRenderPipeline::KovraOpaqueShaderTagIds()[0], SortingCriteria::CommonOpaque),
              Drawing(KovraRenderPipeline::KovraOpaqueShaderTagIds()[1], SortingCriteria::CommonOpaque),
              Drawing(KovraRenderPipeline::DefaultShaderTagIds()[0], SortingCriteria::CommonOpaque),
              Drawing(KovraRenderPipeline::DefaultShaderTagIds()[1], SortingCriteria::CommonOpaque),
              Drawing(KovraRenderPipeline::DefaultShaderTagIds()[2], SortingCriteria::CommonOpaque)},
      _outline{Drawing(KovraRenderPipeline::OutlineTag(), SortingCriteria::CommonOpaque),
               Drawing(KovraRenderPipeline::OutlineTagAnim(), SortingCriteria::CommonOpaque)},
      _transparent{
          Drawing(KovraRenderPipeline::KovraTransparentShaderTagIds()[0], SortingCriteria::CommonTransparent),
          Drawing(KovraRenderPipeline::DefaultShaderTagIds()[0], SortingCriteria::CommonTransparent),
          Drawing(KovraRenderPipeline::DefaultShaderTagIds()[1], SortingCriteria::CommonTransparent),
          Drawing(KovraRenderPipeline::DefaultShaderTagIds()[2], SortingCriteria::CommonTransparent)},
      _opaqueFilter(Filter(engine::RenderQueueRange::Opaque())),
      _transparentFilter(Filter(engine::RenderQueueRange::Transparent())) {}

// Render relies on this being false for a missing camera, as it dereferences Camera right after a
// successful call.
bool NormalCameraRenderer::Cull(engine::ScriptableCullingParameters& parameters) {
    engine::Camera* camera = Camera.Get();
    return camera && camera->TryGetCullingParameters(parameters);
}

// Returns the loaded effect, or nullptr for one that failed. A failed name stays in
// _missingEffects for the life of this renderer, so a broken reference costs one load attempt and
// one message instead of one per frame. An exception from ValidateOnce is treated like a failed
// load.
PostProcessBase* NormalCameraRenderer::EffectOf(AssetReference<PostProcessBase>& reference,
                                                std::string_view settingsName) {
    if (_missingEffects.contains(reference.ObjectName())) return nullptr;
    // A lambda, so that the message text is built only when something has to be reported.
    const auto entry = [&] {
        return "The render settings " + std::string(settingsName) + " list the post effect " +
               reference.ObjectName();
    };
    try {
        if (PostProcessBase* effect = reference.Load(*Config.Services().resources).get()) {
            effect->ValidateOnce();
            return effect;
        }
        ReportOnce("effect " + reference.ObjectName(), entry() + ", which is no post effect");
    } catch (const engine::Exception& e) {
        ReportOnce("effect " + reference.ObjectName(), entry() + ", which cannot be loaded: " + e.what());
    }
    // Not asked for again; the rest of the chain runs.
    _missingEffects.insert(reference.ObjectName());
    return nullptr;
}

// Settings may be null all the way through: the camera is then drawn with no post effects and with
// the point and spot light keywords off.
void NormalCameraRenderer::Render(RenderSettings* renderSettings, KovraRenderCamera* kovraRenderCamera) {
    engine::ScriptableCullingParameters parameters;
    if (!Cull(parameters)) return;
    engine::Camera& camera = *Camera.Get();
    RenderSettings* settings = renderSettings ? renderSettings : DefaultSettings();
    const std::string_view settingsName = renderSettings && kovraRenderCamera
                                              ? std::string_view(kovraRenderCamera->settings.ObjectName())
                                              : DefaultSettingsName;
    // The insert runs only when settings are missing, and its result is true the first time, which
    // limits the warning to one per camera.
    if (!settings && _warnedCameras.insert(std::hash<engine::Ref<engine::Camera>>()(Camera)).second) {
        engine::Log::Warning("The camera " + camera.Name() + " has no render settings and there is no " +
                             std::string(DefaultSettingsName) +
                             ": it is drawn without lights and shadow settings");
    }

    // Found out before drawing, since the targets depend on it: any active effect needs an
    // intermediate picture, and one that reads depth needs the depth in a texture of its own.
    bool postEffectsOn = false;
    bool depthOn = false;
    if (settings) {
        for (AssetReference<PostProcessBase>& reference : settings->postProcessing) {
            PostProcessBase* effect = EffectOf(reference, settingsName);
            if (!effect || !effect->Enabled() || !effect->Supported(camera)) continue;
            postEffectsOn = true;
            if (effect->UseDepthTexture()) depthOn = true;
        }
    }

    // Culling comes before SetupLights, which picks its lights from these results.
    Context->Cull(parameters, _cullingResults);
    SetupLights(settings, _cullingResults);

    engine::RenderSystem& render = *Config.Services().render;
    // The asset and the camera must both allow multisampling, and scene-view cameras go without
    // it.
    const bool msaaOn = Config.msaaMode != MSAAMode::Off && camera.AllowMSAA() &&
                        camera.GetCameraType() != engine::CameraType::SceneView;
    // These two follow the picture through the effect chain: the target to read next, and the name
    // under which to release it.
    RenderTargetIdentifier currentTarget(FRAME_BUFFER_TEX);
    int currentName = FRAME_BUFFER_TEX;
    const bool intermediate = postEffectsOn || msaaOn;
    if (intermediate) {
        const int width = camera.PixelWidth();
        const int height = camera.PixelHeight();
        // When effects read depth, the colour target gets 0 depth bits because a separate depth
        // texture is bound beside it; otherwise it carries its own 24 bits.
        RenderTextureDescriptor color(width, height, RenderTextureFormat::Default, depthOn ? 0 : 24);
        color.msaaSamples = 1;
        RenderTextureDescriptor depth(width, height, RenderTextureFormat::Depth, 32);
        if (msaaOn) {
            render.SetAntiAliasing(static_cast<int>(Config.msaaMode));
            // A backend without multisampling reads back 0: one sample then.
            const int samples = std::max(1, render.AntiAliasing());
            color.msaaSamples = samples;
            if (depthOn) {
                // Colour and depth targets bound together need equal sample counts. bindMS lets
                // the later depth copy read the separate samples.
                depth.msaaSamples = samples;
                depth.bindMS = true;
            }
        }
        Buffer.GetTemporaryRT(FRAME_BUFFER_TEX, color);
        if (depthOn) {
            // With multisampling the scene's depth goes to the MSAA texture and is copied to
            // CAMERA_DEPTH_TEX after drawing; without it, CAMERA_DEPTH_TEX is drawn into directly.
            const int depthName = msaaOn ? CAMERA_DEPTH_TEX_MSAA : CAMERA_DEPTH_TEX;
            Buffer.GetTemporaryRT(depthName, depth);
            Buffer.SetRenderTarget(FRAME_BUFFER_TEX, depthName, RenderBufferLoadAction::DontCare,
                                   RenderBufferStoreAction::Store);
        } else {
            Buffer.SetRenderTarget(FRAME_BUFFER_TEX, RenderBufferLoadAction::DontCare,
                                   RenderBufferStoreAction::Store);
        }
    }

    // Setup also executes the buffer, so any intermediate target recorded above is bound before
    // the clear and before the first draw.
    Setup();
    UpdateShaderSettings(settings, kovraRenderCamera);

    // The sample markers are recorded in Buffer, but the draws go to the context. Executing the
    // buffer after each marker keeps the draws between their begin and end; the outline and
    // transparent groups below do the same.
    Buffer.BeginSample("DrawOpaque");
    ExecuteBuffer();
    DrawOpaqueGeometry(_cullingResults);
    Buffer.EndSample("DrawOpaque");
    ExecuteBuffer();
    if (Config.drawOutline) {
        Buffer.BeginSample("Outline");
        ExecuteBuffer();
        DrawOutline(_cullingResults);
        Buffer.EndSample("Outline");
        ExecuteBuffer();
    }
    // Transparent geometry comes last so that it blends over the finished opaque picture and its
    // outlines.
    Buffer.BeginSample("DrawTransparent");
    ExecuteBuffer();
    DrawTransparentGeometry(_cullingResults);
    Buffer.EndSample("DrawTransparent");
    ExecuteBuffer();
    DrawGizmos();

    if (postEffectsOn) {
        // Effects read single-sample depth, so the multisampled depth is copied into
        // CAMERA_DEPTH_TEX before the first of them runs.
        if (depthOn && msaaOn) {
            Buffer.GetTemporaryRT(CAMERA_DEPTH_TEX,
                                  RenderTextureDescriptor(camera.PixelWidth(), camera.PixelHeight(),
                                                          RenderTextureFormat::Depth, 24));
            Buffer.SetGlobalTexture(CAMERA_DEPTH_TEX_MSAA, CAMERA_DEPTH_TEX_MSAA);
            PostProcessBase::CopyMSAADepth(Buffer, CAMERA_DEPTH_TEX, render.AntiAliasing());
            Buffer.SetGlobalTexture(CAMERA_DEPTH_TEX, CAMERA_DEPTH_TEX);
        }
        // The tests match those of the first loop, so the effects that run are the ones the
        // targets were allocated for. postEffectsOn also guarantees that settings is not null
        // here.
        for (AssetReference<PostProcessBase>& reference : settings->postProcessing) {
            PostProcessBase* effect = EffectOf(reference, settingsName);
            if (!effect || !effect->Enabled() || !effect->Supported(camera)) continue;
            Buffer.BeginSample(effect->AssetName());
            auto [target, name] = effect->Process(Buffer, camera, currentTarget);
            // Released after Process, whose commands still read the old target. With two effects A
            // and B, A reads the frame buffer and returns its own target, the frame buffer is
            // released, B reads A's target, and DrawFinal copies B's.
            Buffer.ReleaseTemporaryRT(currentName);
            currentTarget = target;
            currentName = name;
            Buffer.EndSample(effect->AssetName());
            ExecuteBuffer();
        }
    }

    // This also runs for multisampling without effects, where currentTarget is still the frame
    // buffer and the final draw copies it to the camera's target.
    if (intermediate) {
        Buffer.BeginSample("FinalPostFX");
        PostProcessBase::DrawFinal(Buffer, currentTarget);
        // A name released before holds nothing any more.
        Buffer.ReleaseTemporaryRT(currentName);
        Buffer.ReleaseTemporaryRT(FRAME_BUFFER_TEX);
        if (depthOn) {
            if (msaaOn) Buffer.ReleaseTemporaryRT(CAMERA_DEPTH_TEX_MSAA);
            Buffer.ReleaseTemporaryRT(CAMERA_DEPTH_TEX);
        }
        Buffer.EndSample("FinalPostFX");
    }
    Submit();
}

// Both keywords are written even when off, so lights enabled for an earlier camera do not carry
// over. Null settings count as both off.
void NormalCameraRenderer::SetupLights(RenderSettings* settings,
                                       const engine::CullingResults& cullingResults) {
    const ShaderConstants& sc = ShaderConstants::Get();
    const bool pointLights = settings && settings->pointLights;
    const bool spotLights = settings && settings->spotLights;
    Buffer.SetKeyword(sc.PixelLights, pointLights);
    Buffer.SetKeyword(sc.SpotLights, spotLights);
    if (pointLights || spotLights) Lightning::SetupLights(spotLights, pointLights, cullingResults, Buffer);
    ExecuteBuffer();
}

// With null settings nothing is written and these globals keep their earlier values. Without a
// KovraRenderCamera only the view-projection matrices and the aspect data are left out.
void NormalCameraRenderer::UpdateShaderSettings(RenderSettings* settings,
                                                KovraRenderCamera* kovraRenderCamera) {
    if (!settings) return;
    const ShaderConstants& sc = ShaderConstants::Get();
    if (kovraRenderCamera) {
        // This advances the camera's stored view-projection, so it must come before the current
        // and previous matrices are read.
        kovraRenderCamera->UpdateProjectionMatrix();
        Buffer.SetGlobalMatrix(sc.ViewProjMatrix, kovraRenderCamera->CurrentProjMatrix);
        Buffer.SetGlobalMatrix(sc.PrevViewProjMatrix, kovraRenderCamera->PrevProjMatrix);
        Buffer.SetGlobalVector(sc.CameraAspect, kovraRenderCamera->AspectData());
    }
    const engine::Camera& camera = *Camera.Get();
    const auto width = static_cast<float>(camera.PixelWidth());
    const auto height = static_cast<float>(camera.PixelHeight());
    // The last two components are the size of one pixel: 1920 by 1080 gives about 0.00052 and
    // 0.00093. Neither side may be zero.
    Buffer.SetGlobalVector(sc.ScreenSize, {width, height, 1.0f / width, 1.0f / height});
    Buffer.SetGlobalFloat(sc.GameTime, static_cast<float>(Config.Services().loop->Time().timeSinceLevelLoad));
    Buffer.SetGlobalColor(sc.ShadowColor, settings->shadowColor);
    Buffer.SetGlobalFloat(sc.ShadowBias, settings->shadowBias);
    Buffer.SetGlobalFloat(sc.ShadowCorrection, settings->shadowCorrection);
    Buffer.SetGlobalColor(sc.AmbientLightColor, settings->ambientLightColor * settings->ambientLightPower);
    ExecuteBuffer();
}

// The configuration is copied at each draw, so a changed option takes effect without rebuilding
// the renderer. The material is assigned even when null, which clears any earlier override in the
// kept settings.
void NormalCameraRenderer::Draw(const engine::CullingResults& results, DrawingSettings& drawing,
                                const FilteringSettings& filtering,
                                const engine::MaterialPtr& overrideMaterial) {
    drawing.enableDynamicBatching = Config.useDynamicBatching;
    drawing.enableInstancing = Config.useGPUInstancing;
    drawing.overrideMaterial = overrideMaterial;
    Context->DrawRenderers(results, drawing, filtering);
}

void NormalCameraRenderer::DrawOpaqueGeometry(const engine::CullingResults& cullingResults) {
    for (DrawingSettings& drawing : _opaque) Draw(cullingResults, drawing, _opaqueFilter, nullptr);
}

void NormalCameraRenderer::DrawOutline(const engine::CullingResults& cullingResults) {
    // Only the plain outlines take the asset's material; animated ones keep their own pass.
    Draw(cullingResults, _outline[0], _opaqueFilter, Config.opaqueOutlineMaterial);
    Draw(cullingResults, _outline[1], _opaqueFilter, nullptr);
}

void NormalCameraRenderer::DrawTransparentGeometry(const engine::CullingResults& cullingResults) {
    for (DrawingSettings& drawing : _transparent) Draw(cullingResults, drawing, _transparentFilter, nullptr);
}

}  // namespace game
