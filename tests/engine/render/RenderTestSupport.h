/*
 * Gives render tests a fresh headless engine per test, with shortcuts to its render system, assets
 * and recorded commands. A test places cameras and objects, steps the world with Frames, then
 * reads Backend to see what was drawn. The shortcuts go through the engine's current instance, so
 * they are valid while the world member lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace render_tests {

// A headless engine (a 1080 x 1920 screen, the null backend) whose content is tests/data/render.
class RenderFixture : public testing::Test {
protected:
    // The console switch is a static setting shared by the whole process, so the destructor has to
    // turn it back on for later tests.
    RenderFixture() : world(Options()) { engine::Log::SetConsoleEnabled(false); }
    ~RenderFixture() override { engine::Log::SetConsoleEnabled(true); }

    // Static because it runs while the world member is still being constructed and can use no
    // fixture state.
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.contentFolder = testing_support::SourceRoot() / "tests/data/render";
        return options;
    }

    engine::RenderSystem& Render() { return engine::RenderSystem::Current(); }
    engine::RenderAssets& Assets() { return Render().Assets(); }
    // Dereferences the pointer directly, so it relies on the world running with the null backend.
    engine::NullRenderBackend& Backend() { return *Render().NullBackend(); }

    // A camera at `position` looking along +Z (turned by `euler` degrees), field of view 60.
    engine::Camera& MakeCamera(const engine::Vector3& position,
                               const engine::Vector3& euler = engine::Vector3(0.0f),
                               const std::string& name = "Camera") {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<engine::Camera>();
    }

    testing_support::HeadlessWorld world;
};

}  // namespace render_tests
