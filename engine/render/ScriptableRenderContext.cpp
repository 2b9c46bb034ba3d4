#include "engine/render/ScriptableRenderContext.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

void ScriptableRenderContext::SetupCameraProperties(Camera& camera, bool) {
    _cameraPosition = camera.GetTransform().Position();
    _queue.push_back(render_commands::SetupCamera{Ref<Camera>(camera), camera.WorldToCameraMatrix(),
                                                  camera.ProjectionMatrix(), camera.PixelWidth(),
                                                  camera.PixelHeight()});
}

CullingResults ScriptableRenderContext::Cull(const ScriptableCullingParameters& parameters) {
    return _system.Cull(parameters);
}

void ScriptableRenderContext::DrawRenderers(const CullingResults& results, const DrawingSettings& drawing,
                                            const FilteringSettings& filtering) {
    struct Item {
        Renderer* renderer;
        Material* material;
        int submesh;
        int queue;
        float distance;
        std::size_t order;
    };
    std::vector<Item> items;
    std::size_t order = 0;
    for (const Ref<Renderer>& ref : results.visibleRenderers) {
        Renderer* renderer = ref.Get();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const int layer = renderer->GetObject().Layer();
        if (((filtering.layerMask >> static_cast<unsigned>(layer)) & 1u) == 0) continue;
        if ((renderer->RenderingLayerMask() & filtering.renderingLayerMask) == 0) continue;
        const float distance = glm::length(renderer->GetBounds().center - results.cameraPosition);
        const auto& materials = renderer->SharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i) {
            Material* material = materials[i].get();
            if (!material) continue;
            const int queue = material->RenderQueue();
            if (!filtering.renderQueueRange.Contains(queue)) continue;
            items.push_back({renderer, material, static_cast<int>(i), queue, distance, order++});
        }
    }
    if (drawing.sorting != SortingCriteria::None) {
        const bool backToFront = drawing.sorting == SortingCriteria::CommonTransparent;
        std::stable_sort(items.begin(), items.end(), [backToFront](const Item& a, const Item& b) {
            if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
                return a.renderer->SortingOrder() < b.renderer->SortingOrder();
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.distance != b.distance) return backToFront ? a.distance > b.distance : a.distance < b.distance;
            return a.order < b.order;
        });
    }
    for (const Item& item : items) {
        const ShaderPtr& shader = item.material->GetShader();
        if (!shader) continue;
        const auto& own = item.renderer->SharedMaterials()[static_cast<std::size_t>(item.submesh)];
        for (const ShaderTagId& tag : drawing.shaderPassNames) {
            const int pass = shader->FindPassByTag(tag);
            if (pass < 0) continue;
            render_commands::DrawRenderer draw;
            draw.renderer = Ref<Renderer>(item.renderer);
            draw.material = drawing.overrideMaterial ? drawing.overrideMaterial : own;
            draw.pass = drawing.overrideMaterial ? drawing.overrideMaterialPassIndex : pass;
            draw.submesh = item.submesh;
            draw.tag = tag;
            draw.queue = item.queue;
            draw.dynamicBatching = drawing.enableDynamicBatching;
            draw.instancing = drawing.enableInstancing;
            _queue.push_back(std::move(draw));
        }
    }
}

void ScriptableRenderContext::DrawSkybox(Camera& camera) {
    _queue.push_back(render_commands::DrawSkybox{Ref<Camera>(camera)});
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    _queue.insert(_queue.end(), buffer.Commands().begin(), buffer.Commands().end());
}

void ScriptableRenderContext::Submit() {
    // Moved out first: a command may not queue more, but the queue must be empty afterwards anyway.
    std::vector<RenderCommand> queue = std::move(_queue);
    _queue.clear();
    for (const RenderCommand& command : queue) _system.Run(command);
}

void DefaultRenderPipeline::Render(ScriptableRenderContext& context, std::vector<Camera*>& cameras) {
    static const std::vector<ShaderTagId> tags{ShaderTagId("SRPDefaultUnlit"), ShaderTagId("Always"),
                                               ShaderTagId("ForwardBase")};
    for (Camera* camera : cameras) {
        ScriptableCullingParameters parameters;
        if (!camera->TryGetCullingParameters(parameters)) continue;
        context.SetupCameraProperties(*camera);
        CommandBuffer clear("Clear");
        const CameraClearFlags flags = camera->ClearFlags();
        if (flags != CameraClearFlags::Nothing) {
            clear.ClearRenderTarget(true, flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox,
                                    camera->BackgroundColor());
            context.ExecuteCommandBuffer(clear);
        }
        if (flags == CameraClearFlags::Skybox) context.DrawSkybox(*camera);
        const CullingResults results = context.Cull(parameters);
        DrawingSettings opaque;
        opaque.shaderPassNames = tags;
        opaque.sorting = SortingCriteria::CommonOpaque;
        context.DrawRenderers(results, opaque, FilteringSettings(RenderQueueRange::Opaque()));
        DrawingSettings transparent = opaque;
        transparent.sorting = SortingCriteria::CommonTransparent;
        context.DrawRenderers(results, transparent, FilteringSettings(RenderQueueRange::Transparent()));
        context.Submit();
    }
}

}  // namespace engine
