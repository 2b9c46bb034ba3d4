#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/math/Math.h"
#include "engine/render/CullingResults.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class NullRenderBackend;
class ScriptableRenderContext;

// The values and keywords every shader sees.
struct ShaderGlobals {
    ShaderProperties values;
    std::set<int> keywords;
};

// The engine system of rendering: it keeps the enabled cameras, renderers and lights, the shader
// globals, the graphics settings and the render assets, and at FrameStage::Render
// (HookOrder::SceneRender) draws the frame: the current pipeline (the asset's, else the default one)
// renders the enabled cameras in depth order through a render context into the backend (the null
// backend unless one is given). Registers the render components for documents. Main thread only.
class RenderSystem {
public:
    using ScreenSizeSource = std::function<Vector2Int()>;

    // `screenSize` tells the size of the screen in pixels (1080 x 1920 when empty).
    RenderSystem(FrameLoop& loop, ScreenSizeSource screenSize,
                 std::unique_ptr<IRenderBackend> backend = nullptr);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static RenderSystem& Current();
    static RenderSystem* TryCurrent();

    RenderAssets& Assets() { return _assets; }
    IRenderBackend& Backend() { return *_backend; }
    // The backend when it is a null one (headless, or given by a test), else nullptr.
    NullRenderBackend* NullBackend() { return _null; }
    ShaderGlobals& Globals() { return _globals; }
    Vector2Int ScreenSize() const;

    // --- Graphics settings.
    const std::shared_ptr<engine::RenderPipelineAsset>& RenderPipelineAsset() const { return _pipelineAsset; }
    // The pipeline is made anew from the asset (none: the default pipeline) before the next frame.
    void SetRenderPipelineAsset(std::shared_ptr<engine::RenderPipelineAsset> asset);
    RenderPipeline& CurrentPipeline();
    bool UseScriptableRenderPipelineBatching() const { return _srpBatching; }
    void SetUseScriptableRenderPipelineBatching(bool use) { _srpBatching = use; }
    int GlobalTextureMipmapLimit() const { return _mipmapLimit; }
    void SetGlobalTextureMipmapLimit(int limit) { _mipmapLimit = limit; }
    // Multisampling of the screen: 0 (off), 2, 4 or 8; other values go down to the nearest of those
    // and to what the backend supports.
    int AntiAliasing() const { return _antiAliasing; }
    void SetAntiAliasing(int samples);

    // --- What is enabled, in the order it was enabled.
    Camera* MainCamera() const;
    std::vector<Camera*> Cameras() const;
    std::size_t RendererCount() const { return _renderers.size() - _rendererHoles; }
    std::size_t LightCount() const;

    // Draws one frame (the frame hook calls it).
    void Render();
    // Frames drawn so far.
    std::int64_t RenderedFrames() const { return _frames; }
    // While suspended nothing is drawn: Render returns at once (a window whose display is gone).
    bool Suspended() const { return _suspended; }
    void SetSuspended(bool suspended) { _suspended = suspended; }

    // The temporary target of that name obtained this frame and not released, or nullptr.
    const RenderTexture* TemporaryTarget(int nameId) const;
    std::size_t TemporaryTargetCount() const { return _temporaries.size(); }

private:
    friend class Camera;
    friend class Renderer;
    friend class Light;
    friend class ScriptableRenderContext;

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    void CompactRenderers();

    void Cull(const ScriptableCullingParameters& parameters, CullingResults& results);
    // Applies what a submitted command changes, then hands it to the backend.
    void Run(const RenderCommand& command);
    void ReleaseTemporaries();
    // Moves the temporary held under `nameId` (if any) to the free ones.
    void ReleaseTemporary(int nameId);

    FrameLoop& _loop;
    FrameLoop::HookId _hook = 0;
    ScreenSizeSource _screenSize;
    std::unique_ptr<IRenderBackend> _backend;
    NullRenderBackend* _null = nullptr;
    RenderAssets _assets;
    ShaderGlobals _globals;
    std::shared_ptr<engine::RenderPipelineAsset> _pipelineAsset;
    std::unique_ptr<RenderPipeline> _pipeline;
    bool _pipelineStale = true;
    bool _srpBatching = true;
    bool _suspended = false;
    int _mipmapLimit = 0;
    int _antiAliasing = 0;
    std::int64_t _frames = 0;
    std::uint64_t _enableCounter = 0;

    std::vector<Camera*> _cameras;
    std::vector<Camera*> _frameCameras;  // this frame's, in depth order (kept to reuse its storage)
    std::unique_ptr<ScriptableRenderContext> _context;
    std::vector<Renderer*> _renderers;  // holes (nullptr) are compacted before culling
    std::size_t _rendererHoles = 0;
    std::vector<Light*> _lights;

    // Held temporaries by name; few at a time, kept in a vector that a warm frame does not grow.
    std::vector<std::pair<int, std::shared_ptr<RenderTexture>>> _temporaries;
    std::vector<std::shared_ptr<RenderTexture>> _freeTemporaries;
    RenderSystem* _previous = nullptr;
};

// Makes the render component types known to documents by name (called by the system).
void RegisterRenderComponents();

// Static access to the current render system's settings, for pipelines and game code.
class GraphicsSettings {
public:
    static std::shared_ptr<RenderPipelineAsset> GetRenderPipelineAsset() {
        return RenderSystem::Current().RenderPipelineAsset();
    }
    static void SetRenderPipelineAsset(std::shared_ptr<engine::RenderPipelineAsset> asset) {
        RenderSystem::Current().SetRenderPipelineAsset(std::move(asset));
    }
    static bool UseScriptableRenderPipelineBatching() {
        return RenderSystem::Current().UseScriptableRenderPipelineBatching();
    }
    static void SetUseScriptableRenderPipelineBatching(bool use) {
        RenderSystem::Current().SetUseScriptableRenderPipelineBatching(use);
    }
};

class QualitySettings {
public:
    static int AntiAliasing() { return RenderSystem::Current().AntiAliasing(); }
    static void SetAntiAliasing(int samples) { RenderSystem::Current().SetAntiAliasing(samples); }
    static int GlobalTextureMipmapLimit() { return RenderSystem::Current().GlobalTextureMipmapLimit(); }
    static void SetGlobalTextureMipmapLimit(int limit) {
        RenderSystem::Current().SetGlobalTextureMipmapLimit(limit);
    }
};

}  // namespace engine
