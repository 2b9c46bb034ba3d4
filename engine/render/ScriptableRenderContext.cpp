/*
 * Turns a pipeline's calls into a queue of render commands and runs them on Submit. Cull goes
 * straight to the render system, and its results feed DrawRenderers, which filters them into draw
 * items, sorts those and queues a command for each matching pass. Camera set-up, skybox and
 * command buffers join the same queue, so the order of calls is the order of execution. The
 * scratch lists are members, cleared and refilled by each use.
 */
#include "engine/render/ScriptableRenderContext.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Whether the material has a pass for one of the draw's tags: objects that draw nothing are left out
// before sorting.
bool AnswersToAny(const Material& material, const DrawingSettings& drawing) {
    const ShaderPtr& shader = material.GetShader();
    if (!shader) return false;
    for (const ShaderTagId& tag : drawing.shaderPassNames) {
        if (shader->FindPassByTag(tag) >= 0) return true;
    }
    return false;
}

}  // namespace

void ScriptableRenderContext::SetupCameraProperties(Camera& camera, bool) {
    // The matrices, pixel size and target are read from the camera during this call, not in
    // Submit, so the camera must be in place before it.
    _queue.Push(render_commands::SetupCamera{Ref<Camera>(camera), camera.WorldToCameraMatrix(),
                                             camera.ProjectionMatrix(), camera.PixelWidth(),
                                             camera.PixelHeight(), camera.TargetTexture()});
}

CullingResults ScriptableRenderContext::Cull(const ScriptableCullingParameters& parameters) {
    CullingResults results;
    _system.Cull(parameters, results);
    return results;
}

void ScriptableRenderContext::Cull(const ScriptableCullingParameters& parameters, CullingResults& results) {
    _system.Cull(parameters, results);
}

void ScriptableRenderContext::DrawRenderers(const CullingResults& results, const DrawingSettings& drawing,
                                            const FilteringSettings& filtering) {
    std::vector<DrawItem>& items = _items;
    items.clear();
    std::size_t order = 0;
    for (std::size_t visible = 0; visible < results.visibleRenderers.size(); ++visible) {
        Renderer* renderer = results.visibleRenderers[visible].Get();
        // Results can be kept after culling, so a renderer may have gone or been disabled since.
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const int layer = renderer->GetObject().Layer();
        // Bit n of the mask admits layer n: layer 3 passes a mask of 8, because 8 >> 3 leaves 1.
        if (((filtering.layerMask >> static_cast<unsigned>(layer)) & 1u) == 0) continue;
        if ((renderer->RenderingLayerMask() & filtering.renderingLayerMask) == 0) continue;
        const auto& materials = renderer->SharedMaterials();
        // Negative means not computed yet, as a length can't be negative. The distance is worked
        // out at most once per renderer, and only when one of its materials passes the filters.
        float distance = -1;
        for (std::size_t i = 0; i < materials.size(); ++i) {
            Material* material = materials[i].get();
            if (!material) continue;
            const int queue = material->RenderQueue();
            // The object's own material decides here, even when an override material will draw it.
            if (!filtering.renderQueueRange.Contains(queue) || !AnswersToAny(*material, drawing)) continue;
            if (distance < 0) {
                // visibleBounds runs parallel to visibleRenderers; a renderer without an entry
                // there has its box computed now.
                const Vector3 center = visible < results.visibleBounds.size()
                                           ? results.visibleBounds[visible].center
                                           : renderer->GetBounds().center;
                distance = glm::length(center - results.cameraPosition);
            }
            items.push_back({renderer, material, static_cast<int>(i), queue, distance, order++});
        }
    }
    if (drawing.sorting != SortingCriteria::None) {
        // Only CommonTransparent sorts far to near; other criteria sort near to far. With equal
        // sorting order and queue, distances 2 and 5 are drawn as 5, 2 for CommonTransparent and
        // as 2, 5 otherwise.
        const bool backToFront = drawing.sorting == SortingCriteria::CommonTransparent;
        // The culling order is the last key, so the order is total and std::sort keeps equal keys in
        // culling order without the buffer std::stable_sort takes.
        std::sort(items.begin(), items.end(), [backToFront](const DrawItem& a, const DrawItem& b) {
            // Sorting order outranks the render queue, which outranks distance.
            if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
                return a.renderer->SortingOrder() < b.renderer->SortingOrder();
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.distance != b.distance)
                return backToFront ? a.distance > b.distance : a.distance < b.distance;
            return a.order < b.order;
        });
    }
    // Cleared per call, so another DrawRenderers call can draw the same batch again.
    _drawnBatches.clear();
    for (const DrawItem& item : items) {
        const ShaderPtr& shader = item.material->GetShader();
        if (!shader) continue;
        // A static batch is drawn once, for the first of its members in view.
        const auto& batch = item.renderer->GetStaticBatch();
        if (batch) {
            if (std::find(_drawnBatches.begin(), _drawnBatches.end(), batch.get()) != _drawnBatches.end())
                continue;
            // Recorded before the pass loop, so the member that stands for the batch still gets a
            // draw for every matching tag.
            _drawnBatches.push_back(batch.get());
        }
        // The item has only a raw pointer; the shared pointer for the command comes from the
        // renderer's list.
        const auto& own = item.renderer->SharedMaterials()[static_cast<std::size_t>(item.submesh)];
        // Two tags that both find a pass queue two draws, in the order of shaderPassNames.
        for (const ShaderTagId& tag : drawing.shaderPassNames) {
            const int pass = shader->FindPassByTag(tag);
            if (pass < 0) continue;
            render_commands::DrawRenderer draw;
            draw.renderer = Ref<Renderer>(item.renderer);
            if (batch) draw.batchMesh = batch->mesh;
            draw.material = drawing.overrideMaterial ? drawing.overrideMaterial : own;
            // With an override, the pass found above only decides that a draw is queued; the index
            // comes from the settings.
            draw.pass = drawing.overrideMaterial ? drawing.overrideMaterialPassIndex : pass;
            draw.submesh = item.submesh;
            draw.tag = tag;
            draw.queue = item.queue;
            draw.dynamicBatching = drawing.enableDynamicBatching;
            draw.instancing = drawing.enableInstancing;
            _queue.Push(std::move(draw));
        }
    }
}

void ScriptableRenderContext::DrawSkybox(Camera& camera) {
    _queue.Push(render_commands::DrawSkybox{Ref<Camera>(camera)});
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    for (const RenderCommand& command : buffer.Commands()) _queue.Push(command);
}

void ScriptableRenderContext::Submit() {
    // Swapped out first, so that the queue is empty (and reusable) whatever a command does.
    _running.Swap(_queue);
    // Drops anything left in `_running` by a Submit that an exception cut short. Commands queued
    // while the loop runs land in `_queue` and wait for the next Submit.
    _queue.Clear();
    for (const RenderCommand& command : _running.Items()) _system.Run(command);
    _running.Clear();
}

}  // namespace engine
