/*
 * Draws small scenes through the render pipeline on a headless engine and checks what the null
 * backend recorded. Most drawing tests make the pipeline asset with Pipeline(), build objects with
 * the fixture's helpers, call Frame() and then compare the recorded lines, or the typed commands,
 * with the expected ones. Other tests construct KovraRenderPipeline objects directly, because the
 * behaviour they check belongs to construction and destruction. The static _defaultResolution
 * outlives a single pipeline, so the resolution test sets it by hand before it relies on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using game::test::IndexOf;
using game::test::PipelineFixture;
using game::test::Starting;

namespace {

// Keeps the recorded order, so one comparison with a literal vector checks both which cameras were
// set up and in what sequence.
std::vector<std::string> CameraSetups(const std::vector<std::string>& lines) {
    return Starting(lines, "SetupCamera");
}

}  // namespace

TEST_F(PipelineFixture, EveryGameCameraGetsItsLightPassFirstAndCamerasWithoutTheComponentAreNotDrawn) {
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    KovraRenderLightCamera& light = LightCamera("Sun");
    // The depths 0 and 1 fix the order in which the two cameras are expected below.
    GameCamera("First", {0, 2, -10}, settings, &light).Cam()->SetDepth(0);
    GameCamera("Second", {0, 2, -12}, settings, &light).Cam()->SetDepth(1);
    // A bare engine camera without a KovraRenderCamera. With depth 2 it would come last if it were
    // drawn.
    Object("Plain", {0, 0, -5}).AddComponent<engine::Camera>().SetDepth(2);
    Cube("Box", {0, 0, 0}, Material("Box", "Test/Lit"));

    const auto lines = Frame();
    // Both game cameras share the light camera: its shadow map is drawn twice.
    EXPECT_EQ(CameraSetups(lines), (std::vector<std::string>{"SetupCamera Sun", "SetupCamera First",
                                                             "SetupCamera Sun", "SetupCamera Second"}));
    // One depth draw of the box for each light pass: two game cameras sharing one light camera
    // give 2. The prefix match leaves the rest of the line open.
    EXPECT_EQ(Starting(lines, "DrawRenderer Box KovraDepth").size(), 2u);
    EXPECT_EQ(IndexOf(lines, "SetupCamera Plain"), -1);
}

TEST_F(PipelineFixture, SceneViewCamerasAreDrawnWithTheFirstGameCamerasLightCameraAndSettings) {
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    settings->ambientLightColor = {0.5f, 0.5f, 0.5f, 1};
    settings->ambientLightPower = 2;
    KovraRenderLightCamera& light = LightCamera("Sun");
    KovraRenderCamera& game = GameCamera("Game", {0, 2, -10}, settings, &light);
    // The disabled camera gets no setup line of its own, yet its component must still supply the
    // light camera and the settings for the scene view.
    game.Cam()->SetEnabled(false);
    engine::Camera& sceneView = Object("SceneView", {0, 2, -10}).AddComponent<engine::Camera>();
    sceneView.SetCameraType(engine::CameraType::SceneView);

    const auto lines = Frame();
    EXPECT_EQ(CameraSetups(lines), (std::vector<std::string>{"SetupCamera Sun", "SetupCamera SceneView"}));
    // The ambient colour arrives multiplied by its power: 0.5 x 2 = 1 in red, green and blue, and
    // 1 x 2 = 2 in the fourth component.
    EXPECT_NE(IndexOf(lines, "SetGlobal _ambientLightColor = (1, 1, 1, 2)"), -1);
    // The scene view advances the game camera's stored view-projection.
    EXPECT_NE(game.CurrentProjMatrix, engine::Matrix4x4(0.0f));
}

TEST_F(PipelineFixture, TheResolutionIsScaledFromTheFirstPipelinesScreenAndTruncated) {
    struct Case {
        ResolutionScale scale;
        engine::Vector2Int expected;
    };
    // From 1080 x 2400 the expected factors are 0.5, 0.75 and 1.
    const Case cases[] = {{ResolutionScale::Low, {540, 1200}},
                          {ResolutionScale::Medium, {810, 1800}},
                          {ResolutionScale::High, {1080, 2400}}};
    for (const Case& c : cases) {
        // A size that is already remembered makes the next pipeline count as a later one. Each
        // round then scales from 1080 x 2400, although the round before it has changed the screen.
        KovraRenderPipeline::_defaultResolution = {1080, 2400};
        Pipeline().resolutionScale = c.scale;
        // The constructor itself resizes the screen, so no frame is needed before the check.
        KovraRenderPipeline pipeline(Pipeline());
        EXPECT_EQ(engine::Vector2Int(Screen().Width(), Screen().Height()), c.expected)
            << static_cast<int>(c.scale);
    }
    // The first pipeline keeps the screen's size; a later one scales from it, not from the scaled screen.
    // Odd sizes truncate.
    KovraRenderPipeline::_defaultResolution = {0, 0};
    // 1081 x 2401 times 0.75 is 810.75 x 1800.75, which truncates to 810 x 1800.
    Screen().SetResolution(1081, 2401, true);
    Pipeline().resolutionScale = ResolutionScale::Medium;
    KovraRenderPipeline first(Pipeline());
    EXPECT_EQ(engine::Vector2Int(Screen().Width(), Screen().Height()), engine::Vector2Int(810, 1800));
    // Scaling from the already scaled screen would give 810 x 0.75 = 607 here, so an unchanged 810
    // shows that the remembered size was used.
    KovraRenderPipeline second(Pipeline());
    EXPECT_EQ(engine::Vector2Int(Screen().Width(), Screen().Height()), engine::Vector2Int(810, 1800));
    // The constructor gets this value without a call to Validate on the config, and has to throw
    // instead of falling back to a scale.
    Pipeline().resolutionScale = static_cast<ResolutionScale>(3);
    EXPECT_THROW(KovraRenderPipeline{Pipeline()}, engine::ArgumentOutOfRangeException);
}

TEST_F(PipelineFixture, ThePipelineAppliesTheBatchingSwitchAndTheMipmapLimitWhenMade) {
    // Both fields are set before the pipeline is constructed, since the constructor is what
    // applies them to the render system.
    Pipeline().useSRPBatcher = false;
    Pipeline().textureSizes = TextureSize::Low;
    KovraRenderPipeline pipeline(Pipeline());
    EXPECT_FALSE(Render().UseScriptableRenderPipelineBatching());
    EXPECT_EQ(Render().GlobalTextureMipmapLimit(), 2);
}

TEST_F(PipelineFixture, ThePostEffectsFindNoShaderOnceEveryPipelineThatGaveThemIsGone) {
    game::test::LogCapture log;
    // The empty tag gives the copy shader a single untagged pass.
    AddShader(std::string(PostProcessBase::CopyShaderName), engine::Shader::kQueueGeometry, {""});
    // Unique pointers let the test choose the order of destruction: the later pipeline goes first,
    // so the shader must survive as long as one pipeline is left.
    auto first = std::make_unique<KovraRenderPipeline>(Pipeline());
    auto second = std::make_unique<KovraRenderPipeline>(Pipeline());
    ASSERT_NE(PostProcessBase::GetMaterial()->GetShader(), nullptr);
    second.reset();
    EXPECT_NE(PostProcessBase::GetMaterial()->GetShader(), nullptr) << "the first pipeline still draws";
    first.reset();
    // The render system and its shaders may go next: nothing may read them any more.
    EXPECT_EQ(PostProcessBase::GetMaterial()->GetShader(), nullptr);
    // The capture has been open since the start of the test, so this is the total over all three
    // GetMaterial() lookups, including the two made while a pipeline still existed.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(PipelineFixture, TheCameraClearsByItsFlagsWithTheBackgroundColourUnchanged) {
    struct Case {
        engine::CameraClearFlags flags;
        bool depth;
        bool color;
    };
    // Only SolidColor is expected to clear colour; Skybox and Depth clear depth alone, and Nothing
    // clears neither.
    const Case cases[] = {{engine::CameraClearFlags::Skybox, true, false},
                          {engine::CameraClearFlags::SolidColor, true, true},
                          {engine::CameraClearFlags::Depth, true, false},
                          {engine::CameraClearFlags::Nothing, false, false}};
    Pipeline();
    // No light camera is passed, so the one clear found in each frame belongs to this camera.
    engine::Camera& camera = *GameCamera("Game", {0, 0, -10}, std::make_shared<RenderSettings>()).Cam();
    // Values a colour-space conversion would change.
    const engine::Color background{0.2f, 0.4f, 0.6f, 0.5f};
    camera.SetBackgroundColor(background);
    for (const Case& c : cases) {
        camera.SetClearFlags(c.flags);
        Frame();
        const auto clears = Commands<engine::render_commands::ClearRenderTarget>();
        // An assertion that stops the test, because clears[0] is read right after it.
        ASSERT_EQ(clears.size(), 1u);
        EXPECT_EQ(clears[0].clearDepth, c.depth) << static_cast<int>(c.flags);
        EXPECT_EQ(clears[0].clearColor, c.color) << static_cast<int>(c.flags);
        // When colour is not cleared, the command is expected to carry Color::Clear() and not the
        // camera's background.
        EXPECT_EQ(clears[0].color, c.color ? background : engine::Color::Clear())
            << static_cast<int>(c.flags);
    }
}

TEST_F(PipelineFixture, TheCameraComponentFindsItsCameraAgainOnceTheCachedOneIsDestroyed) {
    engine::SceneObject& object = Object("Eye", {0, 0, 0});
    auto& component = object.AddComponent<KovraRenderCamera>();
    // The component is added before any camera, so the lookup gives null. That null must not
    // stick, as the camera added next has to be found.
    EXPECT_EQ(component.Cam(), nullptr);
    engine::Camera& first = object.AddComponent<engine::Camera>();
    EXPECT_EQ(component.Cam(), &first);
    // The first camera is gone as soon as this returns, so a component that kept its cached
    // pointer would now hold a stale one.
    engine::DestroyImmediate(first);
    engine::Camera& second = object.AddComponent<engine::Camera>();
    EXPECT_EQ(component.Cam(), &second);
}

TEST_F(PipelineFixture, EnumerationsOutsideTheirMembersAreReportedWithTheAssetAndFieldAndReadAsDefaults) {
    // static_cast makes no check at run time, so this relies on the descriptor registered for the
    // config being a DefinitionType.
    const auto& type = static_cast<const DefinitionType&>(*TypeRegistry::Find<KovraRenderPipelineConfig>());
    const auto read =
        type.ReadDataAsset(R"({"msaaMode": 3, "shadowsMode": 7, "textureSizes": 1, "resolutionScale": -1})",
                           "Pipeline", "Pipeline.json");
    auto& config = dynamic_cast<KovraRenderPipelineConfig&>(*read);
    // Opened after the asset is read, so the errors counted below come from Validate.
    game::test::LogCapture log;
    config.Validate("KovraRenderPipelineConfig");
    // Of the four numbers only textureSizes 1 names a member and is kept. The values 3, 7 and -1
    // are replaced by Off, High and High, which makes the three errors.
    EXPECT_EQ(config.msaaMode, MSAAMode::Off);
    EXPECT_EQ(config.shadowsMode, ShadowsMode::High);
    EXPECT_EQ(config.textureSizes, TextureSize::Medium);
    EXPECT_EQ(config.resolutionScale, ResolutionScale::High);
    ASSERT_EQ(log.Count(engine::LogType::Error), 3);
    // Index 1 is the second entry, so the order of the reports matters here. The message starts
    // with the name given to Validate, not with the asset name used for reading.
    EXPECT_EQ(
        log.Entries()[1].message,
        "KovraRenderPipelineConfig: the field shadowsMode holds 7, which is no ShadowsMode; High is used");
}
