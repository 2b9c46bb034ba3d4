#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"

namespace game {

// The base of the camera renderers: the renderer's own command buffer, named after it, the pipeline
// asset, and the render context and camera of the current call (kept between frames).
template <class T>
class CameraRendererBase {
public:
    static constexpr std::string_view DefaultSettingsName = "DefaultKovraRenderSettings";

    explicit CameraRendererBase(KovraRenderPipelineConfig& config) : Config(config) {
        Buffer.SetName(std::string(T::TypeName));
    }
    virtual ~CameraRendererBase() = default;
    CameraRendererBase(const CameraRendererBase&) = delete;
    CameraRendererBase& operator=(const CameraRendererBase&) = delete;

    // The name of the renderer's class.
    virtual std::string GetBufferName() const { return std::string(T::TypeName); }

    // The context sets up the camera's properties; the buffer clears the current target by the camera's
    // clear flags (depth for skybox, solid colour and depth only; colour, to the background colour as it
    // is, for solid colour only); then it runs.
    virtual void Setup() {
        engine::Camera* camera = Camera.Get();
        if (!camera || !Context) return;
        Context->SetupCameraProperties(*camera, false);
        const engine::CameraClearFlags flags = camera->ClearFlags();
        const bool color = flags == engine::CameraClearFlags::SolidColor;
        Buffer.ClearRenderTarget(flags <= engine::CameraClearFlags::Depth, color,
                                 color ? camera->BackgroundColor() : engine::Color::Clear());
        ExecuteBuffer();
    }

    // The shipped "DefaultKovraRenderSettings", loaded the first time it is needed (tried again while
    // the content has none); nullptr without it.
    RenderSettings* DefaultSettings() {
        if (!_defaultSettings) {
            IResourceProvider& resources = *Config.Services().resources;
            if (resources.Exist(DefaultSettingsName)) {
                try {
                    _defaultSettings = resources.Load<RenderSettings>(DefaultSettingsName);
                } catch (const engine::Exception& e) {
                    ReportOnce(std::string(DefaultSettingsName),
                               std::string(DefaultSettingsName) + " cannot be read: " + e.what());
                }
            }
        }
        return _defaultSettings.get();
    }

    void SetCameraAndContext(engine::ScriptableRenderContext& context, engine::Camera* camera) {
        Context = &context;
        Camera = camera;
    }

    // The context runs the buffer's commands; the buffer is emptied.
    void ExecuteBuffer() {
        Context->ExecuteCommandBuffer(Buffer);
        Buffer.Clear();
    }
    void Submit() {
        ExecuteBuffer();
        Context->Submit();
    }
    void DrawGizmos() {}

    // The render settings a game camera names, or nullptr when it names none or names settings that do
    // not exist (reported once per name).
    RenderSettings* SettingsOf(KovraRenderCamera* camera) {
        if (!camera) return nullptr;
        if (camera->settings.Object()) return camera->settings.Object().get();
        if (camera->settings.ObjectName().empty()) return nullptr;
        if (_missingSettings.contains(camera->settings.ObjectName())) return nullptr;
        try {
            if (std::shared_ptr<RenderSettings> settings =
                    camera->settings.Load(*Config.Services().resources))
                return settings.get();
            ReportOnce(camera->settings.ObjectName(),
                       "The render settings " + camera->settings.ObjectName() + " are no RenderSettings");
        } catch (const engine::Exception& e) {
            ReportOnce(camera->settings.ObjectName(), "The render settings " + camera->settings.ObjectName() +
                                                          " cannot be loaded: " + e.what());
        }
        _missingSettings.insert(camera->settings.ObjectName());
        return nullptr;
    }

protected:
    void ReportOnce(const std::string& key, const std::string& message) {
        if (_reported.insert(key).second) engine::Log::Error(message);
    }

    std::shared_ptr<RenderSettings> _defaultSettings;
    engine::CommandBuffer Buffer;
    KovraRenderPipelineConfig& Config;
    engine::ScriptableRenderContext* Context = nullptr;
    engine::Ref<engine::Camera> Camera;

private:
    std::unordered_set<std::string> _reported;
    std::unordered_set<std::string> _missingSettings;
};

}  // namespace game
