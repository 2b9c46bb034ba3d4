/*
 * Calls each post effect's Process on a command buffer and checks the globals, keywords, targets
 * and draws it records, without running the camera renderer. The fixture points the shared shader
 * source of the effects at its own assets, gives a test cameras of chosen pixel sizes, and keeps
 * the result of the last Run for the lookup helpers. Further tests cover the reuse of materials,
 * the one-time validation of loaded values and the numbers of the bokeh kernel. Since Run clears
 * the buffer, lookups must come before the next Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/BlackWhite/BlackWhitePostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Bloom/BloomEffectPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ChromaticAbberation/ChromaticAbberationPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ColorCorrection/KovraColorCorrectionPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/DepthOfField/DepthOfFieldPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/MotionBlur/MotionBlurPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ShadowsMidtonesHighlights/ShadowsMidtonesHighlightsPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Vignette/VignettePostProcess.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using engine::render_commands::DrawProcedural;
using engine::render_commands::GetTemporaryRT;
using engine::render_commands::SetGlobal;
using game::test::LogCapture;

namespace {

// One effect's Process recorded into a buffer, on a camera of a given pixel size.
class PostEffectTests : public game::test::PipelineFixture {
protected:
    // The shader source is static and shared by the effects, so it is set for each test and
    // cleared again afterwards; left set, it would point at assets of a fixture that is gone.
    PostEffectTests() { PostProcessBase::UseShaders(&Render().Assets()); }
    ~PostEffectTests() override { PostProcessBase::UseShaders(nullptr); }

    // Makes a new scene object on each call. The effects take their sizes from the camera's target
    // texture, so width and height decide what they request.
    engine::Camera& CameraOf(int width, int height) {
        engine::SceneObject& object = engine::SceneObject::Create("Game " + std::to_string(width));
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetTargetTexture(std::make_shared<engine::RenderTexture>(
            "Target",
            engine::RenderTextureDescriptor(width, height, engine::RenderTextureFormat::Default, 24)));
        return camera;
    }
    std::vector<std::string> Run(PostProcessBase& effect, engine::Camera& camera) {
        // Without this the lookups would also find commands of an earlier Run.
        buffer.Clear();
        const auto [target, name] = effect.Process(buffer, camera, "_FRAME_BUFFER_TEX");
        // Process returns the id of its output; it is turned back into text to be compared with a
        // name.
        resultName = engine::ShaderNames::PropertyName(name);
        resultTarget = target;
        std::vector<std::string> lines;
        for (const engine::RenderCommand& command : buffer.Commands())
            lines.push_back(engine::Describe(command));
        return lines;
    }
    // Uses 1080 by 2400, the size behind the expected numbers in most tests here.
    std::vector<std::string> Run(PostProcessBase& effect) { return Run(effect, CameraOf(1080, 2400)); }
    // Copies the commands of one type out of the buffer in order, so the copies outlive the next
    // Run.
    template <class T>
    std::vector<T> Recorded() const {
        std::vector<T> found;
        for (const auto& command : buffer.Commands()) {
            if (auto* c = std::get_if<T>(&command)) found.push_back(*c);
        }
        return found;
    }
    // Finds the first setting of a global by its property id, or null when it was not set. The
    // pointer leads into the buffer and is valid until the next Run clears it.
    const engine::ShaderValue* Global(std::string_view name) const {
        const int id = engine::ShaderNames::PropertyId(name);
        for (const auto& command : buffer.Commands()) {
            if (auto* c = std::get_if<SetGlobal>(&command); c && c->nameId == id) return &c->value;
        }
        return nullptr;
    }
    engine::Vector4 GlobalVector(std::string_view name) const {
        const engine::ShaderValue* value = Global(name);
        const auto* vector = value ? std::get_if<engine::Vector4>(value) : nullptr;
        // A missing global, or one of another type, fails the test here and yields a vector of -1,
        // so the caller goes on without following a null pointer.
        EXPECT_NE(vector, nullptr) << name;
        return vector ? *vector : engine::Vector4(-1.0f);
    }

    engine::CommandBuffer buffer;
    std::string resultName;
    engine::RenderTargetIdentifier resultTarget;
};

// The lines of the targets and draws, for the chains.
std::vector<std::string> Chain(const std::vector<std::string>& lines) {
    // Drops SetRenderTarget lines and most globals. The source texture stays, and so does the
    // global through which bloom hands its blurred picture to the combine pass.
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.starts_with("GetTemporaryRT") || line.starts_with("ReleaseTemporaryRT") ||
            line.starts_with("DrawProcedural") || line.starts_with("SetGlobal _postProcessSourceTex") ||
            line.starts_with("SetGlobal _POSTPROCESS_BLOOM_TEX_TEMP"))
            found.push_back(line);
    }
    return found;
}

// Shortens each request to name and size: "GetTemporaryRT _DofTex_Final 1080x2400 depth 0 samples
// 1" becomes "_DofTex_Final 1080x2400".
std::vector<std::string> Sizes(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const std::string& line : game::test::Starting(lines, "GetTemporaryRT")) {
        const std::size_t name = line.find(' ') + 1;
        // Start of the size, one past the space that ends the name; the line is then cut at the
        // next space.
        const std::size_t size = line.find(' ', name) + 1;
        found.push_back(line.substr(name, line.find(' ', size) - name));
    }
    return found;
}

}  // namespace

TEST_F(PostEffectTests, SingleDrawEffectsFeedTheirGlobalsAndDrawIntoATargetOfTheirOwn) {
    struct Case {
        std::shared_ptr<PostProcessBase> effect;
        std::string shader;
        std::string target;
        std::vector<std::string> globals;
    };
    auto grading = std::make_shared<ShadowsMidtonesHighlightsPostProcess>();
    // Gamma 0.5 is linear 0.214041; alpha stays.
    grading->shadowsMidtonesHighlights.shadows = {0.5f, 1, 0, 0.3f};
    // Small values sit on the straight part of the sRGB curve: 0.04 / 12.92 = 0.00309598. The
    // alpha of 0.6 passes through unchanged.
    grading->shadowsMidtonesHighlights.highlights = {0.04f, 0.5f, 1, 0.6f};
    auto chromatic = std::make_shared<ChromaticAbberationPostProcess>();
    // The default quality is Low, so High shows that the effect's own field picks the keyword.
    chromatic->axialQuality = QualityLevel::High;
    // The order matters: the motion blur is taken from here as index 3 after the loop.
    const Case cases[] = {
        {std::make_shared<VignettePostProcess>(),
         "Hidden/KovraRender/PostProcess/Vignette",
         "_VignetteTex",
         {"SetGlobal _vignetteColor = (0.25, 0.7, 0.25, 1)", "SetGlobal _vignette = 0.8"}},
        {grading,
         "Hidden/KovraRender/PostProcess/ShadowsMidtonesHighlights",
         "_SHADOW_MIDTONES_HIGHLIGHTS_TEX",
         {"SetGlobal _SMHShadows = (0.214041, 1, 0, 0.3)", "SetGlobal _SMHMidtones = (1, 1, 1, 1)",
          "SetGlobal _SMHHighlights = (0.00309598, 0.214041, 1, 0.6)",
          "SetGlobal _SMHRange = (0, 0.3, 0.55, 1)"}},
        {std::make_shared<KovraColorCorrectionPostProcess>(),
         "Hidden/KovraRender/PostProcess/ColorCorrection",
         "_KOVRA_COLOR_CORRECTION_TEX",
         {"SetGlobal _kovraColorCorrectionLumaWeights = (0.25, 0.7, 0.25, 1)",
          "SetGlobal _kovraColorCorrectionSaturation = 0.8"}},
        {std::make_shared<MotionBlurPostProcess>(),
         "Hidden/KovraRender/PostProcess/CameraMotionBlur",
         "_KOVRA_MOTION_BLUR_TEX",
         {"SetGlobal _KovraMotionBlurIterations = 2", "SetGlobal _KovraCameraVelocityClamp = 0",
          "SetGlobal _KovraMotionBlurIntensity = 0"}},
        {chromatic,
         "Hidden/KovraRender/PostProcess/ChromaticAbberation",
         "_ChromaticAbberationTex",
         {"SetGlobal _LateralShift = 0.3", "SetGlobal _AxialStrength = 0.8", "SetGlobal _AxialShift = 0.3",
          "EnableKeyword AXIAL_SAMPLE_HIGH", "DisableKeyword AXIAL_SAMPLE_LOW"}},
        {std::make_shared<BlackWhitePostProcess>(),
         "Hidden/KovraRender/PostProcess/BlackWhite",
         "_POST_PROCESS_BW_TEX",
         {"SetGlobal _bwContrast = 2.3", "SetGlobal _bwSaturation = 1.2",
          "SetGlobal _colorWeight = (1, 0, 0, 0)", "SetGlobal _bwToColorByWeight = (1.1, 0.5, 0.5, 0)"}},
    };
    for (const Case& c : cases) {
        // Each effect writes its globals first and then the same four steps: request its target at
        // camera size, set the source, bind the target, draw pass 0. Comparing whole lists also
        // catches an extra command.
        std::vector<std::string> expected = c.globals;
        expected.insert(expected.end(),
                        {"GetTemporaryRT " + c.target + " 1080x2400 depth 0 samples 1",
                         "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", "SetRenderTarget " + c.target,
                         "DrawProcedural " + c.shader + " pass 0 vertices 3"});
        EXPECT_EQ(Run(*c.effect), expected) << c.shader;
        // The name and the target returned must both stand for the effect's own texture, since the
        // next effect in a chain reads from it.
        EXPECT_EQ(resultName, c.target) << c.shader;
        EXPECT_EQ(resultTarget.nameId, engine::ShaderNames::PropertyId(c.target)) << c.shader;
        const auto targets = Recorded<GetTemporaryRT>();
        // Stops the test before the indexing if the number of targets is wrong.
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0].descriptor.colorFormat, engine::RenderTextureFormat::Default) << c.shader;
    }
    // The motion blur's count is an integer global, for the shader's loop.
    Run(*cases[3].effect);
    const engine::ShaderValue* iterations = Global("_KovraMotionBlurIterations");
    ASSERT_NE(iterations, nullptr);
    // The described line shows a 2 without its type, so the stored type is checked itself.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(*iterations));
}

// An axial strength of zero turns both variants off whatever the quality; above zero, exactly one
// is on.
TEST_F(PostEffectTests, TheAxialKeywordsFollowQualityAndAreBothOffWithoutAxialStrength) {
    struct Case {
        float strength;
        QualityLevel quality;
        std::vector<std::string> keywords;
    };
    const Case cases[] = {
        {0, QualityLevel::Low, {"DisableKeyword AXIAL_SAMPLE_HIGH", "DisableKeyword AXIAL_SAMPLE_LOW"}},
        {0, QualityLevel::High, {"DisableKeyword AXIAL_SAMPLE_HIGH", "DisableKeyword AXIAL_SAMPLE_LOW"}},
        {0.8f, QualityLevel::Low, {"DisableKeyword AXIAL_SAMPLE_HIGH", "EnableKeyword AXIAL_SAMPLE_LOW"}},
        {0.8f, QualityLevel::High, {"EnableKeyword AXIAL_SAMPLE_HIGH", "DisableKeyword AXIAL_SAMPLE_LOW"}},
    };
    // One effect serves all cases, so each Run has to write both keywords; one left out would keep
    // its state from the run before.
    ChromaticAbberationPostProcess effect;
    for (const Case& c : cases) {
        effect.axialStrength = c.strength;
        effect.axialQuality = c.quality;
        const auto lines = Run(effect);
        // Enabled lines are gathered first, then disabled ones, and both sides are sorted, so the
        // order of recording does not count here.
        std::vector<std::string> keywords = game::test::Starting(lines, "EnableKeyword");
        for (const std::string& line : lines) {
            if (line.starts_with("DisableKeyword")) keywords.push_back(line);
        }
        std::sort(keywords.begin(), keywords.end());
        std::vector<std::string> expected = c.keywords;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keywords, expected) << c.strength << " " << static_cast<int>(c.quality);
    }
}

// The answer matters to the renderer, which sets up a separate depth target when an effect in the
// chain wants depth.
TEST_F(PostEffectTests, OnlyMotionBlurAndDepthOfFieldAskForTheDepthTexture) {
    EXPECT_FALSE(VignettePostProcess().UseDepthTexture());
    EXPECT_FALSE(ShadowsMidtonesHighlightsPostProcess().UseDepthTexture());
    EXPECT_FALSE(KovraColorCorrectionPostProcess().UseDepthTexture());
    EXPECT_TRUE(MotionBlurPostProcess().UseDepthTexture());
    EXPECT_FALSE(ChromaticAbberationPostProcess().UseDepthTexture());
    EXPECT_TRUE(DepthOfFieldPostProcess().UseDepthTexture());
    EXPECT_FALSE(BloomEffectPostProcess().UseDepthTexture());
    EXPECT_FALSE(BlackWhitePostProcess().UseDepthTexture());
    // Each effect's own flag is what it answers.
    VignettePostProcess off;
    off.enabled = false;
    EXPECT_FALSE(off.Enabled());
}

TEST_F(PostEffectTests, AnEffectMakesItsMaterialOnceAndAgainForNewShaders) {
    VignettePostProcess vignette;
    BloomEffectPostProcess bloom;
    Run(vignette);
    // Copied out of the record, because the next Run clears the buffer.
    const engine::MaterialPtr first = Recorded<DrawProcedural>().at(0).material;
    Run(vignette);
    // The second Run must reuse the material instead of making one for each frame.
    EXPECT_EQ(Recorded<DrawProcedural>().at(0).material, first);
    Run(bloom);
    EXPECT_NE(Recorded<DrawProcedural>().at(0).material, first) << "each asset has its own";
    const engine::MaterialPtr& copy = PostProcessBase::GetMaterial();
    EXPECT_EQ(PostProcessBase::GetMaterial(), copy);
    // New shaders: the old material went with the old ones.
    PostProcessBase::UseShaders(&Render().Assets());
    Run(vignette);
    EXPECT_NE(Recorded<DrawProcedural>().at(0).material, first);
}

TEST_F(PostEffectTests, AMissingShaderIsNamedOnceAndItsDrawsStillRecorded) {
    LogCapture log;
    // With no shader source each lookup fails, although the fixture had set one.
    PostProcessBase::UseShaders(nullptr);
    VignettePostProcess vignette;
    VignettePostProcess another;
    Run(vignette);
    Run(another);
    // Two effects miss the same shader, yet one error is logged: the report goes by shader, not by
    // effect.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries()[0].message,
              "The post-effect shader Hidden/KovraRender/PostProcess/Vignette does not exist: its effect is "
              "drawn magenta");
    const auto draws = Recorded<DrawProcedural>();
    // The buffer holds the second effect's run, so even the effect that logged nothing records its
    // draw, with a material that has no shader.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].material->GetShader(), nullptr);
}

TEST_F(PostEffectTests, BloomChainsHalveOnTheWayDownAndDoubleOnTheWayUp) {
    BloomEffectPostProcess bloom;
    bloom.blurIterations = 2;
    bloom.initialDownScale = InitialDownScale::x2;
    const std::string draw = "DrawProcedural Hidden/KovraRender/PostProcess/Bloom pass ";
    // With 2 iterations there is one step down and one up: 540x1200 from the prefilter, 270x600,
    // back to 540x1200, and the result at full size. Each blur target is released right after the
    // draw that reads it, and the last one is published as _POSTPROCESS_BLOOM_TEX_TEMP for the
    // combine pass.
    EXPECT_EQ(Chain(Run(bloom)),
              (std::vector<std::string>{
                  "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_TEMP 540x1200 depth 0 samples 1",
                  "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "0 vertices 3",
                  "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_DOWN_1 270x600 depth 0 samples 1",
                  "SetGlobal _postProcessSourceTex = _POSTPROCESS_BLOOM_TEX_TEMP", draw + "1 vertices 3",
                  "ReleaseTemporaryRT _POSTPROCESS_BLOOM_TEX_TEMP",
                  "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_UP_1 540x1200 depth 0 samples 1",
                  "SetGlobal _postProcessSourceTex = _POSTPROCESS_BLOOM_TEX_DOWN_1", draw + "2 vertices 3",
                  "ReleaseTemporaryRT _POSTPROCESS_BLOOM_TEX_DOWN_1",
                  "SetGlobal _POSTPROCESS_BLOOM_TEX_TEMP = _POSTPROCESS_BLOOM_TEX_UP_1",
                  "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_RESULT 1080x2400 depth 0 samples 1",
                  "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "3 vertices 3",
                  "ReleaseTemporaryRT _POSTPROCESS_BLOOM_TEX_UP_1"}));
    EXPECT_EQ(resultName, "_POSTPROCESS_BLOOM_TEX_RESULT");

    // Five iterations make four steps each way. Sizes are halved in integers, 135 to 67 to 33 to
    // 16, and the way up doubles the truncated size, 32, 64, 128, 256, so it ends at 256x592 and
    // not at the 270x600 it began with.
    bloom.blurIterations = 5;
    bloom.initialDownScale = InitialDownScale::x4;
    EXPECT_EQ(Sizes(Run(bloom)),
              (std::vector<std::string>{
                  "_POSTPROCESS_BLOOM_TEX_TEMP 270x600", "_POSTPROCESS_BLOOM_TEX_DOWN_1 135x300",
                  "_POSTPROCESS_BLOOM_TEX_DOWN_2 67x150", "_POSTPROCESS_BLOOM_TEX_DOWN_3 33x75",
                  "_POSTPROCESS_BLOOM_TEX_DOWN_4 16x37", "_POSTPROCESS_BLOOM_TEX_UP_1 32x74",
                  "_POSTPROCESS_BLOOM_TEX_UP_2 64x148", "_POSTPROCESS_BLOOM_TEX_UP_3 128x296",
                  "_POSTPROCESS_BLOOM_TEX_UP_4 256x592", "_POSTPROCESS_BLOOM_TEX_RESULT 1080x2400"}));

    // One iteration or fewer leaves only prefilter and combine: no steps down or up, and the
    // prefiltered target itself goes to the combine pass. The x4 scale is still set, hence
    // 270x600.
    for (int iterations : {1, 0, -3}) {
        bloom.blurIterations = iterations;
        EXPECT_EQ(Chain(Run(bloom)),
                  (std::vector<std::string>{
                      "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_TEMP 270x600 depth 0 samples 1",
                      "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "0 vertices 3",
                      "SetGlobal _POSTPROCESS_BLOOM_TEX_TEMP = _POSTPROCESS_BLOOM_TEX_TEMP",
                      "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_RESULT 1080x2400 depth 0 samples 1",
                      "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "3 vertices 3",
                      "ReleaseTemporaryRT _POSTPROCESS_BLOOM_TEX_TEMP"}))
            << iterations;
    }
}

TEST_F(PostEffectTests, BloomSetsItsFilterSpreadAndIntensity) {
    BloomEffectPostProcess bloom;
    bloom.blurSize = 1.5f;
    bloom.intensity = 0.7f;
    // blurSize arrives as _Spread and intensity as _BloomIntensity. _BloomFilter comes from fields
    // left at their defaults, so a changed default shows up here.
    const auto lines = Run(bloom);
    EXPECT_NE(game::test::IndexOf(lines, "SetGlobal _BloomFilter = (0.25, 0.125, 0.25, 1.99984)"), -1);
    EXPECT_NE(game::test::IndexOf(lines, "SetGlobal _Spread = 1.5"), -1);
    EXPECT_NE(game::test::IndexOf(lines, "SetGlobal _BloomIntensity = 0.7"), -1);
}

TEST_F(PostEffectTests, BloomAboveFiveIterationsIsHeldToFiveWithOneWarning) {
    LogCapture log;
    BloomEffectPostProcess bloom;
    bloom.SetAssetName("BigBloom");
    bloom.blurIterations = 9;
    bloom.ValidateOnce();
    // The second call must do nothing, or there would be two warnings.
    bloom.ValidateOnce();
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_NE(log.Entries()[0].message.find("BigBloom"), std::string::npos);
    EXPECT_NE(log.Entries()[0].message.find("blurIterations 9"), std::string::npos);
    // The check writes the limit back into the field and does not merely cap it while drawing.
    EXPECT_EQ(bloom.blurIterations, 5);
    const auto fiveSteps = Sizes(Run(bloom));
    // Ten targets: the prefilter, four down, four up and the result.
    EXPECT_EQ(fiveSteps.size(), 10u);
    // Set in code after the load: held to the same chain, without a sixth name.
    bloom.blurIterations = 12;
    // The check has already run and does not see the 12, so Process has to apply the limit itself.
    EXPECT_EQ(Sizes(Run(bloom)), fiveSteps);
}

TEST_F(PostEffectTests, AnOutOfRangeEnumIsALoadErrorAndTheDefaultIsUsed) {
    LogCapture log;
    BloomEffectPostProcess bloom;
    bloom.SetAssetName("OddBloom");
    // 7 and -1 are cast past the type system, as a damaged asset could hold them.
    bloom.initialDownScale = static_cast<InitialDownScale>(7);
    ChromaticAbberationPostProcess chromatic;
    chromatic.SetAssetName("OddFringe");
    chromatic.axialQuality = static_cast<QualityLevel>(-1);
    bloom.ValidateOnce();
    chromatic.ValidateOnce();
    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message,
              "The post effect OddBloom: initialDownScale 7 is no InitialDownScale; the default is used");
    EXPECT_EQ(log.Entries()[1].message,
              "The post effect OddFringe: axialQuality -1 is no QualityLevel; the default is used");
    // The defaults are written into the fields, so the Run below works with x2 and halves
    // 1080x2400 to 540x1200.
    EXPECT_EQ(bloom.initialDownScale, InitialDownScale::x2);
    EXPECT_EQ(chromatic.axialQuality, QualityLevel::Low);
    EXPECT_EQ(Sizes(Run(bloom)).at(0), "_POSTPROCESS_BLOOM_TEX_TEMP 540x1200");
    // A value set in code later is the caller's fault: it throws.
    bloom.initialDownScale = static_cast<InitialDownScale>(2);
    EXPECT_THROW(Run(bloom), engine::ArgumentOutOfRangeException);
}

TEST_F(PostEffectTests, DepthOfFieldSetsItsLensValuesAndDrawsItsPassesInOrder) {
    DepthOfFieldPostProcess dof;
    const auto lines = Run(dof);
    // 50 mm at f/5.6 focused at 10 m; the radius is capped by 14 pixels of 2400.
    const engine::Vector4 coc = GlobalVector("_CoCParams");
    EXPECT_FLOAT_EQ(coc.x, 10);
    // The aperture is 50 / 5.6 = 8.929 mm. Times the focal length of 0.05 m and divided by 9.95 m,
    // the focus distance less the focal length, this gives 0.04487.
    EXPECT_NEAR(coc.y, (50.0 / 5.6) * 0.05 / (10 - 0.05), 1e-6);
    EXPECT_NEAR(coc.y, 0.04487, 1e-5);
    // 14 / 2400 = 0.00583 lies under the cap of 0.05 and is used as it is.
    EXPECT_FLOAT_EQ(coc.z, 14.0f / 2400.0f);
    // Height over width of the half-size targets, 1200 / 540 = 2.222.
    EXPECT_FLOAT_EQ(coc.w, 1.0f / (540.0f / 1200.0f));
    EXPECT_EQ(GlobalVector("_DownSampleScaleFactor"), engine::Vector4(0.5f, 0.5f, 2, 2));
    EXPECT_EQ(GlobalVector("_BokehConstants"), engine::Vector4(2.0f / 2400, 4.0f / 2400, 0, 0));
    const engine::ShaderValue* kernel = Global("_BokehKernel");
    ASSERT_NE(kernel, nullptr);
    ASSERT_TRUE(std::holds_alternative<std::vector<engine::Vector4>>(*kernel));
    // The rings hold 7, 14 and 21 samples, 42 together.
    EXPECT_EQ(std::get<std::vector<engine::Vector4>>(*kernel).size(), 42u);

    const std::string draw = "DrawProcedural Hidden/KovraRender/PostProcess/DepthOfField pass ";
    // The camera picture is the source of passes 0, 1 and 4. Between them, pass 2 reads _DoFTex_0
    // and pass 3 reads _DoFTex_1. The three working targets stay held until the last draw, and
    // _DofTex_Final is left to the caller to release.
    EXPECT_EQ(Chain(lines), (std::vector<std::string>{
                                "GetTemporaryRT _FullCoCTexture 1080x2400 depth 0 samples 1",
                                "GetTemporaryRT _DoFTex_0 540x1200 depth 0 samples 1",
                                "GetTemporaryRT _DoFTex_1 540x1200 depth 0 samples 1",
                                "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "0 vertices 3",
                                "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "1 vertices 3",
                                "SetGlobal _postProcessSourceTex = _DoFTex_0", draw + "2 vertices 3",
                                "SetGlobal _postProcessSourceTex = _DoFTex_1", draw + "3 vertices 3",
                                "GetTemporaryRT _DofTex_Final 1080x2400 depth 0 samples 1",
                                "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX", draw + "4 vertices 3",
                                "ReleaseTemporaryRT _DoFTex_0", "ReleaseTemporaryRT _DoFTex_1",
                                "ReleaseTemporaryRT _FullCoCTexture"}));
    EXPECT_EQ(resultName, "_DofTex_Final");
    const auto targets = Recorded<GetTemporaryRT>();
    ASSERT_EQ(targets.size(), 4u);
    // The targets come in order of request: the full-size _FullCoCTexture with one channel, the
    // two half-size ones in half floats, and the final one in the default format.
    EXPECT_EQ(targets[0].descriptor.colorFormat, engine::RenderTextureFormat::R8);
    EXPECT_EQ(targets[1].descriptor.colorFormat, engine::RenderTextureFormat::ARGBHalf);
    EXPECT_EQ(targets[2].descriptor.colorFormat, engine::RenderTextureFormat::ARGBHalf);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[i].filter, engine::FilterMode::Bilinear) << i;
    EXPECT_EQ(targets[3].descriptor.colorFormat, engine::RenderTextureFormat::Default);

    // A low camera: the radius stays at its cap of 0.05.
    Run(dof, CameraOf(300, 200));
    EXPECT_FLOAT_EQ(GlobalVector("_CoCParams").z, 0.05f);
    // An odd width: the aspect is taken from the integer halves.
    Run(dof, CameraOf(1081, 2401));
    EXPECT_FLOAT_EQ(GlobalVector("_CoCParams").w, 1.0f / (540.0f / 1200.0f));
}

// The samples lie ring after ring: indices 0 to 6, 7 to 20 and 21 to 41, each ring starting at
// angle 0.
TEST_F(PostEffectTests, TheBokehKernelHasItsThreeRingsOfSevenFourteenAndTwentyOneSamples) {
    DepthOfFieldPostProcess dof;
    dof.bladeCurvature = 1;  // round: every sample at its ring's radius
    dof.PrepareBokehKernel(0.01f, 2);
    const auto& round = dof.Kernel();
    // Shares of the largest radius: 1.142857 / 3.142857 = 0.3636, then 0.6818, then 1. The offset
    // of 1/7 keeps the innermost ring away from the centre.
    const float radii[] = {(1 + 1 / 7.0f) / (3 + 1 / 7.0f), (2 + 1 / 7.0f) / (3 + 1 / 7.0f), 1};
    int index = 0;
    for (int ring = 0; ring < 3; ++ring) {
        const int points = 7 * (ring + 1);
        for (int point = 0; point < points; ++point, ++index) {
            const engine::Vector4& sample = round[static_cast<std::size_t>(index)];
            const double phi = 2 * 3.14159265358979 * point / points;
            EXPECT_NEAR(sample.z, radii[ring] * 0.01f, 1e-7) << index;
            EXPECT_NEAR(sample.x, radii[ring] * 0.01f * std::cos(phi), 1e-7) << index;
            EXPECT_NEAR(sample.y, radii[ring] * 0.01f * std::sin(phi), 1e-7) << index;
            // The fourth component is x scaled by the second argument, here 2.
            EXPECT_NEAR(sample.w, sample.x * 2, 1e-7) << index;
        }
    }
    // Straight blades: the first sample of each ring lies on the middle of a pentagon's edge, at
    // cos(36 degrees) of the ring's radius; a rotation turns the samples the other way.
    dof.bladeCurvature = 0;
    dof.bladeRotation = 90;
    dof.PrepareBokehKernel(0.01f, 2);
    const auto& blades = dof.Kernel();
    // Index 21 opens the outer ring, whose share is 1, so its length is 0.01 * cos(36 degrees) =
    // 0.00809.
    EXPECT_NEAR(blades[21].z, 0.01f * std::cos(3.14159265f / 5), 1e-7);
    EXPECT_NEAR(blades[21].x, 0, 1e-7);
    // With a rotation of 90 degrees the sample turns from the x axis to negative y.
    EXPECT_NEAR(blades[21].y, -0.01f * std::cos(3.14159265f / 5), 1e-7);
}

TEST_F(PostEffectTests, TheKernelIsRebuiltOnlyWhenTheBladeValuesChange) {
    DepthOfFieldPostProcess dof;
    dof.PrepareBokehKernel(0.01f, 1);
    // Held by value, so a later rebuild inside the effect cannot change what is compared.
    const auto first = dof.Kernel();
    EXPECT_NEAR(first[21].z, 0.01f, 1e-7);
    // A new camera size alone keeps the kernel.
    dof.PrepareBokehKernel(0.02f, 3);
    EXPECT_EQ(dof.Kernel(), first);
    struct Change {
        const char* name;
        void (*apply)(DepthOfFieldPostProcess&);
    };
    const Change changes[] = {
        {"blade count", [](DepthOfFieldPostProcess& d) { d.bladeCount = 6; }},
        {"curvature", [](DepthOfFieldPostProcess& d) { d.bladeCurvature = 0.5f; }},
        {"rotation", [](DepthOfFieldPostProcess& d) { d.bladeRotation = 10; }},
    };
    // Grows with each change, because with round blades a new blade count alone gives the same
    // samples. A rebuild then shows in the radius, 0.03, 0.04 and 0.05, and a skipped one leaves
    // the old kernel.
    float radius = 0.02f;
    for (const Change& change : changes) {
        const auto before = dof.Kernel();
        // The changes add up on one effect, so each is measured against the kernel the step before
        // left behind.
        change.apply(dof);
        radius += 0.01f;
        dof.PrepareBokehKernel(radius, 1);
        EXPECT_NE(dof.Kernel(), before) << change.name;
    }
}

TEST_F(PostEffectTests, DepthOfFieldValuesThatDivideByZeroAreLoadErrorsAndTakeTheirDefaults) {
    struct Case {
        const char* field;
        void (*apply)(DepthOfFieldPostProcess&);
        const char* message;
    };
    // A focus distance of 0.05 m equals the 50 mm focal length, so the difference in the divisor
    // would be zero.
    const Case cases[] = {
        {"aperture", [](DepthOfFieldPostProcess& d) { d.aperture = 0; },
         "The post effect Lens: aperture 0 divides by zero; the default is used"},
        {"bladeCount", [](DepthOfFieldPostProcess& d) { d.bladeCount = 0; },
         "The post effect Lens: bladeCount 0 is no number of blades; the default is used"},
        {"focusDistance", [](DepthOfFieldPostProcess& d) { d.focusDistance = 0.05f; },
         "The post effect Lens: focusDistance 0.050000 is not beyond the focal length; the default is used"},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the count at zero, which lets the test expect exactly
        // one error.
        LogCapture log;
        DepthOfFieldPostProcess dof;
        dof.SetAssetName("Lens");
        c.apply(dof);
        dof.ValidateOnce();
        ASSERT_EQ(log.Count(engine::LogType::Error), 1) << c.field;
        EXPECT_EQ(log.Entries()[0].message, c.message);
        Run(dof);
        const engine::Vector4 coc = GlobalVector("_CoCParams");
        // Only the default aperture and focus distance together give 0.04487, so the value shows
        // that the default was put back. The blade count has no part in it and is covered by the
        // kernel check.
        EXPECT_NEAR(coc.y, 0.04487, 1e-5) << c.field;
        // A division by zero blades would leave samples that are not finite.
        for (const engine::Vector4& sample : dof.Kernel()) ASSERT_TRUE(std::isfinite(sample.x)) << c.field;
    }
}
