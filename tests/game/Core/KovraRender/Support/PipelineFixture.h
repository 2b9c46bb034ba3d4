/*
 * Gives pipeline tests a headless engine, shaders, named assets and scene helpers, and lets them
 * read what a frame drew. The constructor registers the render types and the test shaders. A test
 * then calls Pipeline() to create and activate the config, which is bound to the AssetTable,
 * builds its objects and draws with Frame(). Results come back as text lines, searched with
 * IndexOf and Starting, or as typed commands through Commands(). Much of the fixture reaches the
 * engine through Current() accessors and so depends on its own world being alive.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Core/KovraRender/Support/SceneHelpers.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {

// Data assets by name for the pipeline's lookups ("DefaultKovraRenderSettings" and the like).
class AssetTable : public IResourceProvider {
public:
    // The handle is tagged with the descriptor of the static type T, not of the object's dynamic
    // type. Adding under a name already in use replaces the earlier asset.
    template <class T>
    void Add(const std::string& name, std::shared_ptr<T> asset) {
        _assets[name] = AssetHandle::Of(std::move(asset), TypeRegistry::Find<T>());
    }
    void Remove(const std::string& name) { _assets.erase(name); }
    // The map is keyed by std::string with the default comparison, which cannot look up a
    // string_view directly, hence the temporary string.
    bool Exist(std::string_view name) override { return _assets.contains(std::string(name)); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    // The assets are already in memory, so there is nothing to wait for, even for a name that is
    // not in the table.
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    // The requested type is ignored: the handle keeps the type given in Add. A missing name throws
    // instead of returning an empty handle.
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor*) override {
        auto it = _assets.find(std::string(name));
        if (it == _assets.end()) throw engine::KeyNotFoundException("No asset " + std::string(name));
        return it->second;
    }
    // The name is taken by value, so the coroutine frame owns it and it stays valid if the
    // caller's string goes away.
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                             engine::CancellationToken) override {
        co_return LoadAsset(name, requested);
    }

private:
    std::map<std::string, AssetHandle> _assets;
};

// A headless engine (null backend, 1080 x 1920) drawing through the game's pipeline, with shaders
// whose passes answer to the pipeline's tags and helpers that build cameras, lights and objects.
class PipelineFixture : public testing::Test {
protected:
    // The world member is already constructed when this body runs, which is why the render system
    // can be used here.
    PipelineFixture() {
        engine::Log::SetConsoleEnabled(false);
        FeatureTypes types;
        KovraRenderInstaller::RegisterKovraRenderTypes(types);
        // Each test starts as the first pipeline of the process.
        KovraRenderPipeline::_defaultResolution = {0, 0};
        // This shader and the next one offer an opaque, an outline and a depth pass each, for
        // plain and for animated drawing. Test/Glass has a transparent pass only, and so nothing
        // to draw in the outline and depth passes.
        AddShader("Test/Lit", engine::Shader::kQueueGeometry, {"KovraOpaque", "KovraOutline", "KovraDepth"});
        AddShader("Test/Anim", engine::Shader::kQueueGeometry,
                  {"KovraAnimInstancing", "KovraOutlineAnim", "KovraDepthAnim"});
        AddShader("Test/Glass", engine::Shader::kQueueTransparent, {"KovraTransparent"});
        AddShader("Test/Unlit", engine::Shader::kQueueGeometry, {""});
        AddShader("Test/Override", engine::Shader::kQueueGeometry, {""});
    }
    ~PipelineFixture() override { engine::Log::SetConsoleEnabled(true); }

    engine::RenderSystem& Render() { return engine::RenderSystem::Current(); }
    // Dereferences without a check, which holds because the headless world draws through the null
    // backend.
    engine::NullRenderBackend& Backend() { return *Render().NullBackend(); }
    engine::Screen& Screen() { return engine::Platform::Current().GetScreen(); }

    void AddShader(const std::string& name, int queue, const std::vector<std::string>& tags) {
        std::vector<engine::ShaderPass> passes;
        // Each tag becomes one pass, in the order given. "KovraDepth" serves as both pass name and
        // tag, while "" gives a pass named "Unlit" with a default tag id.
        for (const std::string& tag : tags)
            passes.push_back({tag.empty() ? "Unlit" : tag,
                              tag.empty() ? engine::ShaderTagId() : engine::ShaderTagId(tag)});
        Render().Assets().AddShader(std::make_shared<engine::Shader>(name, std::move(passes), queue));
    }
    // Also registers the material with the render assets under its name. The shader has to be
    // added before this call, since it is looked up by name here.
    engine::MaterialPtr Material(const std::string& name, const std::string& shader) {
        auto material = std::make_shared<engine::Material>(Render().Assets().FindShader(shader), name);
        Render().Assets().AddMaterial(material);
        return material;
    }

    // A bound pipeline asset, made the render system's (call before the first frame).
    KovraRenderPipelineConfig& Pipeline() {
        // The config is created once and then returned again, so a test can write
        // Pipeline().useSRPBatcher = false and pass the same object to a pipeline later.
        if (!_config) {
            _config = std::make_shared<KovraRenderPipelineConfig>();
            _config->Bind({&Render(), &Screen(), &engine::SceneSystem::Current(), &world.Loop(), &assets});
            Render().SetRenderPipelineAsset(_config);
        }
        return *_config;
    }

    engine::SceneObject& Object(const std::string& name, const engine::Vector3& position,
                                const engine::Vector3& euler = engine::Vector3(0.0f)) {
        return scene::Object(name, position, euler);
    }
    KovraRenderCamera& GameCamera(const std::string& name, const engine::Vector3& position,
                                  std::shared_ptr<RenderSettings> settings,
                                  KovraRenderLightCamera* light = nullptr) {
        return scene::GameCamera(name, position, std::move(settings), light);
    }
    KovraRenderLightCamera& LightCamera(const std::string& name = "Light Camera") {
        // Looks straight down from y = 20. With the helper's clip planes at 1 and 40 it sees from
        // y = 19 down to y = -20, and 10 units to either side of its centre vertically in its
        // view.
        return scene::LightCamera(name, {0, 20, 0}, {90, 0, 0}, 10);
    }
    engine::MeshRenderer& Cube(const std::string& name, const engine::Vector3& position,
                               engine::MaterialPtr material) {
        return scene::MeshObject(name, "Cube", position, std::move(material));
    }
    engine::Light& Lamp(const std::string& name, engine::LightType type, const engine::Vector3& position,
                        const engine::Color& color = engine::Color::White(), float range = 10,
                        const engine::Vector3& euler = engine::Vector3(0.0f)) {
        return scene::Lamp(name, type, position, color, range, euler);
    }

    // Returns a copy, so the lines of one frame can still be compared after the next one is drawn.
    std::vector<std::string> Frame() {
        world.Frames(1);
        return Backend().Lines();
    }
    // The commands of type T of the last frame.
    template <class T>
    std::vector<T> Commands() const {
        std::vector<T> found;
        // Goes through Current() because this method is const and Render() and Backend() are not.
        for (const auto& command : engine::RenderSystem::Current().NullBackend()->Commands()) {
            // A command is a variant; get_if gives null for one that holds another type, and it is
            // skipped.
            if (auto* c = std::get_if<T>(&command)) found.push_back(*c);
        }
        return found;
    }

    // Comes before the assets and the config, so it is constructed first and destroyed last.
    testing_support::HeadlessWorld world;
    AssetTable assets;
    std::shared_ptr<KovraRenderPipelineConfig> _config;
};

// The position of the first line equal to `line`, or -1.
inline int IndexOf(const std::vector<std::string>& lines, std::string_view line, int from = 0) {
    // `from` must not be negative, as it is cast to an unsigned index. A start at or past the end
    // simply gives -1.
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<std::size_t>(i)] == line) return i;
    }
    return -1;
}

// The lines that start with `prefix`, in order.
inline std::vector<std::string> Starting(const std::vector<std::string>& lines, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        // A prefix can match more than one name: "SetupCamera Sun" also takes "SetupCamera
        // Sunset". An empty prefix takes all lines.
        if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
}

}  // namespace game::test
