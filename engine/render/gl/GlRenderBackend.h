#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/IRenderBackend.h"
#include "engine/ui/UiRenderBackend.h"

namespace engine {

struct GlBackendOptions {
    // The window's drawable size, to show the frame in; empty: the frame is drawn offscreen and only
    // read back.
    std::function<Vector2Int()> windowSize;
};

// Draws the render pipeline's commands and the UI with OpenGL 3.3 core (functions through libepoxy)
// into the frame: a target at the screen's resolution, cleared to black when a frame begins, shown
// scaled to the window by Present and read back by ReadFrame.
// - A camera's view draws into its target texture or the frame; every change of target sets the
//   viewport to the whole target. A target of a depth format set as the colour target is drawn into as
//   a depth attachment.
// - Shader values come from the renderer's property block, then the material (its own values, then its
//   shader's defaults), then the globals; a sampler with none reads the temporary target of its name.
//   A multisampled target is resolved before it is sampled, unless it is bound as multisampled.
// - A pass is drawn with the program of its source and the keywords of its that are on (cached per set);
//   one that cannot be built draws magenta (GlPrograms). Procedural draws use an empty vertex array; a
//   static batch is drawn as one mesh.
// - Textures are decoded on first use (stb_image); the global mipmap limit leaves out their largest
//   levels. A missing or broken one is reported once and a checker stands in.
// - The UI's coverage pages are single-channel textures sent again when their version changes; clipped
//   commands are drawn through the scissor; a raw image may show a render texture by name.
// Needs a current OpenGL context on the main thread for its whole life.
class GlRenderBackend final : public IRenderBackend, public IUiRenderBackend {
public:
    struct FrameStats {
        int drawCalls = 0;
        int programs = 0;  // program switches
    };

    // Throws InvalidOperationException giving the version found and the one needed when the context
    // is older than OpenGL 3.3.
    explicit GlRenderBackend(GlBackendOptions options = {});
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void Attach(RenderSystem& system) override;
    void BeginFrame(Vector2Int screenSize) override;
    void Execute(const RenderCommand& command) override;
    void EndFrame() override;
    int MaxSamples() const override;
    void UploadMesh(const Mesh& mesh) override;
    // The frame with every channel's alpha made opaque.
    bool ReadFrame(Bitmap& image) override;
    void Draw(const UiDrawList& drawList, UiTextures& textures) override;

    // Shows the frame in the window, scaled to its size; nothing when drawing offscreen.
    void Present();
    // Waits until everything asked for is drawn (for measuring).
    void Finish();
    // "llvmpipe (LLVM 15.0.6, 256 bits)" and the like.
    const std::string& RendererName() const;
    // What the frame drawn last took, the UI included.
    const FrameStats& LastFrame() const;
    // The GPU programs built so far: one per shader source and set of its keywords that are on.
    std::size_t ProgramCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
