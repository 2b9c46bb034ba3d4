/*
 * Runs the Boot scene under a root context and checks what the shipped pipeline sends to the null
 * render backend, which records its work as text lines. The pipeline asset is checked first, then
 * the scene is loaded and run, and last the recorded lines and the scene's label are examined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Text.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/KovraRender/Support/PipelineFixture.h"

using game::test::IndexOf;
using game::test::Starting;

TEST(BootSceneTests, TheRootDrawsTheBootSceneThroughTheShippedPipeline) {
    root_test_support::MetaRootContext context;
    engine::RenderSystem& render = engine::RenderSystem::Current();
    // The cast gives null both for an absent asset and for one of another type, and the assertion
    // then ends the test before config is dereferenced.
    auto* config = dynamic_cast<game::KovraRenderPipelineConfig*>(render.RenderPipelineAsset().get());
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->IsBound());
    ASSERT_NE(config->opaqueOutlineMaterial, nullptr);
    ASSERT_NE(config->opaqueDepthMaterial, nullptr);

    engine::SceneSystem::Current().LoadScene("Boot");
    // The camera setups are compared as a whole list, so an extra, missing or reordered setup
    // fails. The other lines are only searched for, with -1 meaning not found.
    context.World().Frames(2);
    const auto lines = render.NullBackend()->Lines();
    // The minimap camera draws first into its texture, then the main camera; each after its light pass.
    EXPECT_EQ(
        Starting(lines, "SetupCamera"),
        (std::vector<std::string>{"SetupCamera Light Camera", "SetupCamera Minimap Camera into BootMinimap",
                                  "SetupCamera Light Camera", "SetupCamera Main Camera"}));
    EXPECT_NE(IndexOf(lines, "SetGlobal _lightsCount = 8"), -1) << "nine point lights, eight drawn";
    EXPECT_NE(IndexOf(lines, "SetGlobal _lightsCountSpots = 4"), -1);
    EXPECT_NE(IndexOf(lines, "DrawRenderer Chair KovraOutline KovraOutline pass 0"), -1);
    EXPECT_NE(IndexOf(lines, "DrawRenderer Glass Gem KovraTransparent BootGlass pass 0"), -1);
    EXPECT_NE(IndexOf(lines, "DrawRenderer Star SRPDefaultUnlit Sprites-Default pass 0"), -1);
    EXPECT_NE(IndexOf(lines, "DrawRenderer Crate KovraDepthAnim BootCrate pass 2"), -1);

    engine::SceneObject* label =
        engine::SceneSystem::Current().ActiveScene().FindByPath("Canvas/Notice/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "No game scene exists yet");
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}
