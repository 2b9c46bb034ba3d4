#pragma once

#include "engine/math/Math.h"
#include "engine/render/RenderCommand.h"

namespace engine {

// Where rendering commands end up: the null backend records them; a GPU backend draws them.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // A frame starts, drawing into a screen of that many pixels.
    virtual void BeginFrame(Vector2Int screenSize) = 0;
    // One submitted command, after the render system has applied what it changes (globals,
    // keywords, temporary targets).
    virtual void Execute(const RenderCommand& command) = 0;
    virtual void EndFrame() = 0;
    // The most samples a multisampled target may have (1, 2, 4 or 8).
    virtual int MaxSamples() const = 0;
};

}  // namespace engine
