/*
 * Checks the shader globals that the pipeline sets per camera: light arrays, matrices, screen
 * values and the values from the render settings. A test runs Frame, then takes the recorded
 * SetGlobal commands and looks values up by name through the helpers below. Commands and lines
 * describe the latest frame, so they are fetched again after another Frame. The last two tests
 * cover cameras without usable settings and count the log messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ShaderNames.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using engine::render_commands::SetGlobal;
using game::test::IndexOf;
using game::test::PipelineFixture;
using game::test::Starting;

namespace {

// The last value set this frame of the global `name`.
const engine::ShaderValue* Global(const std::vector<SetGlobal>& globals, std::string_view name) {
    // Commands hold property ids, so the name is turned into one first. The result points into the
    // given list and must not outlive it; null means the global was not set.
    const int id = engine::ShaderNames::PropertyId(name);
    const engine::ShaderValue* value = nullptr;
    for (const SetGlobal& global : globals) {
        // No early exit: several cameras may set the same global in a frame, and the last one
        // counts.
        if (global.nameId == id) value = &global.value;
    }
    return value;
}

std::vector<engine::Vector4> Array(const std::vector<SetGlobal>& globals, std::string_view name) {
    // A global that was not set gives an empty list. Where that difference matters, the tests call
    // Global and compare with null.
    const engine::ShaderValue* value = Global(globals, name);
    return value ? std::get<std::vector<engine::Vector4>>(*value) : std::vector<engine::Vector4>{};
}

float Float(const std::vector<SetGlobal>& globals, std::string_view name) {
    // -1 stands for "not set", which keeps it apart from a light count of 0.
    const engine::ShaderValue* value = Global(globals, name);
    return value ? std::get<float>(*value) : -1.0f;
}

}  // namespace

TEST_F(PipelineFixture, LightsFillTheirArraysInCullingOrderUpToTheirCapsAndSendThemWhole) {
    Pipeline();
    GameCamera("Game", {0, 0, -10}, std::make_shared<RenderSettings>());
    // Point light i stands at x = i - 4 with red 0.1 * i, so position and colour tell which light
    // landed in which entry. Entry 7 has x = 3, and its range of 2 gives 1 / 4 = 0.25.
    for (int i = 0; i < 9; ++i)
        Lamp("Point " + std::to_string(i), engine::LightType::Point, {float(i) - 4, 0, 0},
             {0.1f * float(i), 0, 0, 1}, 2);
    engine::Light& spot = Lamp("Spot", engine::LightType::Spot, {0, 3, 0}, {0, 1, 0, 0.5f}, 0, {90, 0, 0});
    spot.SetSpotAngle(60);
    spot.SetInnerSpotAngle(30);
    spot.SetIntensity(2);
    // A directional light belongs to neither array, so the counts below stay at 8 and 1.
    Lamp("Sun", engine::LightType::Directional, {0, 10, 0});

    Frame();
    const auto globals = Commands<SetGlobal>();
    EXPECT_EQ(Float(globals, "_lightsCount"), 8.0f);
    EXPECT_EQ(Float(globals, "_lightsCountSpots"), 1.0f);
    const auto positions = Array(globals, "_lightPositionAndSizes");
    ASSERT_EQ(positions.size(), 8u);
    // The ninth point light in culling order is dropped; the size term is 1 / range².
    EXPECT_EQ(positions[7], engine::Vector4(3, 0, 0, 0.25f));
    EXPECT_EQ(Array(globals, "_lightColors")[2], engine::Vector4(0.2f, 0, 0, 1));

    // One spot is lit, yet all four entries are sent.
    ASSERT_EQ(Array(globals, "_lightPositionAndSizesSpots").size(), 4u);
    // Range 0: the size term is 1 / 0.00001.
    EXPECT_FLOAT_EQ(Array(globals, "_lightPositionAndSizesSpots")[0].w, 100000.0f);
    // Final colour: colour times intensity, alpha included.
    EXPECT_EQ(Array(globals, "_lightColorsSpots")[0], engine::Vector4(0, 2, 0, 1));
    // Turned to look down, the spot shines along -Y: its direction points back up.
    const engine::Vector4 direction = Array(globals, "_lightSpotsDirections")[0];
    EXPECT_NEAR(direction.y, 1.0f, 1e-6f);
    EXPECT_NEAR(direction.w, 0.0f, 1e-6f);
    const engine::Vector4 angles = Array(globals, "_lightAnglesSpots")[0];
    // The half angles are 15 and 30 degrees: x is 1 / (cos 15 - cos 30) = 1 / 0.0999, about 10.01,
    // and y is -cos 30 * x, about -8.669. Cosine times x plus y thus runs from 0 at the outer edge
    // to 1 at the inner one.
    EXPECT_NEAR(angles.x, 10.01f, 0.01f);
    EXPECT_NEAR(angles.y, -8.669f, 0.01f);
}

TEST_F(PipelineFixture, EntriesPastTheCountKeepTheirValuesAndAKindThatIsOffSetsNothing) {
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    GameCamera("Game", {0, 0, -10}, settings);
    engine::Light& first = Lamp("First", engine::LightType::Point, {-1, 0, 0});
    Lamp("Second", engine::LightType::Point, {1, 0, 0});
    Frame();
    // The first frame left x = -1 and 1 in the entries. The next one writes entry 0 alone, so both
    // then hold 1.
    first.SetEnabled(false);
    auto lines = Frame();
    auto globals = Commands<SetGlobal>();
    EXPECT_EQ(Float(globals, "_lightsCount"), 1.0f);
    // The second light moved up; what the first left in entry 1 stays.
    EXPECT_EQ(Array(globals, "_lightPositionAndSizes")[0].x, 1.0f);
    EXPECT_EQ(Array(globals, "_lightPositionAndSizes")[1].x, 1.0f);
    EXPECT_NE(IndexOf(lines, "EnableKeyword _POINT_LIGHTS_ON"), -1);

    // The camera holds this same settings object, so the change takes effect in the next frame.
    settings->pointLights = false;
    lines = Frame();
    globals = Commands<SetGlobal>();
    EXPECT_NE(IndexOf(lines, "DisableKeyword _POINT_LIGHTS_ON"), -1);
    // Null shows that the global was not sent at all, which is different from a count of 0.
    EXPECT_EQ(Global(globals, "_lightsCount"), nullptr);
    EXPECT_EQ(Global(globals, "_lightColors"), nullptr);
    // The spot arrays are still sent, empty of lights.
    EXPECT_EQ(Float(globals, "_lightsCountSpots"), 0.0f);
}

TEST_F(PipelineFixture, PerCameraGlobalsComeFromTheSettingsAndTheCamerasMatrices) {
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    settings->shadowColor = {0.1f, 0.2f, 0.3f, 0.4f};
    settings->shadowBias = 0.25f;
    settings->shadowCorrection = 0.5f;
    settings->ambientLightColor = {0.5f, 0.25f, 1, 0.5f};
    settings->ambientLightPower = 2;
    KovraRenderCamera& game = GameCamera("Game", {0, 0, -10}, settings);

    Frame();
    // A copy, because the next frame overwrites the camera's matrix.
    const engine::Matrix4x4 first = game.CurrentProjMatrix;
    // Before a second frame there is no previous matrix, and the field is still all zeros.
    EXPECT_EQ(game.PrevProjMatrix, engine::Matrix4x4(0.0f));
    // Without the move both frames would have equal matrices, and a mix-up of the two would go
    // unnoticed.
    game.GetTransform().SetPosition({0, 1, -10});
    Frame();
    const auto globals = Commands<SetGlobal>();
    EXPECT_EQ(std::get<engine::Matrix4x4>(*Global(globals, "_PrevViewProjM")), first);
    EXPECT_EQ(std::get<engine::Matrix4x4>(*Global(globals, "_ViewProjM")), game.CurrentProjMatrix);
    EXPECT_NE(game.CurrentProjMatrix, first);
    // The screen is upright, 1080 wide and 1920 high, so width over height is 0.5625.
    const float aspect = 1080.0f / 1920.0f;
    EXPECT_EQ(std::get<engine::Vector4>(*Global(globals, "_CameraAspect")),
              engine::Vector4(aspect, 1 / aspect, 1, 0));
    EXPECT_EQ(std::get<engine::Vector4>(*Global(globals, "_ScreenSize")),
              engine::Vector4(1080, 1920, 1.0f / 1080, 1.0f / 1920));
    EXPECT_NEAR(Float(globals, "_gameTime"), world.Loop().Time().timeSinceLevelLoad, 1e-6);
    EXPECT_EQ(std::get<engine::Vector4>(*Global(globals, "_shadowColor")),
              engine::Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Float(globals, "_shadowBias"), 0.25f);
    EXPECT_EQ(Float(globals, "_shadowCorrection"), 0.5f);
    // Colour times power, alpha included: (0.5, 0.25, 1, 0.5) * 2.
    EXPECT_EQ(std::get<engine::Vector4>(*Global(globals, "_ambientLightColor")),
              engine::Vector4(1, 0.5f, 2, 1));
}

TEST_F(PipelineFixture, WithoutAnySettingsNothingIsSetTheGeometryIsStillDrawnAndEachCameraIsWarnedOnce) {
    Pipeline();
    GameCamera("First", {0, 0, -10}, nullptr);
    GameCamera("Second", {0, 0, -12}, nullptr);
    Lamp("Lamp", engine::LightType::Point, {0, 0, 0});
    Cube("Box", {0, 0, 0}, Material("Box", "Test/Lit"));
    game::test::LogCapture log;

    const auto lines = Frame();
    Frame();
    // Reads the second frame, while lines above was taken from the first.
    EXPECT_TRUE(Commands<SetGlobal>().empty());
    EXPECT_EQ(Starting(lines, "DisableKeyword _POINT_LIGHTS_ON").size(), 2u);
    EXPECT_EQ(Starting(lines, "DrawRenderer Box KovraOpaque").size(), 2u);
    // Two cameras over two frames give two warnings, not four.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);

    // The shipped default stands in once it exists.
    auto fallback = std::make_shared<RenderSettings>();
    fallback->ambientLightPower = 1;
    fallback->ambientLightColor = {0, 0, 1, 1};
    // The default is added only after frames that ran without it, so this also shows that an
    // earlier miss does not stop it from being found.
    assets.Add("DefaultKovraRenderSettings", fallback);
    Frame();
    EXPECT_EQ(std::get<engine::Vector4>(*Global(Commands<SetGlobal>(), "_ambientLightColor")),
              engine::Vector4(0, 0, 1, 1));
}

TEST_F(PipelineFixture, SettingsThatDoNotExistAreReportedOnceAndTheDefaultOnesAreUsed) {
    Pipeline();
    auto fallback = std::make_shared<RenderSettings>();
    fallback->shadowBias = 0.75f;
    assets.Add("DefaultKovraRenderSettings", fallback);
    KovraRenderCamera& game = GameCamera("Game", {0, 0, -10}, nullptr);
    // A name that leads nowhere is an error, unlike the null reference in the test above, which
    // only brings a warning.
    game.settings = AssetReference<RenderSettings>("NoSuchSettings");
    game::test::LogCapture log;
    Frame();
    Frame();
    EXPECT_EQ(Float(Commands<SetGlobal>(), "_shadowBias"), 0.75f);
    // Two frames ran, so the failed load is not reported again in the second.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}
