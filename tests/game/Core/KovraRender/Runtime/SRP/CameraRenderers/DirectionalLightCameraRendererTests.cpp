/*
 * Checks the directional light pass through the commands it records: light globals, shadow
 * keywords, the shadow map, and the depth draws made from the light camera. Most tests render a
 * whole frame with a game camera linked to a light camera, then search the recorded lines for
 * content and order. The last two drive the renderer directly, where the camera and context must
 * be set before Render, to reach a failed cull and an invalid mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ShaderNames.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/DirectionalLightCameraRenderer.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"

using namespace game;
using engine::render_commands::GetTemporaryRT;
using engine::render_commands::SetGlobal;
using game::test::IndexOf;
using game::test::PipelineFixture;
using game::test::Starting;

namespace {

// The last matching command wins, as it would on the device. If the name was never set, -99 comes
// back in all components and fails the comparisons. A global of another type under that name makes
// std::get throw.
engine::Vector4 GlobalVector(const std::vector<SetGlobal>& globals, std::string_view name) {
    const int id = engine::ShaderNames::PropertyId(name);
    engine::Vector4 value(-99.0f);
    for (const SetGlobal& global : globals) {
        if (global.nameId == id) value = std::get<engine::Vector4>(global.value);
    }
    return value;
}

}  // namespace

// The override counts only when its flag is on, and then the lower mode applies. High with Low
// gives a 512 map, while Medium with Ultra stays at 1024. With the flag off the camera's mode is
// ignored, so Ultra with Off still gives 4096.
TEST_F(PipelineFixture, TheShadowMapFollowsTheModeThatTheLightCameraMayOnlyLower) {
    struct Case {
        ShadowsMode asset;
        bool overrideOn;
        ShadowsMode overrideMode;
        int size;  // 0: no map
        int depthBits;
        bool blur;
    };
    const Case cases[] = {
        {ShadowsMode::High, true, ShadowsMode::Low, 512, 16, false},
        {ShadowsMode::Medium, true, ShadowsMode::Ultra, 1024, 16, false},
        {ShadowsMode::High, false, ShadowsMode::Low, 2048, 16, false},
        {ShadowsMode::Ultra, false, ShadowsMode::Off, 4096, 24, true},
        {ShadowsMode::Off, false, ShadowsMode::Ultra, 0, 0, false},
        {ShadowsMode::Ultra, true, ShadowsMode::Off, 0, 0, false},
    };
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    settings->shadowBlur = 1.5f;
    KovraRenderLightCamera& light = LightCamera("Sun");
    GameCamera("Game", {0, 5, -10}, settings, &light);
    for (const Case& c : cases) {
        // Modes change between frames on the same pipeline and light, so a keyword or size carried
        // over from the previous case would be noticed.
        Pipeline().shadowsMode = c.asset;
        light.overrideShadowRes = c.overrideOn;
        light.overrideShadowsMode = c.overrideMode;
        const auto lines = Frame();
        const std::string name = std::to_string(static_cast<int>(c.asset)) + " " +
                                 std::to_string(c.overrideOn) + " " +
                                 std::to_string(static_cast<int>(c.overrideMode));
        // The light globals are set whatever the mode.
        EXPECT_NE(IndexOf(lines, "EnableKeyword _DIRECTIONAL_LIGHT_ON"), -1) << name;
        const auto maps = Starting(lines, "GetTemporaryRT _shadowTxr");
        // No map may be requested at all when the resulting mode is Off, and the keyword must be
        // switched off explicitly, since an earlier case had it on.
        if (c.size == 0) {
            EXPECT_TRUE(maps.empty()) << name;
            EXPECT_NE(IndexOf(lines, "DisableKeyword _SHADOWS_ON"), -1) << name;
            continue;
        }
        ASSERT_EQ(maps.size(), 1u) << name;
        EXPECT_EQ(maps[0], "GetTemporaryRT _shadowTxr " + std::to_string(c.size) + "x" +
                               std::to_string(c.size) + " depth " + std::to_string(c.depthBits) +
                               " samples 1")
            << name;
        // Index 0 relies on the shadow map being the first temporary texture requested in the
        // frame.
        EXPECT_EQ(Commands<GetTemporaryRT>()[0].descriptor.colorFormat, engine::RenderTextureFormat::Depth)
            << name;
        EXPECT_NE(
            IndexOf(lines, c.blur ? "EnableKeyword _SHADOWS_BLUR_ON" : "DisableKeyword _SHADOWS_BLUR_ON"), -1)
            << name;
        // The settings ask for a blur of 1.5 in every case, but the value is sent only where the
        // mode blurs, which in this table is Ultra.
        EXPECT_EQ(IndexOf(lines, "SetGlobal _shadowsBlur = 1.5") != -1, c.blur) << name;
    }
}

TEST_F(PipelineFixture, TheLightPassDrawsDepthFromTheLightCameraAndLeavesTheMapForTheCameraPass) {
    // This material replaces Box's own in the depth pass. Animated is drawn under a separate pass
    // name and keeps its own material, as the two expected draw lines show.
    Pipeline().opaqueDepthMaterial = Material("DepthOnly", "Test/Override");
    auto settings = std::make_shared<RenderSettings>();
    settings->globalLightColor = {1, 0.5f, 0.25f, 1};
    settings->globalLightPower = 2;
    KovraRenderLightCamera& light = LightCamera("Sun");
    GameCamera("Game", {0, 5, -10}, settings, &light);
    Cube("Box", {0, 0, 0}, Material("Lit", "Test/Lit"));
    Cube("Animated", {2, 0, 0}, Material("Anim", "Test/Anim"));

    const auto lines = Frame();
    const int sun = IndexOf(lines, "SetupCamera Sun");
    const int game = IndexOf(lines, "SetupCamera Game");
    ASSERT_NE(sun, -1);
    ASSERT_LT(sun, game);
    const auto globals = Commands<SetGlobal>();
    // Power scales all four components, alpha included: (1, 0.5, 0.25, 1) * 2 = (2, 1, 0.5, 2).
    EXPECT_EQ(GlobalVector(globals, "_globalLightColor"), engine::Vector4(2, 1, 0.5f, 2));
    // The light looks down: the direction toward it points up.
    const engine::Vector4 direction = GlobalVector(globals, "_globalLightDir");
    EXPECT_NEAR(direction.y, 1.0f, 1e-6f);
    // Summing absolute values keeps opposite signs from cancelling out, and also requires w to be
    // 0, which marks a direction.
    EXPECT_NEAR(std::abs(direction.x) + std::abs(direction.z) + std::abs(direction.w), 0.0f, 1e-6f);
    EXPECT_EQ(GlobalVector(globals, "_globalLightPos"), engine::Vector4(0, 20, 0, 0));
    const int target = IndexOf(lines, "SetRenderTarget _shadowTxr");
    ASSERT_GT(target, 0);
    // The clear must come right after the target is bound; any command in between could draw over
    // old contents.
    EXPECT_EQ(lines[static_cast<std::size_t>(target + 1)], "ClearRenderTarget depth colour");
    EXPECT_EQ(Starting(lines, "DrawRenderer Box KovraDepth"),
              (std::vector<std::string>{"DrawRenderer Box KovraDepth DepthOnly pass 0"}));
    EXPECT_EQ(Starting(lines, "DrawRenderer Animated KovraDepthAnim"),
              (std::vector<std::string>{"DrawRenderer Animated KovraDepthAnim Anim pass 2"}));
    // The search starts at the shadow target, so an earlier switch to the camera target is not
    // taken for the one that ends the light pass.
    const int back = IndexOf(lines, "SetRenderTarget camera target", target);
    EXPECT_GT(back, IndexOf(lines, "DrawRenderer Animated KovraDepthAnim Anim pass 2"));
    EXPECT_LT(back, game);
    // The map has to outlive the light pass, because the camera pass that follows samples it.
    EXPECT_EQ(IndexOf(lines, "ReleaseTemporaryRT _shadowTxr"), -1);
    // The light camera draws square from then on.
    EXPECT_EQ(light.Cam()->Aspect(), 1.0f);
}

TEST_F(PipelineFixture, TheShadowMatrixIsTheBiasTimesTheLightCamerasProjectionAndView) {
    Pipeline();
    KovraRenderLightCamera& light = LightCamera("Sun");
    GameCamera("Game", {0, 5, -10}, std::make_shared<RenderSettings>(), &light);
    Frame();
    Frame();
    const int id = engine::ShaderNames::PropertyId("_shadowProjectionMatrix");
    engine::Matrix4x4 matrix(0.0f);
    for (const SetGlobal& global : Commands<SetGlobal>()) {
        if (global.nameId == id) matrix = std::get<engine::Matrix4x4>(global.value);
    }
    // The point on the light camera's axis at its near plane lands in the middle of the map, depth 0.
    engine::Camera& camera = *light.Cam();
    const engine::Vector3 near =
        camera.GetTransform().Position() + camera.GetTransform().Forward() * camera.NearClipPlane();
    // With w = 1 the matrix's translation applies to the point. Dividing by the resulting w below
    // makes the check hold for perspective as well as orthographic projection.
    const engine::Vector4 mapped = matrix * engine::Vector4(near, 1.0f);
    // A point on the axis projects to 0 in x and y, and the bias maps -1..1 to 0..1, so 0 * 0.5 +
    // 0.5 = 0.5.
    EXPECT_NEAR(mapped.x / mapped.w, 0.5f, 1e-5f);
    EXPECT_NEAR(mapped.y / mapped.w, 0.5f, 1e-5f);
    EXPECT_NEAR(mapped.z / mapped.w, 0.0f, 1e-5f);
}

TEST_F(PipelineFixture, WithoutALightCameraNeitherTheLightNorShadowsAreOn) {
    Pipeline();
    GameCamera("Game", {0, 5, -10}, std::make_shared<RenderSettings>());
    const auto lines = Frame();
    const int shadows = IndexOf(lines, "DisableKeyword _SHADOWS_ON");
    ASSERT_NE(shadows, -1);
    // The keywords are switched off explicitly and side by side, so a state left by an earlier
    // frame cannot linger.
    EXPECT_EQ(lines[static_cast<std::size_t>(shadows + 1)], "DisableKeyword _DIRECTIONAL_LIGHT_ON");
    EXPECT_TRUE(Starting(lines, "SetGlobal _globalLight").empty());
}

TEST_F(PipelineFixture, ALightCameraThatCannotCullLeavesItsCommandsForTheNextExecution) {
    Pipeline();
    KovraRenderLightCamera& light = LightCamera("Sun");
    // A near plane behind the far one: no culling parameters.
    light.Cam()->SetNearClipPlane(50);
    GameCamera("Game", {0, 5, -10}, std::make_shared<RenderSettings>(), &light);
    DirectionalLightCameraRenderer renderer(Pipeline());
    // The context is created here instead of through Frame, so its pending work can be inspected
    // between two calls of Render.
    engine::ScriptableRenderContext context(Render());
    renderer.SetCameraAndContext(context, light.Cam());
    renderer.Render(&light, nullptr);
    // The commands recorded so far are still held by the renderer, having reached neither the
    // context nor the backend.
    EXPECT_TRUE(context.Pending().empty()) << "nothing executed";
    EXPECT_TRUE(Backend().Commands().empty()) << "nothing submitted";
    // The next pass runs what was recorded first.
    renderer.Render(nullptr, nullptr);
    const auto lines = Backend().Lines();
    // Three lines come from the first call, the keyword and two light globals, and two from the
    // second. The final line turns the light off again, so the leftover commands do not decide the
    // end state.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "EnableKeyword _DIRECTIONAL_LIGHT_ON");
    EXPECT_TRUE(lines[1].starts_with("SetGlobal _globalLightPos"));
    EXPECT_TRUE(lines[2].starts_with("SetGlobal _globalLightDir"));
    EXPECT_EQ(lines[3], "DisableKeyword _SHADOWS_ON");
    EXPECT_EQ(lines[4], "DisableKeyword _DIRECTIONAL_LIGHT_ON");
}

TEST_F(PipelineFixture, AShadowsModeOutsideTheMembersThrowsFromThePass) {
    // The cast yields a value that no enumerator names. It must end in an exception instead of
    // falling through to some default map size.
    Pipeline().shadowsMode = static_cast<ShadowsMode>(9);
    KovraRenderLightCamera& light = LightCamera("Sun");
    DirectionalLightCameraRenderer renderer(Pipeline());
    engine::ScriptableRenderContext context(Render());
    renderer.SetCameraAndContext(context, light.Cam());
    EXPECT_THROW(renderer.Render(&light, nullptr), engine::ArgumentOutOfRangeException);
}
