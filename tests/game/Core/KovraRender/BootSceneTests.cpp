/*
 * Starts the game's root with the null render backend and checks the "Boot" scene by the text
 * lines that the backend records for a frame. The two scene tests load the scene, run two frames,
 * read the lines once and then look for draws in them by name and by position. The last test draws
 * nothing: it resolves the resource provider from the root and loads render settings and their
 * effects through it. All three end by requiring that the root logged no errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/KovraRender/Runtime/Components/Utils/EmissionPingPong.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"

using game::test::IndexOf;
using game::test::Starting;

TEST(BootSceneTests, TheRootDrawsTheBootSceneThroughTheShippedPipeline) {
    root_test_support::MetaRootContext context;
    engine::RenderSystem& render = engine::RenderSystem::Current();
    // The cast gives null both when no pipeline asset is set and when the asset is of another
    // type, so the assertion below covers the two cases before config is used.
    auto* config = dynamic_cast<game::KovraRenderPipelineConfig*>(render.RenderPipelineAsset().get());
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->IsBound());
    ASSERT_NE(config->opaqueOutlineMaterial, nullptr);
    ASSERT_NE(config->opaqueDepthMaterial, nullptr);

    engine::SceneSystem::Current().LoadScene("Boot");
    context.World().Frames(2);
    // Two frames ran, yet the list below names the main camera once, so the lines cover just the
    // latest frame.
    const auto lines = render.NullBackend()->Lines();
    // The minimap camera draws first into its texture, then the main camera; each after its light pass.
    EXPECT_EQ(
        Starting(lines, "SetupCamera"),
        (std::vector<std::string>{"SetupCamera Light Camera", "SetupCamera Minimap Camera into BootMinimap",
                                  "SetupCamera Light Camera", "SetupCamera Main Camera"}));
    EXPECT_NE(IndexOf(lines, "SetGlobal _lightsCount = 8"), -1) << "nine point lights, eight drawn";
    EXPECT_NE(IndexOf(lines, "SetGlobal _lightsCountSpots = 4"), -1);
    // A draw line reads object, shader tag, material, pass. Here the first KovraOutline is the tag
    // and the second is the material. Object names may hold spaces, as "Glass Gem" does.
    EXPECT_NE(IndexOf(lines, "DrawRenderer Chair KovraOutline KovraOutline pass 0"), -1);
    EXPECT_NE(IndexOf(lines, "DrawRenderer Glass Gem KovraTransparent BootGlass pass 0"), -1);
    EXPECT_NE(IndexOf(lines, "DrawRenderer Star SRPDefaultUnlit Sprites-Default pass 0"), -1);
    // The pass number is the index within the material's own shader, so reordering that shader's
    // passes changes this line.
    EXPECT_NE(IndexOf(lines, "DrawRenderer Crate KovraDepthAnim BootCrate pass 2"), -1);

    engine::SceneObject* label =
        engine::SceneSystem::Current().ActiveScene().FindByPath("Canvas/Notice/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "No game scene exists yet");
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST(BootSceneTests, TheBootSceneRunsItsPostEffectsBatchesItsSceneryAndPulsesItsGlows) {
    root_test_support::MetaRootContext context;
    engine::RenderSystem& render = engine::RenderSystem::Current();
    engine::SceneSystem::Current().LoadScene("Boot");
    context.World().Frames(2);
    const auto lines = render.NullBackend()->Lines();
    // The count is taken after two frames, so it also shows that the batch is built once and not
    // again per frame.
    EXPECT_EQ(context.CountInfo("RealStatic batching now batch 2 objects"), 1)
        << "the two boulders; pillars are small";

    // The main camera's chain: bloom, vignette, colour correction, then the copy to the screen.
    const int camera = IndexOf(lines, "SetupCamera Main Camera");
    // The index is the starting point of the searches below. Without it they could match draws of
    // the minimap camera, which come earlier in the list.
    ASSERT_NE(camera, -1);
    const int bloom =
        IndexOf(lines, "DrawProcedural Hidden/KovraRender/PostProcess/Bloom pass 3 vertices 3", camera);
    const int vignette =
        IndexOf(lines, "DrawProcedural Hidden/KovraRender/PostProcess/Vignette pass 0 vertices 3", camera);
    const int grading = IndexOf(
        lines, "DrawProcedural Hidden/KovraRender/PostProcess/ColorCorrection pass 0 vertices 3", camera);
    // Only bloom needs its own check for -1. A missing later step gives -1, which is less than the
    // index before it, so its comparison fails: with bloom at 40 and no vignette, 40 < -1 is
    // false.
    ASSERT_NE(bloom, -1);
    EXPECT_LT(bloom, vignette);
    EXPECT_LT(vignette, grading);
    EXPECT_LT(grading, IndexOf(lines, "SetRenderTarget camera target", camera));

    std::vector<std::string> boulders;
    for (const std::string& line : lines) {
        // Only the opaque draws are held to the batch rule; lines of a boulder under other tags
        // are passed over.
        if (line.starts_with("DrawRenderer Boulder") && line.find("KovraOpaque") != std::string::npos)
            boulders.push_back(line);
    }
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(boulders.empty());
    for (const std::string& line : boulders) EXPECT_NE(line.find(" batch "), std::string::npos) << line;

    engine::Scene& scene = engine::SceneSystem::Current().ActiveScene();
    for (const char* path : {"Glow/Glow Crystal 1", "Glow/Glow Crystal 2"}) {
        engine::SceneObject* orb = scene.FindByPath(path);
        ASSERT_NE(orb, nullptr) << path;
        auto* renderer = orb->GetComponent<engine::MeshRenderer>();
        auto* glow = orb->GetComponent<game::EmissionPingPong>();
        ASSERT_NE(glow, nullptr) << path;
        // The pulse moves with time, so the test accepts any value in the range. The default of -1
        // stands for a value that was never written, and falls below a range that starts at zero
        // or above.
        const float power = renderer->PropertyBlock().GetFloat(game::EmissionPingPong::EmissionPower, -1);
        EXPECT_GE(power, glow->minEmission) << path;
        EXPECT_LE(power, glow->maxEmission) << path;
        // The block overrides the value per renderer, while the shared material must still declare
        // the property.
        EXPECT_TRUE(renderer->SharedMaterial()->HasProperty("_EmissionPower")) << path;
        EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Kovra/Emissive") << path;
    }
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST(BootSceneTests, TheShippedEffectAssetsAllLoadIntoTheTestSettings) {
    root_test_support::MetaRootContext context;
    auto& resources = context.Root().Resolve<game::ByResourcesResourceProvider>();
    auto settings = resources.Load<game::RenderSettings>("AllPostEffectsRenderSettings");
    ASSERT_NE(settings, nullptr);
    std::vector<std::string> types;
    for (auto& entry : settings->postProcessing) {
        std::shared_ptr<game::PostProcessBase> effect = entry.Load(resources);
        ASSERT_NE(effect, nullptr) << entry.ObjectName();
        types.push_back(effect->Type().FullName());
        EXPECT_TRUE(effect->Enabled()) << entry.ObjectName();
    }
    // std::unique drops only neighbouring duplicates, so the names must be sorted first. It
    // returns end() when nothing was dropped, which means no effect type occurs twice.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(std::unique(types.begin(), types.end()), types.end()) << "one asset per effect";
    EXPECT_EQ(types.size(), 8u);
    auto boot = resources.Load<game::RenderSettings>("BootRenderSettings");
    ASSERT_NE(boot, nullptr);
    std::vector<std::string> chain;
    // The names are kept in list order, since the order is the chain: the same bloom, vignette,
    // colour correction that the draw lines show.
    for (auto& entry : boot->postProcessing) chain.push_back(entry.ObjectName());
    EXPECT_EQ(chain, (std::vector<std::string>{"BloomPostProcess", "VignettePostProcess",
                                               "ColorCorrectionPostProcess"}));
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}
