#pragma once

#include <memory>
#include <vector>

namespace engine {

class Camera;
class ScriptableRenderContext;

// Draws a frame: the render system calls Render once per frame with the enabled cameras in depth
// order. What is drawn goes through the context (culling, draws, command buffers, Submit).
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;
    virtual void Render(ScriptableRenderContext& context, std::vector<Camera*>& cameras) = 0;
};

// Makes the pipeline the render system draws with (RenderSystem::SetRenderPipelineAsset); a new one
// is made when the asset changes.
class RenderPipelineAsset {
public:
    virtual ~RenderPipelineAsset() = default;
    virtual std::unique_ptr<RenderPipeline> CreatePipeline() = 0;
};

}  // namespace engine
