/*
 * Renders real scenes through the game's pipeline in a GpuWorld and returns the picture. The
 * constructor binds a pipeline config to the world's engine, makes it the active pipeline asset
 * and fills one RenderSettings object. A test places objects with Ground(), Sun() and Eye(), which
 * hands the shared settings to its camera, and then calls Draw().
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Core/KovraRender/Support/SceneHelpers.h"
#include "tests/support/GpuWorld.h"

namespace game::test {

// Scenes of the game's pipeline drawn by OpenGL on llvmpipe and compared with their references.
class KovraRenderImageTests : public testing::Test {
protected:
    explicit KovraRenderImageTests(int width = 128, int height = 128) : world(width, height) {
        // Only the presence of SHOW_LOG counts, so setting it to an empty value also turns the
        // console on.
        engine::Log::SetConsoleEnabled(std::getenv("SHOW_LOG") != nullptr);
        FeatureTypes types;
        KovraRenderInstaller::RegisterKovraRenderTypes(types);
        // Must come before the first pipeline is made, which would otherwise scale this world's
        // screen from a size left by an earlier test.
        KovraRenderPipeline::_defaultResolution = {0, 0};
        config = std::make_shared<KovraRenderPipelineConfig>();
        config->msaaMode = MSAAMode::Off;
        config->Bind({&Render(), &world.Engine().GetPlatform().GetScreen(), &engine::SceneSystem::Current(),
                      &world.Engine().Loop(), &assets});
        // PipelineFixture leaves these two materials unset.
        config->opaqueOutlineMaterial = Render().Assets().LoadMaterial("KovraOutline");
        config->opaqueDepthMaterial = Render().Assets().LoadMaterial("KovraDepth");
        Render().SetRenderPipelineAsset(config);
        settings = std::make_shared<RenderSettings>();
        settings->ambientLightColor = {0.6f, 0.65f, 0.8f, 1};
        settings->ambientLightPower = 0.3f;
        settings->globalLightColor = {1, 0.95f, 0.85f, 1};
        settings->globalLightPower = 0.8f;
        settings->shadowColor = {0.1f, 0.1f, 0.3f, 0.8f};
        settings->shadowBias = 0.003f;
        settings->shadowCorrection = 0.004f;
    }
    // Console output is a process-wide switch, so it is turned back on for the tests that follow.
    ~KovraRenderImageTests() override { engine::Log::SetConsoleEnabled(true); }

    engine::RenderSystem& Render() { return world.Engine().Render(); }

    // Makes a new material on each call, so a change to one object's material does not reach
    // another's.
    engine::MaterialPtr Lit(const engine::Color& color, const std::string& shader = "Kovra/Lit") {
        auto material = std::make_shared<engine::Material>(Render().Assets().FindShader(shader), "Test");
        material->SetMainColor(color);
        return material;
    }
    engine::MeshRenderer& Ground(const engine::Color& color = engine::Color(0.8f, 0.8f, 0.8f, 1)) {
        return game::test::scene::MeshObject("Ground", "Plane", {0, 0, 0}, Lit(color));
    }
    // A camera above and behind the origin looking down at it.
    KovraRenderCamera& Eye(KovraRenderLightCamera* light = nullptr) {
        // From 3 units up, a pitch of 32 degrees meets the ground 3 / tan(32) = 4.8 units ahead,
        // at about z = 0.8, just beyond the origin.
        return game::test::scene::GameCamera("Eye", {0, 3, -4}, settings, light, {32, 0, 0});
    }
    KovraRenderLightCamera& Sun() {
        return game::test::scene::LightCamera("Sun", {6, 7, -2}, {40, -70, 0}, 5);
    }

    // Draws a few frames: the shadow matrix of the first one is made before the light camera is square.
    engine::Bitmap Draw() {
        world.Frames(3);
        return world.Picture();
    }

    // Declared first, so it is built before the members below and destroyed after them.
    testing_support::GpuWorld world;
    AssetTable assets;
    std::shared_ptr<KovraRenderPipelineConfig> config;
    std::shared_ptr<RenderSettings> settings;
};

}  // namespace game::test
