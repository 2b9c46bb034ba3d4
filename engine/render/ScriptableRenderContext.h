#pragma once

#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/render/CullingResults.h"
#include "engine/render/DrawingSettings.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/RenderCommandList.h"

namespace engine {

class Camera;
class Renderer;
class RenderSystem;

// What a render pipeline draws through in one frame. Culling runs at once; camera set-up, draws and
// executed command buffers are queued and run, in order, by Submit (what is not submitted when the
// frame's Render returns is dropped). Main thread.
class ScriptableRenderContext {
public:
    explicit ScriptableRenderContext(RenderSystem& system) : _system(system) {}
    ScriptableRenderContext(const ScriptableRenderContext&) = delete;
    ScriptableRenderContext& operator=(const ScriptableRenderContext&) = delete;

    // The camera's view and projection become those of the draws that follow.
    void SetupCameraProperties(Camera& camera, bool stereoSetup = false);
    // The enabled renderers and lights of running scenes that the parameters' view holds, whose
    // layers are in the mask.
    CullingResults Cull(const ScriptableCullingParameters& parameters);
    // The same into `results`, reusing its storage (a pipeline that keeps its results allocates
    // nothing for them once warm).
    void Cull(const ScriptableCullingParameters& parameters, CullingResults& results);
    // Queues one draw per selected object and matching pass tag (DrawingSettings.h).
    void DrawRenderers(const CullingResults& results, const DrawingSettings& drawing,
                       const FilteringSettings& filtering);
    void DrawSkybox(Camera& camera);
    // Queues a copy of the buffer's commands.
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    // Runs the queued commands: global values, keywords and temporary targets change as they come;
    // the backend gets each one.
    void Submit();

    // Queued and not yet submitted.
    const std::vector<RenderCommand>& Pending() const { return _queue.Items(); }
    void DropPending() { _queue.Clear(); }

private:
    struct DrawItem {
        Renderer* renderer;
        Material* material;
        int submesh;
        int queue;
        float distance;
        std::size_t order;
    };

    RenderSystem& _system;
    // Kept between frames so that a warm frame allocates nothing for them.
    RenderCommandList _queue;
    RenderCommandList _running;
    std::vector<DrawItem> _items;
    std::vector<const void*> _drawnBatches;
};

}  // namespace engine
