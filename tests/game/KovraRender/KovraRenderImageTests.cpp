/*
 * Draws small scenes through the game's pipeline and compares each picture with a named reference.
 * The base fixture builds the world, binds and installs a pipeline config, and fills the render
 * settings that its cameras share. A test then adjusts the config or settings, places objects,
 * lights and cameras, and calls Draw, which runs frames and reads the picture back. A second
 * fixture widens the picture and adds helpers for canvas objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/KovraRender/KovraRenderInstaller.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/KovraRender/Support/PipelineFixture.h"
#include "tests/game/KovraRender/Support/SceneHelpers.h"
#include "tests/support/GpuWorld.h"

using namespace game;
namespace scene = game::test::scene;
using testing_support::MatchesReference;

namespace {

// Scenes of the game's pipeline drawn by OpenGL on llvmpipe and compared with their references.
class KovraRenderImageTests : public testing::Test {
protected:
    explicit KovraRenderImageTests(int width = 128, int height = 128) : world(width, height) {
        // Console logging is on only if SHOW_LOG exists in the environment; even an empty value
        // counts.
        engine::Log::SetConsoleEnabled(std::getenv("SHOW_LOG") != nullptr);
        FeatureTypes types;
        KovraRenderInstaller::RegisterKovraRenderTypes(types);
        // This is static and outlives a test, so it is reset before each one. Otherwise a size
        // kept from a 128 wide picture could reach the 256 wide UI tests, or the reverse.
        KovraRenderPipeline::_defaultResolution = {0, 0};
        config = std::make_shared<KovraRenderPipelineConfig>();
        config->msaaMode = MSAAMode::Off;
        // Bind receives addresses of systems that belong to `world`, and of `assets`, so both
        // members have to exist before this body runs.
        config->Bind({&Render(), &world.Engine().GetPlatform().GetScreen(), &engine::SceneSystem::Current(),
                      &world.Engine().Loop(), &assets});
        config->opaqueOutlineMaterial = Render().Assets().LoadMaterial("KovraOutline");
        config->opaqueDepthMaterial = Render().Assets().LoadMaterial("KovraDepth");
        // The config is installed as a shared object. Tests go on changing its fields through
        // `config` afterwards and rely on the next Draw to follow them.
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
    // The console switch is global, so it is turned back on for tests that run after this fixture.
    ~KovraRenderImageTests() override { engine::Log::SetConsoleEnabled(true); }

    engine::RenderSystem& Render() { return world.Engine().Render(); }

    // Makes a new material on each call, so recolouring one object's material leaves the others
    // alone. An alpha below 1 is used together with the "Kovra/Transparent" shader.
    engine::MaterialPtr Lit(const engine::Color& color, const std::string& shader = "Kovra/Lit") {
        auto material = std::make_shared<engine::Material>(Render().Assets().FindShader(shader), "Test");
        material->SetMainColor(color);
        return material;
    }
    engine::MeshRenderer& Ground(const engine::Color& color = engine::Color(0.8f, 0.8f, 0.8f, 1)) {
        return scene::MeshObject("Ground", "Plane", {0, 0, 0}, Lit(color));
    }
    // A camera above and behind the origin looking down at it.
    KovraRenderCamera& Eye(KovraRenderLightCamera* light = nullptr) {
        // The view's centre line meets the ground about 3 / tan(32°) = 4.8 ahead of z = -4, near z
        // = 0.8, so the origin appears a little below the middle. A null `light` gives a camera
        // without a light camera.
        return scene::GameCamera("Eye", {0, 3, -4}, settings, light, {32, 0, 0});
    }
    KovraRenderLightCamera& Sun() { return scene::LightCamera("Sun", {6, 7, -2}, {40, -70, 0}, 5); }

    // Draws a few frames: the shadow matrix of the first one is made before the light camera is square.
    engine::Bitmap Draw() {
        world.Frames(3);
        return world.Picture();
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    testing_support::GpuWorld world;
    game::test::AssetTable assets;
    std::shared_ptr<KovraRenderPipelineConfig> config;
    std::shared_ptr<RenderSettings> settings;
};

class KovraRenderUiImageTests : public KovraRenderImageTests {
protected:
    // The 240 wide label of the UI test fits in 256 but would not fit in the default 128.
    KovraRenderUiImageTests() : KovraRenderImageTests(256, 128) {}

    engine::SceneObject& Canvas() {
        engine::SceneObject& object = engine::SceneObject::Create("Canvas");
        object.AddRectTransform();
        object.AddComponent<engine::Canvas>();
        return object;
    }
    // Creates the object under `parent` with a size and position but nothing visible; the caller
    // adds the component that draws.
    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 position) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
        engine::RectTransform& rect = object.AddRectTransform();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
};

}  // namespace

TEST_F(KovraRenderImageTests, PointAndSpotLightsLightTheGround) {
    // With the global light off, only the ambient light and the lamps colour the ground, so a lamp
    // that fails to light it can't be hidden.
    settings->globalLightPower = 0;
    Ground();
    scene::Lamp("Red", engine::LightType::Point, {-1.5f, 0.5f, 0}, {1, 0.2f, 0.1f, 1}, 3);
    scene::Lamp("Blue", engine::LightType::Point, {1.5f, 0.5f, 0}, {0.2f, 0.3f, 1, 1}, 3);
    engine::Light& spot =
        scene::Lamp("Green", engine::LightType::Spot, {0, 3, 2}, {0.2f, 1, 0.3f, 1}, 6, {90, 0, 0});
    // The lamp points straight down from height 3, so a 50 degree cone reaches 3 * tan(25°) = 1.4
    // from its centre on the ground, and the inner 30 degrees reach 0.8.
    spot.SetSpotAngle(50);
    spot.SetInnerSpotAngle(30);
    spot.SetIntensity(1.5f);
    Eye();
    EXPECT_TRUE(MatchesReference(Draw(), "Lights"));
}

TEST_F(KovraRenderImageTests, TheLightCameraCastsShadowsOfOpaqueObjects) {
    config->shadowsMode = ShadowsMode::High;
    // Keeps outlines out of the picture, so this reference covers shadows without depending on the
    // outline pass.
    config->drawOutline = false;
    Ground();
    scene::MeshObject("Box", "Cube", {-0.8f, 0.5f, 0}, Lit({0.9f, 0.5f, 0.2f, 1}), {0, 30, 0});
    scene::MeshObject("Ball", "Sphere", {1.2f, 0.6f, 0.5f}, Lit({0.3f, 0.7f, 0.9f, 1}), {},
                      {1.2f, 1.2f, 1.2f});
    Eye(&Sun());
    EXPECT_TRUE(MatchesReference(Draw(), "Shadows"));
}

TEST_F(KovraRenderImageTests, OutlinesAreDrawnWithThePipelinesOutlineMaterial) {
    Ground({0.3f, 0.35f, 0.3f, 1});
    scene::MeshObject("Box", "Cube", {-0.8f, 0.5f, 0}, Lit({0.9f, 0.9f, 0.9f, 1}), {0, 30, 0});
    scene::MeshObject("Ball", "Sphere", {1.2f, 0.6f, 0.5f}, Lit({0.9f, 0.9f, 0.9f, 1}), {},
                      {1.2f, 1.2f, 1.2f});
    KovraRenderLightCamera& sun = Sun();
    // Asks for no shadows through this light camera's own override, leaving the mode in the shared
    // config untouched.
    sun.overrideShadowRes = true;
    sun.overrideShadowsMode = ShadowsMode::Off;
    Eye(&sun);
    EXPECT_TRUE(MatchesReference(Draw(), "Outlines"));
}

TEST_F(KovraRenderImageTests, TransparentObjectsBlendOverTheOpaqueOnesBackToFront) {
    config->drawOutline = false;
    Ground();
    scene::MeshObject("Box", "Cube", {0, 0.5f, 1.5f}, Lit({0.9f, 0.2f, 0.2f, 1}), {0, 20, 0});
    // Both spheres have alpha 0.5, so the colour where they overlap depends on which is drawn
    // last. Seen from z = -4, the green one at z = 0.3 lies behind the blue one at z = -0.8 and
    // has to be blended first.
    scene::MeshObject("Far glass", "Sphere", {0.6f, 0.8f, 0.3f},
                      Lit({0.2f, 1, 0.3f, 0.5f}, "Kovra/Transparent"), {}, {1.3f, 1.3f, 1.3f});
    scene::MeshObject("Near glass", "Sphere", {-0.4f, 0.8f, -0.8f},
                      Lit({0.2f, 0.4f, 1, 0.5f}, "Kovra/Transparent"), {}, {1.3f, 1.3f, 1.3f});
    Eye(&Sun());
    EXPECT_TRUE(MatchesReference(Draw(), "Transparency"));
}

TEST_F(KovraRenderImageTests, MultisamplingSmoothsTheEdgesThroughTheIntermediateTarget) {
    config->drawOutline = false;
    scene::MeshObject("Box", "Cube", {0, 1, 0}, Lit({1, 1, 1, 1}), {20, 35, 10}, {2, 2, 2});
    Eye(&Sun());
    // The fixture sets multisampling off, so this is the hard-edged baseline. Nothing but msaaMode
    // changes before the second picture.
    const engine::Bitmap hard = Draw();
    config->msaaMode = MSAAMode::_4x;
    const engine::Bitmap smooth = Draw();
    EXPECT_TRUE(MatchesReference(smooth, "Multisampling"));
    // Only the edge pixels change: they take shades between the box and the background.
    int changed = 0;
    // Counts entries of the pixel buffer that differ by more than 8, so smaller differences are
    // ignored. The loop indexes `hard` by the length of `smooth`, which needs pictures of equal
    // size.
    for (std::size_t i = 0; i < smooth.pixels.size(); ++i)
        changed += std::abs(smooth.pixels[i] - hard.pixels[i]) > 8;
    // The lower bound shows that multisampling had an effect at all; the upper one catches a
    // change that spreads beyond the edges.
    EXPECT_GT(changed, 100);
    EXPECT_LT(changed, 2000);
}

TEST_F(KovraRenderImageTests, ACameraDrawsIntoARenderTextureThatARawImageShows) {
    auto target = std::make_shared<engine::RenderTexture>(
        "Picture", engine::RenderTextureDescriptor(64, 64, engine::RenderTextureFormat::Default, 24));
    // The raw image below finds its texture by the name "Picture", so the target must be
    // registered under that same name.
    Render().Assets().AddRenderTexture(target);
    Ground({0.5f, 0.5f, 0.55f, 1});
    scene::MeshObject("Box", "Cube", {0, 0.5f, 0}, Lit({1, 0.8f, 0.2f, 1}), {0, 30, 0});
    KovraRenderLightCamera& sun = Sun();
    // From the side, over a red sky.
    KovraRenderCamera& side = scene::GameCamera("Side", {3, 1, 0}, settings, &sun, {10, -90, 0},
                                                engine::Color(0.6f, 0.1f, 0.15f, 1));
    side.Cam()->SetTargetTexture(target);
    // A lower depth draws earlier, so the side view is in the texture before the main picture
    // shows it.
    side.Cam()->SetDepth(-1);
    Eye(&sun);
    engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
    canvas.AddRectTransform();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& picture = engine::SceneObject::Create("Picture", &canvas.GetTransform());
    engine::RectTransform& rect = picture.AddRectTransform();
    // In the top-left corner, clear of the box.
    rect.SetSizeDelta({44, 44});
    // Measured from the centre, the far edges lie at 38 + 22 = 60 of 64, leaving a margin of 4.
    rect.SetAnchoredPosition({-38, 38});
    picture.AddComponent<engine::RawImage>().SetTexture("Picture");
    EXPECT_TRUE(MatchesReference(Draw(), "RenderTexture"));
}

TEST_F(KovraRenderUiImageTests, UiTextAndAMaskedImageAreDrawnOverTheScene) {
    Ground();
    Eye();
    engine::SceneObject& canvas = Canvas();
    auto& text = Child(canvas, "Label", {240, 60}, {0, 20}).AddComponent<engine::Text>();
    text.SetFontSize(36);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetText("Kovra 2024");
    engine::SceneObject& window = Child(canvas, "Window", {120, 30}, {0, -35});
    window.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.1f, 1});
    // Clips the children to the window: (240 - 120) / 2 = 60 units of the bar are cut off at each
    // end.
    window.AddComponent<engine::Mask>();
    // Twice as wide as the mask: only the middle shows.
    Child(window, "Bar", {240, 16}, {0, 0}).AddComponent<engine::Image>().SetColor({1, 0.6f, 0.1f, 1});
    // This frame has to run before the text changes. Without it, "!" and "?" would arrive together
    // with the first glyphs, and adding to a page already in use would go untested.
    world.Frames(1);
    // A glyph added later goes onto the page that the first frame sent.
    text.SetText("Kovra 2024!?");
    EXPECT_TRUE(MatchesReference(Draw(), "UiText"));
}
