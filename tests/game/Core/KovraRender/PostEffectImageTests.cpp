/*
 * Draws one lit scene through single post effects and compares each picture with a stored
 * reference. The fixture builds the scene once per test; With draws it plain and then with the
 * effect, and Changed counts the pixels that differ between the two. Most tests pair the reference
 * with a least number of changed pixels, so an effect that does nothing fails on its own count.
 * The last test covers an effect whose shader cannot be found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/ShaderNames.h"
#include "engine/scene/Transform.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/BlackWhite/BlackWhitePostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Bloom/BloomEffectPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ChromaticAbberation/ChromaticAbberationPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ColorCorrection/KovraColorCorrectionPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/DepthOfField/DepthOfFieldPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/MotionBlur/MotionBlurPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ShadowsMidtonesHighlights/ShadowsMidtonesHighlightsPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Vignette/VignettePostProcess.h"
#include "tests/game/Core/KovraRender/Support/ImageFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
namespace scene = game::test::scene;
using testing_support::MatchesReference;

namespace {

// A lit scene with bright and dark parts, near and far, drawn with one post effect.
class PostEffectImageTests : public game::test::KovraRenderImageTests {
protected:
    PostEffectImageTests() {
        // Set before the first Draw, so the plain picture and the effect picture are both without
        // outlines.
        config->drawOutline = false;
        Ground({0.55f, 0.6f, 0.5f, 1});
        scene::MeshObject("Box", "Cube", {-0.9f, 0.5f, 0.3f}, Lit({0.9f, 0.3f, 0.15f, 1}), {0, 30, 0});
        scene::MeshObject("Ball", "Sphere", {1.1f, 0.6f, 0.6f}, Lit({1, 1, 1, 1}), {}, {1.2f, 1.2f, 1.2f});
        scene::MeshObject("Far", "Cube", {0.2f, 0.7f, 5}, Lit({0.2f, 0.4f, 0.9f, 1}), {0, 45, 0},
                          {1.4f, 1.4f, 1.4f});
        // Kept so that a test can move the camera between two frames.
        eye = &Eye(&Sun());
    }

    // The picture with `effect` alone in the chain, and how many pixels it changed.
    engine::Bitmap With(std::shared_ptr<PostProcessBase> effect) {
        settings->postProcessing.clear();
        // Has to be drawn while the list is empty, because Changed measures against it.
        plain = Draw();
        settings->postProcessing.emplace_back();
        settings->postProcessing.back().SetObject(std::move(effect));
        return Draw();
    }
    // Needs a picture from the same camera and size as the last plain one, so With must have run
    // first.
    int Changed(const engine::Bitmap& picture) const {
        int changed = 0;
        // Four bytes make a pixel; the inner loop adds up the first three and leaves alpha out.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            int difference = 0;
            for (std::size_t c = 0; c < 3; ++c)
                difference += std::abs(picture.pixels[i + c] - plain.pixels[i + c]);
            // Adds 1 for a summed difference above 12. Channel differences of 4, 4 and 4 give 12
            // and do not count; 5, 4 and 4 give 13 and do.
            changed += difference > 12;
        }
        return changed;
    }

    // Not owned; null until the constructor has built the scene.
    KovraRenderCamera* eye = nullptr;
    // The last picture without an effect, replaced by each call of With.
    engine::Bitmap plain;
};

// An effect whose shader does not exist.
class MissingShaderEffect : public PostProcessBase {
public:
    std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) override {
        // Takes the same single-pass path as a real effect, so only the shader lookup differs.
        return DrawSinglePass(buffer, camera, currentTarget, engine::ShaderNames::PropertyId("_MissingTex"),
                              "Hidden/KovraRender/PostProcess/Missing");
    }
};

}  // namespace

TEST_F(PostEffectImageTests, VignetteDarkensTheEdgesInItsColour) {
    auto vignette = std::make_shared<VignettePostProcess>();
    vignette->vignetteColor = {0.2f, 0.1f, 0.4f, 1};
    const engine::Bitmap picture = With(vignette);
    EXPECT_TRUE(MatchesReference(picture, "PostVignette"));
    EXPECT_GT(Changed(picture), 1500);
}

TEST_F(PostEffectImageTests, ShadowsMidtonesAndHighlightsAreTintedApart) {
    auto grading = std::make_shared<ShadowsMidtonesHighlightsPostProcess>();
    // Shadows lean to blue and highlights to yellow, while the midtones keep their default, so a
    // mix-up of the ranges shows in the picture.
    grading->shadowsMidtonesHighlights.shadows = {0.4f, 0.5f, 1, 1};
    grading->shadowsMidtonesHighlights.highlights = {1, 0.85f, 0.5f, 1};
    const engine::Bitmap picture = With(grading);
    EXPECT_TRUE(MatchesReference(picture, "PostShadowsMidtonesHighlights"));
    EXPECT_GT(Changed(picture), 1500);
}

TEST_F(PostEffectImageTests, ColorCorrectionChangesTheSaturation) {
    auto correction = std::make_shared<KovraColorCorrectionPostProcess>();
    correction->saturation = 0.2f;
    const engine::Bitmap picture = With(correction);
    EXPECT_TRUE(MatchesReference(picture, "PostColorCorrection"));
    EXPECT_GT(Changed(picture), 1500);
}

TEST_F(PostEffectImageTests, MotionBlurSmearsThePictureWhenTheCameraMoves) {
    auto blur = std::make_shared<MotionBlurPostProcess>();
    // By default the effect feeds its shader a velocity clamp and an intensity of 0, as
    // PostProcessEffectTests.cpp pins, so both need values before a blur can show.
    blur->iterations = 8;
    blur->maxVelocity = 0.08f;
    blur->intensity = 1;
    const engine::Bitmap still = With(blur);
    // A camera at rest does not blur.
    EXPECT_LT(Changed(still), 50);
    // The move falls between the frames drawn by With and the next one, which therefore sees a
    // camera displaced by 0.35 along x.
    eye->GetTransform().SetPosition(eye->GetTransform().Position() + engine::Vector3(0.35f, 0, 0));
    world.Frames(1);
    const engine::Bitmap moved = world.Picture();
    // Compared with the reference alone: the plain picture was taken from the old position, so
    // Changed would also count the shift of the scene itself.
    EXPECT_TRUE(MatchesReference(moved, "PostMotionBlur"));
}

TEST_F(PostEffectImageTests, ChromaticAberrationSplitsTheChannelsTowardsTheEdges) {
    auto fringe = std::make_shared<ChromaticAbberationPostProcess>();
    fringe->lateralShift = 4;
    fringe->axialShift = 3;
    // The quality matters only because axialStrength keeps its default above zero; at zero both
    // sampling keywords are off.
    fringe->axialQuality = QualityLevel::High;
    const engine::Bitmap picture = With(fringe);
    EXPECT_TRUE(MatchesReference(picture, "PostChromaticAbberation"));
    // The bound is far lower than for the grading effects, since the channels part visibly only
    // around edges.
    EXPECT_GT(Changed(picture), 100);
}

TEST_F(PostEffectImageTests, DepthOfFieldBlursWhatLiesOutOfFocus) {
    auto lens = std::make_shared<DepthOfFieldPostProcess>();
    // Nearer than the default focus of 10, so that this small scene has parts in and out of focus.
    lens->focusDistance = 4.5f;
    const engine::Bitmap picture = With(lens);
    EXPECT_TRUE(MatchesReference(picture, "PostDepthOfField"));
    EXPECT_GT(Changed(picture), 100);
}

TEST_F(PostEffectImageTests, BloomMakesTheBrightPartsGlow) {
    auto bloom = std::make_shared<BloomEffectPostProcess>();
    bloom->threshold = 0.6f;
    bloom->blurIterations = 4;
    const engine::Bitmap picture = With(bloom);
    EXPECT_TRUE(MatchesReference(picture, "PostBloom"));
    EXPECT_GT(Changed(picture), 1500);
}

TEST_F(PostEffectImageTests, BlackAndWhiteKeepsTheWeightedColour) {
    // Runs on its default weights, so a changed default shows up against the reference too.
    const engine::Bitmap picture = With(std::make_shared<BlackWhitePostProcess>());
    EXPECT_TRUE(MatchesReference(picture, "PostBlackWhite"));
    EXPECT_GT(Changed(picture), 1500);
}

TEST_F(PostEffectImageTests, AnEffectWithoutItsShaderIsDrawnMagentaWithoutAPipelineError) {
    // Must exist before With draws, because the missing shader is reported during drawing.
    game::test::LogCapture log;
    const engine::Bitmap picture = With(std::make_shared<MissingShaderEffect>());
    // Byte offset of the middle pixel: full rows above it, plus half a row, times four bytes. In a
    // 100 by 60 picture that is (30 * 100 + 50) * 4 = 12200.
    const std::size_t centre =
        (static_cast<std::size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4;
    EXPECT_EQ(picture.pixels[centre], 255);
    EXPECT_EQ(picture.pixels[centre + 1], 0);
    EXPECT_EQ(picture.pixels[centre + 2], 255);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
    // Comparing the whole list also rules out a second error, such as one raised by the pipeline
    // itself.
    EXPECT_EQ(errors,
              std::vector<std::string>{"The post-effect shader Hidden/KovraRender/PostProcess/Missing does "
                                       "not exist: its effect is drawn magenta"});
}
