#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderPipeline.h"

namespace engine {

class CommandBuffer;

// The pipeline used when no asset is set: per camera, clear by its flags, the opaque queues front to
// back, then the transparent ones back to front, with the passes tagged "SRPDefaultUnlit" (or
// untagged), "Always" and "ForwardBase".
class DefaultRenderPipeline final : public RenderPipeline {
public:
    DefaultRenderPipeline();
    ~DefaultRenderPipeline() override;
    void Render(ScriptableRenderContext& context, std::vector<Camera*>& cameras) override;

private:
    std::unique_ptr<CommandBuffer> _buffer;
};

}  // namespace engine
