/*
 * Runs whole chains of real post effects through the pipeline and checks the order of the recorded
 * commands. The fixture registers shaders, settings and effects by name, and the camera reaches
 * them through asset references, so loading and its error reports are exercised as well. Tests add
 * effects in chain order, draw frames and search the described lines by prefix or position. A
 * helper follows each temporary target from its request to its release.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Bloom/BloomEffectPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ColorCorrection/KovraColorCorrectionPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/DepthOfField/DepthOfFieldPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Vignette/VignettePostProcess.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using game::test::IndexOf;
using game::test::LogCapture;
using game::test::PipelineFixture;
using game::test::Starting;

namespace {

// The chain of a game camera whose settings list real effects.
class PostProcessChainTests : public PipelineFixture {
protected:
    PostProcessChainTests() {
        // Stand-ins with the passes of the shaders the effects name.
        AddShader(std::string(PostProcessBase::CopyShaderName), engine::Shader::kQueueGeometry, {"", ""});
        // Bloom needs four passes, drawn as 0 to 3: prefilter, down, up and combine.
        AddShader(std::string(BloomEffectPostProcess::ShaderName), engine::Shader::kQueueGeometry,
                  {"", "", "", ""});
        AddShader(std::string(VignettePostProcess::ShaderName), engine::Shader::kQueueGeometry, {""});
        AddShader(std::string(KovraColorCorrectionPostProcess::ShaderName), engine::Shader::kQueueGeometry,
                  {""});
        // Depth of field draws passes 0 to 4, hence five entries.
        AddShader(std::string(DepthOfFieldPostProcess::ShaderName), engine::Shader::kQueueGeometry,
                  {"", "", "", "", ""});
        Pipeline();
        settings = std::make_shared<RenderSettings>();
        assets.Add("ChainSettings", settings);
        KovraRenderCamera& camera = GameCamera("Game", {0, 0, -10}, nullptr);
        // The settings are referenced by name instead of by object, which lets the error for a bad
        // entry say ChainSettings.
        camera.settings = AssetReference<RenderSettings>("ChainSettings");
    }
    // Makes the effect, registers it under the name and appends a reference by that name. Calls
    // therefore fix the chain order, and the returned pointer lets a test change values before the
    // first Frame loads the chain.
    template <class T>
    std::shared_ptr<T> Add(const std::string& name) {
        auto effect = std::make_shared<T>();
        effect->SetAssetName(name);
        assets.Add(name, effect);
        settings->postProcessing.emplace_back(name);
        return effect;
    }

    std::shared_ptr<RenderSettings> settings;
};

// Every temporary obtained in the lines is released after it, at most once between obtains.
void ExpectEveryTemporaryReleased(const std::vector<std::string>& lines) {
    // Counts by target name: 1 while held, 0 otherwise. A name seen for the first time starts at
    // 0.
    std::map<std::string, int> held;
    for (const std::string& line : lines) {
        if (line.starts_with("GetTemporaryRT ")) {
            // The prefix is 15 characters long and the name runs to the next space:
            // "GetTemporaryRT _VignetteTex 1080x1920 ..." gives the 12 characters of _VignetteTex.
            const std::string name = line.substr(15, line.find(' ', 15) - 15);
            // The comparison uses the count before the increment, so a second request without a
            // release between them sees 1 and fails.
            EXPECT_EQ(held[name]++, 0) << name << " obtained while held";
        } else if (line.starts_with("ReleaseTemporaryRT ")) {
            const std::string name = line.substr(19);
            // A release of something not held is passed over instead of counting to -1, because
            // the renderer releases _FRAME_BUFFER_TEX once after the final copy and again at its
            // clean-up.
            if (held[name] > 0) --held[name];
        }
    }
    for (const auto& [name, count] : held) EXPECT_EQ(count, 0) << name << " never released";
}

}  // namespace

TEST_F(PostProcessChainTests, TheEffectsRunInListOrderEachOnTheLastOnesTarget) {
    Add<BloomEffectPostProcess>("Glow");
    Add<VignettePostProcess>("Edges");
    Add<KovraColorCorrectionPostProcess>("Grade");
    const auto lines = Frame();
    // Each draw sets its source just before it, so these lines in order are the path the picture
    // takes through the chain.
    const std::vector<std::string> sources = Starting(lines, "SetGlobal _postProcessSourceTex");
    // Bloom: prefilter, down, up and combine; then the vignette on the bloom's result, the grading
    // on the vignette's, and the final copy of the grading's.
    EXPECT_EQ(sources, (std::vector<std::string>{
                           "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX",
                           "SetGlobal _postProcessSourceTex = _POSTPROCESS_BLOOM_TEX_TEMP",
                           "SetGlobal _postProcessSourceTex = _POSTPROCESS_BLOOM_TEX_DOWN_1",
                           "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX",
                           "SetGlobal _postProcessSourceTex = _POSTPROCESS_BLOOM_TEX_RESULT",
                           "SetGlobal _postProcessSourceTex = _VignetteTex",
                           "SetGlobal _postProcessSourceTex = _KOVRA_COLOR_CORRECTION_TEX",
                       }));
    const int copy = IndexOf(lines, "SetRenderTarget camera target");
    // IndexOf gives -1 for a line that is not there, so the position must be checked before others
    // are compared with it.
    ASSERT_NE(copy, -1);
    EXPECT_LT(IndexOf(lines, "BeginSample Grade"), copy);
    // Glow was added before Edges and has to be sampled before it.
    EXPECT_LT(IndexOf(lines, "BeginSample Glow"), IndexOf(lines, "BeginSample Edges"));
    ExpectEveryTemporaryReleased(lines);
}

TEST_F(PostProcessChainTests, DepthOfFieldWithMultisamplingReadsTheResolvedDepth) {
    Pipeline().msaaMode = MSAAMode::_4x;
    Add<DepthOfFieldPostProcess>("Lens");
    const auto lines = Frame();
    // Pass 1 of the copy shader is the depth resolve; pass 0 is the colour copy.
    const int resolve =
        IndexOf(lines, "DrawProcedural Hidden/KovraRender/PostProcess/CopyPass pass 1 vertices 3");
    ASSERT_NE(resolve, -1);
    EXPECT_LT(IndexOf(lines, "EnableKeyword _DEPTH_MSAA_4"), resolve);
    // Three steps have to follow one another: the keyword for 4 samples before the resolve, the
    // resolve before the depth is published as a global, and that before the effect asks for its
    // first target. Otherwise the lens would read depth not yet written.
    EXPECT_LT(resolve, IndexOf(lines, "SetGlobal _CAMERA_DEPTH_TEX = _CAMERA_DEPTH_TEX"));
    EXPECT_LT(IndexOf(lines, "SetGlobal _CAMERA_DEPTH_TEX = _CAMERA_DEPTH_TEX"),
              IndexOf(lines, "GetTemporaryRT _FullCoCTexture 1080x1920 depth 0 samples 1"));
    ExpectEveryTemporaryReleased(lines);
}

TEST_F(PostProcessChainTests, AMissingEntryIsNamedWithItsSettingsAndTheRestOfTheChainRuns) {
    LogCapture log;
    // This name is not registered, and it stands ahead of Edges, so the vignette runs only if the
    // chain goes on past the gap.
    settings->postProcessing.emplace_back("NoSuchEffect");
    Add<VignettePostProcess>("Edges");
    // Two frames are drawn but one error is expected: the missing entry is reported once, not each
    // frame.
    Frame();
    const auto lines = Frame();
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Entries()[0].message.starts_with(
        "The render settings ChainSettings list the post effect NoSuchEffect, which cannot be loaded"))
        << log.Entries()[0].message;
    // The final copy reads _VignetteTex, which shows that the effect behind the missing entry was
    // drawn.
    EXPECT_NE(IndexOf(lines, "SetGlobal _postProcessSourceTex = _VignetteTex"), -1);
}

TEST_F(PostProcessChainTests, AnEffectIsCheckedWhenTheChainFirstLoadsIt) {
    LogCapture log;
    auto bloom = Add<BloomEffectPostProcess>("OddBloom");
    // Set before the first frame, because the check happens when the chain loads the effect. The
    // second frame must not report it again.
    bloom->initialDownScale = static_cast<InitialDownScale>(5);
    Frame();
    const auto lines = Frame();
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries()[0].message,
              "The post effect OddBloom: initialDownScale 5 is no InitialDownScale; the default is used");
    // The default halves the size: 1080x1920 becomes 540x960.
    EXPECT_NE(IndexOf(lines, "GetTemporaryRT _POSTPROCESS_BLOOM_TEX_TEMP 540x960 depth 0 samples 1"), -1);
}
