#pragma once

#include "engine/math/Math.h"
#include "engine/render/RenderCommand.h"

namespace engine {

class Mesh;
class RenderSystem;
struct Bitmap;

// Where rendering commands end up: the null backend records them; a GPU backend draws them.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // The render system it serves (its shader globals and temporary targets), once, when that exists.
    virtual void Attach(RenderSystem&) {}
    // A frame starts, drawing into a screen of that many pixels.
    virtual void BeginFrame(Vector2Int screenSize) = 0;
    // One submitted command, after the render system has applied what it changes (globals,
    // keywords, temporary targets).
    virtual void Execute(const RenderCommand& command) = 0;
    virtual void EndFrame() = 0;
    // The most samples a multisampled target may have (1, 2, 4 or 8).
    virtual int MaxSamples() const = 0;
    // A mesh's data, handed over before Mesh::UploadMeshData may free it.
    virtual void UploadMesh(const Mesh&) {}
    // The last frame drawn (the screen with the UI over it); false when the backend keeps no picture.
    virtual bool ReadFrame(Bitmap&) { return false; }
};

}  // namespace engine
