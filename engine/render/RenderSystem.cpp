/*
 * Keeps the enabled cameras, lights and renderers and draws a frame from them. A frame loop hook
 * calls Render, which sorts the cameras, passes them with a context to the current pipeline, then
 * drops unsubmitted work and takes back the temporary targets. Cull and Run are private and open
 * to friends such as the context: Cull fills the visible lists, and Run updates globals and
 * temporaries before the backend executes a command. The lists hold plain pointers, so a component
 * must be removed before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultRenderPipeline.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/SplineContainer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The constructor saves the former value in _previous and the destructor restores it, so systems
// nest like a stack.
RenderSystem* g_render = nullptr;

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// Bit n stands for layer n: mask 5 (binary 101) passes layers 0 and 2. The layer must lie in 0 to
// 31, the valid shifts of a 32-bit value.
bool InLayerMask(std::uint32_t mask, int layer) {
    return ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

// Plane normals point inwards. `reach` is the box's half size projected on the normal, so a box is
// rejected only when it lies wholly behind one plane. With normal (1, 0, 0), w = 5 and extents.x =
// 2, a centre at x = -6 gives -6 + 5 + 2 = 1 and stays; x = -8 gives -1 and is culled.
bool BoxInside(const ScriptableCullingParameters& p, const Bounds& box) {
    for (const Vector4& plane : p.planes) {
        const Vector3 n(plane);
        const float reach = glm::dot(box.extents, glm::abs(n));
        if (glm::dot(n, box.center) + plane.w + reach < 0) return false;
    }
    return true;
}

// The radius is added unscaled, so the planes need normals of unit length here; BoxInside works
// with any length.
bool SphereInside(const ScriptableCullingParameters& p, const Vector3& center, float radius) {
    for (const Vector4& plane : p.planes) {
        if (glm::dot(Vector3(plane), center) + plane.w + radius < 0) return false;
    }
    return true;
}

}  // namespace

void RegisterRenderComponents() {
    RegisterComponent<Camera>();
    RegisterComponent<Light>();
    RegisterComponent<MeshFilter>();
    RegisterComponent<MeshRenderer>();
    RegisterComponent<SkinnedMeshRenderer>();
    RegisterComponent<SpriteRenderer>();
    RegisterComponent<TextRenderer>();
    RegisterComponent<SplineContainer>();
}

RenderSystem::RenderSystem(FrameLoop& loop, ScreenSizeSource screenSize,
                           std::unique_ptr<IRenderBackend> backend)
    : _loop(loop), _screenSize(std::move(screenSize)), _backend(std::move(backend)) {
    if (!_backend) _backend = std::make_unique<NullRenderBackend>();
    // Taken after the default backend is in place, so that one is found too.
    _null = dynamic_cast<NullRenderBackend*>(_backend.get());
    _backend->Attach(*this);
    RegisterRenderComponents();
    _hook = _loop.AddHook(FrameStage::Render, HookOrder::SceneRender, [this] { Render(); });
    _previous = g_render;
    g_render = this;
}

RenderSystem::~RenderSystem() {
    _context.reset();
    // The hook's lambda captures `this` and must not outlive the system.
    _loop.RemoveHook(_hook);
    if (g_render == this) g_render = _previous;
}

RenderSystem& RenderSystem::Current() {
    ENGINE_ASSERT(g_render != nullptr, "no render system exists");
    return *g_render;
}

RenderSystem* RenderSystem::TryCurrent() {
    return g_render;
}

Vector2Int RenderSystem::ScreenSize() const {
    return _screenSize ? _screenSize() : Vector2Int(1080, 1920);
}

// Only marks the pipeline as stale. A pipeline that sets a new asset while rendering is therefore
// not destroyed by this call; CurrentPipeline makes the exchange.
void RenderSystem::SetRenderPipelineAsset(std::shared_ptr<engine::RenderPipelineAsset> asset) {
    _pipelineAsset = std::move(asset);
    _pipelineStale = true;
}

RenderPipeline& RenderSystem::CurrentPipeline() {
    if (_pipelineStale || !_pipeline) {
        // The old pipeline is gone before the new one is made. If CreatePipeline throws, the stale
        // flag stays set and the next call tries again.
        _pipeline.reset();
        _pipeline = _pipelineAsset ? _pipelineAsset->CreatePipeline() : nullptr;
        if (!_pipeline) _pipeline = std::make_unique<DefaultRenderPipeline>();
        _pipelineStale = false;
    }
    return *_pipeline;
}

// The last value that fits wins: 6 gives 4, 1 gives 0, and 8 gives 4 where the backend supports at
// most 4.
void RenderSystem::SetAntiAliasing(int samples) {
    const int most = std::max(1, _backend->MaxSamples());
    int value = 0;
    for (int allowed : {2, 4, 8}) {
        if (samples >= allowed && allowed <= most) value = allowed;
    }
    _antiAliasing = value;
}

Camera* RenderSystem::MainCamera() const {
    // The search goes in the order of enabling, not of depth, so the camera enabled first wins
    // when several carry the tag.
    for (Camera* camera : _cameras) {
        if (camera->GetObject().CompareTag(Camera::MainCameraTag)) return camera;
    }
    return nullptr;
}

std::vector<Camera*> RenderSystem::Cameras() const {
    return _cameras;
}

std::size_t RenderSystem::LightCount() const {
    return _lights.size();
}

void RenderSystem::Add(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) != _cameras.end()) return;
    camera._enableOrder = ++_enableCounter;
    _cameras.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera) {
    RemoveFrom(_cameras, &camera);
}

void RenderSystem::Add(Light& light) {
    if (std::find(_lights.begin(), _lights.end(), &light) == _lights.end()) _lights.push_back(&light);
}

void RenderSystem::Remove(Light& light) {
    RemoveFrom(_lights, &light);
}

void RenderSystem::Add(Renderer& renderer) {
    // _systemIndex is both the slot in _renderers and the mark of membership: negative means not
    // listed. It spares Add and Remove a search.
    if (renderer._systemIndex >= 0) return;
    renderer._systemIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    const int index = renderer._systemIndex;
    if (index < 0 || index >= static_cast<int>(_renderers.size()) ||
        _renderers[static_cast<std::size_t>(index)] != &renderer)
        return;
    // Leaving a hole keeps the other renderers' indexes valid and makes removal constant in time.
    _renderers[static_cast<std::size_t>(index)] = nullptr;
    renderer._systemIndex = -1;
    ++_rendererHoles;
}

// Closes the holes in order: [A, null, C] becomes [A, C], and C's index goes from 2 to 1. `kept`
// never overtakes the read position, so no unread entry is overwritten.
void RenderSystem::CompactRenderers() {
    if (_rendererHoles == 0) return;
    std::size_t kept = 0;
    for (Renderer* renderer : _renderers) {
        if (!renderer) continue;
        renderer->_systemIndex = static_cast<int>(kept);
        _renderers[kept++] = renderer;
    }
    _renderers.resize(kept);
    _rendererHoles = 0;
}

void RenderSystem::Cull(const ScriptableCullingParameters& parameters, CullingResults& results) {
    // Must come first, as the loop below dereferences every entry without a null test.
    CompactRenderers();
    results.visibleRenderers.clear();
    results.visibleBounds.clear();
    results.visibleLights.clear();
    results.cameraPosition = parameters.position;
    for (Renderer* renderer : _renderers) {
        if (!InLayerMask(parameters.cullingMask, renderer->GetObject().Layer())) continue;
        const Bounds bounds = renderer->GetBounds();
        if (!BoxInside(parameters, bounds)) continue;
        // _frames rises only at the end of Render, so the frame being drawn is one more: 1 during
        // the first.
        renderer->_visibleFrame = _frames + 1;
        results.visibleRenderers.emplace_back(renderer);
        // Pushed in step with visibleRenderers, so the same index in both lists means the same
        // renderer.
        results.visibleBounds.push_back(bounds);
    }
    for (Light* light : _lights) {
        if (!InLayerMask(parameters.cullingMask, light->GetObject().Layer())) continue;
        const Transform& t = light->GetTransform();
        // Directional lights skip the plane test. The others, spot lights included, are tested as
        // a sphere of their range, whatever their cone.
        if (light->Type() != LightType::Directional &&
            !SphereInside(parameters, t.Position(), light->Range()))
            continue;
        VisibleLight visible;
        visible.lightType = light->Type();
        visible.finalColor = light->FinalColor();
        // The light's placement without scale: its columns are its axes, the fourth its position.
        Matrix4x4 placement = glm::mat4_cast(t.Rotation());
        placement[3] = Vector4(t.Position(), 1.0f);
        visible.localToWorldMatrix = placement;
        visible.range = light->Range();
        visible.spotAngle = light->SpotAngle();
        visible.light = Ref<Light>(light);
        results.visibleLights.push_back(std::move(visible));
    }
}

void RenderSystem::Run(const RenderCommand& command) {
    using namespace render_commands;
    if (auto* global = std::get_if<SetGlobal>(&command)) {
        _globals.values.Set(global->nameId, global->value);
    } else if (auto* keyword = std::get_if<SetKeyword>(&command)) {
        if (keyword->enabled) {
            _globals.keywords.insert(keyword->keywordId);
        } else {
            _globals.keywords.erase(keyword->keywordId);
        }
    } else if (auto* get = std::get_if<GetTemporaryRT>(&command)) {
        RenderTextureDescriptor descriptor = get->descriptor;
        if (descriptor.width < 1) descriptor.width = 1;
        if (descriptor.height < 1) descriptor.height = 1;
        // A name holds one temporary at most. The former one is freed before the search, so a
        // repeated request with an equal descriptor can get the same texture back.
        ReleaseTemporary(get->nameId);
        // Only the descriptor has to match; name and filter are set anew below.
        auto match = std::find_if(_freeTemporaries.begin(), _freeTemporaries.end(),
                                  [&](const auto& t) { return t->Descriptor() == descriptor; });
        std::shared_ptr<RenderTexture> target;
        if (match != _freeTemporaries.end()) {
            target = std::move(*match);
            _freeTemporaries.erase(match);
        } else {
            target = std::make_shared<RenderTexture>(ShaderNames::PropertyName(get->nameId), descriptor);
            target->Create();
        }
        // Into the name's own storage: a warm frame allocates nothing.
        target->AssignName(ShaderNames::PropertyName(get->nameId));
        target->SetFilterMode(get->filter);
        _temporaries.emplace_back(get->nameId, std::move(target));
    } else if (auto* release = std::get_if<ReleaseTemporaryRT>(&command)) {
        ReleaseTemporary(release->nameId);
    }
    // Comes last, so the backend executes with the change already applied: a new temporary can be
    // found by its name, a released one no longer.
    _backend->Execute(command);
}

const RenderTexture* RenderSystem::TemporaryTarget(int nameId) const {
    for (const auto& [id, target] : _temporaries) {
        if (id == nameId) return target.get();
    }
    return nullptr;
}

void RenderSystem::ReleaseTemporary(int nameId) {
    for (auto it = _temporaries.begin(); it != _temporaries.end(); ++it) {
        if (it->first != nameId) continue;
        _freeTemporaries.push_back(std::move(it->second));
        _temporaries.erase(it);
        return;
    }
}

void RenderSystem::ReleaseTemporaries() {
    // The textures are kept rather than destroyed, so later requests with an equal descriptor can
    // reuse them.
    for (auto& [id, target] : _temporaries) _freeTemporaries.push_back(std::move(target));
    _temporaries.clear();
}

void RenderSystem::Render() {
    if (_suspended) return;
    _backend->BeginFrame(ScreenSize());
    // The pipeline gets a copy, so enabling or disabling a camera while it renders does not alter
    // the list it walks.
    _frameCameras.assign(_cameras.begin(), _cameras.end());
    // Stable and in place (std::stable_sort takes a buffer every frame); there are few cameras.
    for (std::size_t i = 1; i < _frameCameras.size(); ++i) {
        // The strict comparison keeps equal depths in the order of enabling: depths 1, 0, 0 become
        // 0, 0, 1 with the two zeros in their former order.
        for (std::size_t j = i; j > 0 && _frameCameras[j]->Depth() < _frameCameras[j - 1]->Depth(); --j)
            std::swap(_frameCameras[j], _frameCameras[j - 1]);
    }
    if (!_context) _context = std::make_unique<ScriptableRenderContext>(*this);
    try {
        CurrentPipeline().Render(*_context, _frameCameras);
    } catch (const std::exception& e) {
        // A failing pipeline loses this frame's picture, not the game.
        Log::Error(std::string("The render pipeline failed: ") + e.what());
    }
    // What the pipeline did not submit is dropped.
    _context->DropPending();
    ReleaseTemporaries();
    // A frame whose pipeline failed with a caught exception counts too; a suspended one does not.
    ++_frames;
    _backend->EndFrame();
}

}  // namespace engine
