/*
 * Builds the scene that the render benchmarks draw, and two worlds to draw it in. Battle fills a
 * given scene system with a light camera, a game camera, cubes and lamps, and installs the game's
 * pipeline in the given render system. RecordingWorld only supplies the parts and a material, so
 * its user makes the Battle afterwards; LlvmpipeWorld starts a whole engine and makes the Battle
 * itself. Both worlds keep console logging off while they live and switch it on at the end, and
 * both depend on member order, since later members use earlier ones.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/support/TempFolder.h"

namespace kovra_bench {

// Nothing to load: cameras carry their settings.
class NoResources final : public game::IResourceProvider {
public:
    // Every name is reported as absent and every load ends at once with an empty handle, so the
    // pipeline can be bound to a provider that has no content behind it.
    bool Exist(std::string_view) override { return false; }
    bool CanLoadSynchronously(std::string_view) override { return false; }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    game::AssetHandle LoadAsset(std::string_view, const game::TypeDescriptor*) override { return {}; }
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string, const game::TypeDescriptor*,
                                                   engine::CancellationToken) override {
        co_return game::AssetHandle();
    }
};

// A battle's worth of drawing through the game's pipeline: a game camera looking down at 500 mesh
// renderers (lit, outlined, casting shadows) with 8 point and 4 spot lights and a light camera.
struct Battle {
    game::KovraRenderCamera* camera = nullptr;
    // The same object that the camera is given, kept here so that a benchmark can add post effects
    // once the scene is built.
    std::shared_ptr<game::RenderSettings> settings;

    static constexpr int kRenderers = 500;

    Battle(engine::RenderSystem& render, engine::Screen& screen, engine::SceneSystem& scenes,
           engine::FrameLoop& loop, const engine::MaterialPtr& material) {
        game::FeatureTypes types;
        game::KovraRenderInstaller::RegisterKovraRenderTypes(types);
        // A static outlives the world, so it is set for each Battle; otherwise a value left by an
        // earlier benchmark in the process would carry over.
        game::KovraRenderPipeline::_defaultResolution = {0, 0};
        config = std::make_shared<game::KovraRenderPipelineConfig>();
        // The config receives the address of this Battle's own `resources` member, so a Battle
        // must stay where it was built for as long as the config is used.
        config->Bind({&render, &screen, &scenes, &loop, &resources});
        render.SetRenderPipelineAsset(config);

        engine::SceneObject& sun = scenes.ActiveScene().CreateObject("Sun");
        // From a height of 20 with a pitch of 50 degrees, the view axis meets the ground after
        // about 26 units, well before the far plane at 80.
        sun.GetTransform().SetPosition({10, 20, -10});
        sun.GetTransform().SetEulerAngles({50, -40, 0});
        auto& sunCamera = sun.AddComponent<engine::Camera>();
        sunCamera.SetOrthographic(true);
        sunCamera.SetOrthographicSize(25);
        sunCamera.SetFarClipPlane(80);
        auto& light = sun.AddComponent<game::KovraRenderLightCamera>();

        engine::SceneObject& eye = scenes.ActiveScene().CreateObject("Eye");
        // At a height of 18 and a pitch of 40 degrees the view axis meets the ground about 21.5
        // units ahead, near z = -0.5, which is inside the grid of cubes.
        eye.GetTransform().SetPosition({0, 18, -22});
        eye.GetTransform().SetEulerAngles({40, 0, 0});
        eye.AddComponent<engine::Camera>().SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera = &eye.AddComponent<game::KovraRenderCamera>();
        camera->lightCamera = &light;
        settings = std::make_shared<game::RenderSettings>();
        settings->ambientLightColor = {0.5f, 0.5f, 0.6f, 1};
        settings->ambientLightPower = 0.4f;
        settings->globalLightColor = {1, 1, 0.9f, 1};
        settings->globalLightPower = 0.8f;
        camera->settings.SetObject(settings);

        for (int i = 0; i < kRenderers; ++i) {
            engine::SceneObject& object = scenes.ActiveScene().CreateObject("Enemy");
            // The remainder gives 25 columns and the integer division 20 rows, 1.5 apart: cube 0
            // stands at x -18, z -10 and cube 499 at x 18, z 18.5.
            object.GetTransform().SetPosition(
                {float(i % 25) * 1.5f - 18.0f, 0.5f, float(i / 25) * 1.5f - 10.0f});
            object.AddComponent<engine::MeshFilter>().SetSharedMesh(render.Assets().LoadMesh("Cube"));
            object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        }
        for (int i = 0; i < 12; ++i) {
            engine::SceneObject& lamp = scenes.ActiveScene().CreateObject("Lamp");
            lamp.GetTransform().SetPosition({float(i) * 3 - 16, 2, float(i % 3) * 5 - 5});
            lamp.GetTransform().SetEulerAngles({90, 0, 0});
            auto& lampLight = lamp.AddComponent<engine::Light>();
            // Lamps 0 to 7 are points and 8 to 11 spots; the pitch of 90 degrees matters to the
            // spots, which it turns to the ground.
            lampLight.SetType(i < 8 ? engine::LightType::Point : engine::LightType::Spot);
            lampLight.SetRange(6);
            // Over the twelve lamps red climbs from 0.3 to 0.85 and blue falls from 1 to 0.45, so
            // every channel stays between 0 and 1.
            lampLight.SetColor({0.3f + 0.05f * float(i), 0.6f, 1 - 0.05f * float(i), 1});
        }
    }

    NoResources resources;
    std::shared_ptr<game::KovraRenderPipelineConfig> config;
};

// The recording backend's world: a frame loop, scenes, a 1080 x 2400 screen and the null renderer.
struct RecordingWorld {
    // The size callback captures `this` and reads the screen whenever it is called, so the world
    // must not be copied or moved after construction.
    RecordingWorld()
        : loop(engine_bench::FixedFrameLoopOptions()),
          scenes(loop),
          screen(1080, 2400, 400),
          render(loop, [this] { return engine::Vector2Int(screen.Width(), screen.Height()); }) {
        engine::Log::SetConsoleEnabled(false);
        // One pass for each tag, so that a single material can take part in the opaque, outline
        // and depth draws.
        std::vector<engine::ShaderPass> passes{{"Main", engine::ShaderTagId("KovraOpaque")},
                                               {"Outline", engine::ShaderTagId("KovraOutline")},
                                               {"Depth", engine::ShaderTagId("KovraDepth")}};
        auto shader = std::make_shared<engine::Shader>("Bench/Lit", std::move(passes));
        render.Assets().AddShader(shader);
        material = std::make_shared<engine::Material>(shader, "Enemy");
    }
    ~RecordingWorld() { engine::Log::SetConsoleEnabled(true); }

    engine::FrameLoop loop;
    engine::SceneSystem scenes;
    engine::Screen screen;
    engine::RenderSystem render;
    engine::MaterialPtr material;
};

// An engine that draws offscreen by OpenGL on llvmpipe at 1080 x 2400, with the shipped content and
// the battle's scene drawn with its stone material.
struct LlvmpipeWorld {
    LlvmpipeWorld() : engine(Options(data)) {
        battle = std::make_unique<Battle>(engine.Render(), engine.GetPlatform().GetScreen(), engine.Scenes(),
                                          engine.Loop(), engine.Render().Assets().LoadMaterial("BootStone"));
    }
    ~LlvmpipeWorld() { engine::Log::SetConsoleEnabled(true); }

    // Called from the initialiser of `engine`, so the environment and the log switch are in place
    // before the engine starts.
    static engine::EngineOptions Options(const testing_support::TempFolder& folder) {
        // Mesa reads these when it chooses its driver, so they must precede the GL context. The
        // last argument replaces values already present, and the settings stay for the rest of the
        // process.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("GALLIUM_DRIVER", "llvmpipe", 1);
        engine::EngineOptions options;
        options.drawOffscreen = true;
        options.screenWidth = 1080;
        options.screenHeight = 2400;
        options.dataFolder = folder.Path();
        options.contentFolder = testing_support::SourceRoot() / "content";
        engine::Log::SetConsoleEnabled(false);
        return options;
    }

    // Declared before the engine because Options reads its path; for the same reason the folder is
    // removed only after the engine is gone.
    testing_support::TempFolder data;
    engine::Engine engine;
    // Declared last and so destroyed first, while the engine whose systems it was built on still
    // exists.
    std::unique_ptr<Battle> battle;
};

}  // namespace kovra_bench
