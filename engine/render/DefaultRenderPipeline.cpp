/*
 * Draws the cameras one after another in the order given, taking each from culling parameters
 * through clearing, culling and drawing to its own submit. One command buffer serves all of them
 * and holds nothing but the current camera's clear.
 */
#include "engine/render/DefaultRenderPipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/ScriptableRenderContext.h"

namespace engine {

DefaultRenderPipeline::DefaultRenderPipeline()
    : _buffer(std::make_unique<CommandBuffer>("DefaultRenderPipeline")) {}

// Defined here, where CommandBuffer is a complete type, as the unique_ptr needs to delete it.
DefaultRenderPipeline::~DefaultRenderPipeline() = default;

void DefaultRenderPipeline::Render(ScriptableRenderContext& context, std::vector<Camera*>& cameras) {
    static const std::vector<ShaderTagId> tags{ShaderTagId("SRPDefaultUnlit"), ShaderTagId("Always"),
                                               ShaderTagId("ForwardBase")};
    for (Camera* camera : cameras) {
        ScriptableCullingParameters parameters;
        if (!camera->TryGetCullingParameters(parameters)) continue;
        context.SetupCameraProperties(*camera);
        const CameraClearFlags flags = camera->ClearFlags();
        if (flags != CameraClearFlags::Nothing) {
            // Drops the previous camera's clear, which would otherwise run again.
            _buffer->Clear();
            // Depth is cleared for every flag reaching this point; CameraClearFlags::Depth keeps
            // the colour.
            _buffer->ClearRenderTarget(
                true, flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox,
                camera->BackgroundColor());
            context.ExecuteCommandBuffer(*_buffer);
        }
        if (flags == CameraClearFlags::Skybox) context.DrawSkybox(*camera);
        const CullingResults results = context.Cull(parameters);
        DrawingSettings opaque;
        opaque.shaderPassNames = tags;
        opaque.sorting = SortingCriteria::CommonOpaque;
        context.DrawRenderers(results, opaque, FilteringSettings(RenderQueueRange::Opaque()));
        // Copies the opaque settings to keep the same tags; only the order and queue range differ,
        // with 2500 still opaque and 2501 transparent.
        DrawingSettings transparent = opaque;
        transparent.sorting = SortingCriteria::CommonTransparent;
        context.DrawRenderers(results, transparent, FilteringSettings(RenderQueueRange::Transparent()));
        context.Submit();
    }
}

}  // namespace engine
