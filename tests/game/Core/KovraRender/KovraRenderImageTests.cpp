/*
 * Draws small scenes on the GPU and compares the pictures with stored references by name. A test
 * sets the fixture's shared settings and config, places objects and lights, adds a camera with Eye
 * and calls Draw last, since Draw shows the state as it stands at that moment. The multisampling
 * and batching tests draw twice and also compare the two pictures with each other, so the order of
 * their changes and draws matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Core/KovraRender/Runtime/Batching/RealTimeStaticBatching.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Core/KovraRender/Support/ImageFixture.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Core/KovraRender/Support/SceneHelpers.h"
#include "tests/support/GpuWorld.h"

using namespace game;
using game::test::KovraRenderImageTests;
namespace scene = game::test::scene;
using testing_support::MatchesReference;

namespace {

// Widens the picture to 256 by 128, which gives a line of text room, and adds helpers that build a
// canvas and rectangles under it.
class KovraRenderUiImageTests : public KovraRenderImageTests {
protected:
    KovraRenderUiImageTests() : KovraRenderImageTests(256, 128) {}

    engine::SceneObject& Canvas() {
        engine::SceneObject& object = engine::SceneObject::Create("Canvas");
        object.AddRectTransform();
        object.AddComponent<engine::Canvas>();
        return object;
    }
    // Creates the object under its parent before adding the rectangle, so size and position are
    // relative to that parent. Anchors stay as AddRectTransform gives them.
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
    // With the global light at zero, the coloured lamps stand out in the picture and a fault in
    // one of them is not washed over.
    settings->globalLightPower = 0;
    Ground();
    scene::Lamp("Red", engine::LightType::Point, {-1.5f, 0.5f, 0}, {1, 0.2f, 0.1f, 1}, 3);
    scene::Lamp("Blue", engine::LightType::Point, {1.5f, 0.5f, 0}, {0.2f, 0.3f, 1, 1}, 3);
    engine::Light& spot =
        scene::Lamp("Green", engine::LightType::Spot, {0, 3, 2}, {0.2f, 1, 0.3f, 1}, 6, {90, 0, 0});
    // Both angles are full cone angles. From three units above a floor, 50 degrees gives an outer
    // circle of radius 3 * tan(25), about 1.4, and 30 degrees an inner one of about 0.8; the light
    // fades between them.
    spot.SetSpotAngle(50);
    spot.SetInnerSpotAngle(30);
    spot.SetIntensity(1.5f);
    Eye();
    EXPECT_TRUE(MatchesReference(Draw(), "Lights"));
}

TEST_F(KovraRenderImageTests, TheLightCameraCastsShadowsOfOpaqueObjects) {
    config->shadowsMode = ShadowsMode::High;
    // Keeps outlines out of the picture, so that the reference depends on the shadows and the
    // lighting alone.
    config->drawOutline = false;
    Ground();
    scene::MeshObject("Box", "Cube", {-0.8f, 0.5f, 0}, Lit({0.9f, 0.5f, 0.2f, 1}), {0, 30, 0});
    scene::MeshObject("Ball", "Sphere", {1.2f, 0.6f, 0.5f}, Lit({0.3f, 0.7f, 0.9f, 1}), {},
                      {1.2f, 1.2f, 1.2f});
    // The camera is given the light camera it takes its shadows from; Eye() without one is used
    // where no sun is wanted.
    Eye(&Sun());
    EXPECT_TRUE(MatchesReference(Draw(), "Shadows"));
}

TEST_F(KovraRenderImageTests, OutlinesAreDrawnWithThePipelinesOutlineMaterial) {
    Ground({0.3f, 0.35f, 0.3f, 1});
    scene::MeshObject("Box", "Cube", {-0.8f, 0.5f, 0}, Lit({0.9f, 0.9f, 0.9f, 1}), {0, 30, 0});
    scene::MeshObject("Ball", "Sphere", {1.2f, 0.6f, 0.5f}, Lit({0.9f, 0.9f, 0.9f, 1}), {},
                      {1.2f, 1.2f, 1.2f});
    KovraRenderLightCamera& sun = Sun();
    // Shadows are switched off on this light camera through its override and not in the config, so
    // the outlines are the only dark edges around the objects.
    sun.overrideShadowRes = true;
    sun.overrideShadowsMode = ShadowsMode::Off;
    Eye(&sun);
    EXPECT_TRUE(MatchesReference(Draw(), "Outlines"));
}

TEST_F(KovraRenderImageTests, TransparentObjectsBlendOverTheOpaqueOnesBackToFront) {
    config->drawOutline = false;
    Ground();
    scene::MeshObject("Box", "Cube", {0, 0.5f, 1.5f}, Lit({0.9f, 0.2f, 0.2f, 1}), {0, 20, 0});
    // With a mesh one unit across, this sphere spans x from -0.05 to 1.25 and the near one from
    // -1.05 to 0.25. They overlap in a narrow strip, and that is where a wrong drawing order would
    // show.
    scene::MeshObject("Far glass", "Sphere", {0.6f, 0.8f, 0.3f},
                      Lit({0.2f, 1, 0.3f, 0.5f}, "Kovra/Transparent"), {}, {1.3f, 1.3f, 1.3f});
    scene::MeshObject("Near glass", "Sphere", {-0.4f, 0.8f, -0.8f},
                      Lit({0.2f, 0.4f, 1, 0.5f}, "Kovra/Transparent"), {}, {1.3f, 1.3f, 1.3f});
    Eye(&Sun());
    EXPECT_TRUE(MatchesReference(Draw(), "Transparency"));
}

TEST_F(KovraRenderImageTests, MultisamplingSmoothsTheEdgesThroughTheIntermediateTarget) {
    config->drawOutline = false;
    // Turned about all three axes so that its edges slant across pixels; edges in line with the
    // pixel grid would hardly change with multisampling.
    scene::MeshObject("Box", "Cube", {0, 1, 0}, Lit({1, 1, 1, 1}), {20, 35, 10}, {2, 2, 2});
    Eye(&Sun());
    // Must be drawn before the mode changes below, as it is the picture without smoothing.
    const engine::Bitmap hard = Draw();
    config->msaaMode = MSAAMode::_4x;
    const engine::Bitmap smooth = Draw();
    EXPECT_TRUE(MatchesReference(smooth, "Multisampling"));
    // Only the edge pixels change: they take shades between the box and the background.
    int changed = 0;
    // The target size does not change between the draws, so one index fits both pictures.
    // Differences of 8 or less are ignored as rounding noise.
    for (std::size_t i = 0; i < smooth.pixels.size(); ++i)
        changed += std::abs(smooth.pixels[i] - hard.pixels[i]) > 8;
    // The lower bound fails if the mode had no effect, the upper one if the faces or the
    // background changed as well.
    EXPECT_GT(changed, 100);
    EXPECT_LT(changed, 2000);
}

TEST_F(KovraRenderImageTests, ACameraDrawsIntoARenderTextureThatARawImageShows) {
    auto target = std::make_shared<engine::RenderTexture>(
        "Picture", engine::RenderTextureDescriptor(64, 64, engine::RenderTextureFormat::Default, 24));
    // Registers the texture under its name, "Picture", which is how the raw image finds it further
    // down.
    Render().Assets().AddRenderTexture(target);
    Ground({0.5f, 0.5f, 0.55f, 1});
    scene::MeshObject("Box", "Cube", {0, 0.5f, 0}, Lit({1, 0.8f, 0.2f, 1}), {0, 30, 0});
    KovraRenderLightCamera& sun = Sun();
    // From the side, over a red sky.
    KovraRenderCamera& side = scene::GameCamera("Side", {3, 1, 0}, settings, &sun, {10, -90, 0},
                                                engine::Color(0.6f, 0.1f, 0.15f, 1));
    side.Cam()->SetTargetTexture(target);
    // The lower depth puts this camera ahead of the main one, so the texture is filled before the
    // canvas shows it in the same frame.
    side.Cam()->SetDepth(-1);
    Eye(&sun);
    engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
    canvas.AddRectTransform();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& picture = engine::SceneObject::Create("Picture", &canvas.GetTransform());
    engine::RectTransform& rect = picture.AddRectTransform();
    // In the top-left corner, clear of the box.
    rect.SetSizeDelta({44, 44});
    // Around a centred pivot the square runs from -60 to -16 across and from 16 to 60 upwards.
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
    // The mask takes its shape from the image on the same object and clips the children, here the
    // bar.
    window.AddComponent<engine::Mask>();
    // Twice as wide as the mask: only the middle shows.
    Child(window, "Bar", {240, 16}, {0, 0}).AddComponent<engine::Image>().SetColor({1, 0.6f, 0.1f, 1});
    // This frame draws "Kovra 2024" and sends its glyphs. Without it, "!" and "?" would arrive
    // together with the others and the later update of the page would go untested.
    world.Frames(1);
    // A glyph added later goes onto the page that the first frame sent.
    text.SetText("Kovra 2024!?");
    EXPECT_TRUE(MatchesReference(Draw(), "UiText"));
}

TEST_F(KovraRenderImageTests, ScenerySharingAMaterialUnderABatchingRootIsDrawnInOneCall) {
    config->drawOutline = false;
    settings->ambientLightPower = 1.2f;
    // Builds the same six balls with or without the batching component, so that the component is
    // the only difference between the two pictures.
    const auto Scenery = [this](bool batched) {
        engine::SceneObject& root = engine::SceneObject::Create(batched ? "Batched" : "Loose");
        // The root stays inactive until the balls are under it and the component is added. The
        // component therefore becomes active with its whole set of children in place.
        root.SetActive(false);
        // One material for all six balls, since sharing it is what lets them go into one batch.
        const engine::MaterialPtr stone = Lit({0.7f, 0.7f, 0.75f, 1});
        for (int i = 0; i < 6; ++i) {
            engine::MeshRenderer& ball = scene::MeshObject("Ball " + std::to_string(i), "Sphere",
                                                           {static_cast<float>(i) - 2.5f, 0.5f, 0}, stone);
            ball.GetTransform().SetParent(&root.GetTransform());
        }
        if (batched) root.AddComponent<RealTimeStaticBatching>();
        root.SetActive(true);
        return &root;
    };
    Eye();
    engine::SceneObject* loose = Scenery(false);
    const engine::Bitmap apart = Draw();
    // Must be read before the next Draw, which replaces the figures of the last frame.
    const int looseCalls = world.Gpu().LastFrame().drawCalls;
    // Removes the loose balls at once; if they were still there in the next frame, they would be
    // drawn along with the batch and spoil both the count and the picture.
    engine::DestroyImmediate(*loose);
    Scenery(true);
    const engine::Bitmap together = Draw();
    // Six draws become one, so five fewer calls are made. Comparing with the loose count leaves
    // out whatever else the frame draws.
    EXPECT_EQ(world.Gpu().LastFrame().drawCalls, looseCalls - 5);
    EXPECT_TRUE(MatchesReference(together, "StaticBatching"));
    int differing = 0;
    for (std::size_t i = 0; i < apart.pixels.size(); ++i)
        differing += std::abs(apart.pixels[i] - together.pixels[i]) > 8;
    EXPECT_LT(differing, 20) << "the batch looks as the objects did";
}
