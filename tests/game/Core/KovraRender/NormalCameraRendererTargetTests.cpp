/*
 * Records the commands of a drawn frame and checks which temporary targets the camera renderer
 * obtains, binds and gives back for combinations of multisampling and post effects. The tests
 * steer it through the fixture: they set the pipeline's msaaMode and the camera's settings, call
 * Frame, and compare the described lines or the typed commands. One test calls the depth copy
 * directly on a command buffer of its own. The last one checks that the shader behind the final
 * copy follows a rebuilt pipeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "tests/game/Core/KovraRender/Support/FakeEffect.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"

using namespace game;
using engine::render_commands::GetTemporaryRT;
using engine::render_commands::SetRenderTarget;
using game::test::FakeEffect;
using game::test::PipelineFixture;

namespace {

// What the pass does with targets: obtains, sets, releases, and the full-screen draws between.
std::vector<std::string> TargetLines(const std::vector<std::string>& lines) {
    // Matches by prefix and keeps the recorded order, so a test can compare a whole sequence.
    // Keyword, global and sample lines drop out.
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.starts_with("GetTemporaryRT") || line.starts_with("SetRenderTarget") ||
            line.starts_with("ReleaseTemporaryRT") || line.starts_with("DrawProcedural"))
            found.push_back(line);
    }
    return found;
}

// Stops before the pass number: the tests append pass 0 for a colour copy and pass 1 for the depth
// resolve.
constexpr const char* kCopy = "DrawProcedural Hidden/KovraRender/PostProcess/CopyPass";

}  // namespace

// An empty list means the camera draws straight into its own target. Multisampling or an effect
// brings in _FRAME_BUFFER_TEX, whose own depth drops from 24 to 0 once an effect wants depth,
// because depth then lives in a separate target. With 2 samples that target is
// _CAMERA_DEPTH_TEX_MSAA, resolved into _CAMERA_DEPTH_TEX by pass 1; with one sample
// _CAMERA_DEPTH_TEX is bound directly.
TEST_F(PipelineFixture, TheIntermediateTargetFollowsMultisamplingAndTheEffectsThatUseDepth) {
    struct Case {
        const char* name;
        MSAAMode msaa;
        bool effect;
        bool depth;
        std::vector<std::string> expected;
    };
    // A std::string, because the cases join it with literals and two character pointers cannot be
    // added.
    const std::string copy = kCopy;
    const Case cases[] = {
        {"no effect, no multisampling: straight into the camera target", MSAAMode::Off, false, false, {}},
        {"multisampling alone: 4 samples with their own depth, then the copy",
         MSAAMode::_4x,
         false,
         false,
         {"GetTemporaryRT _FRAME_BUFFER_TEX 1080x1920 depth 24 samples 4",
          "SetRenderTarget _FRAME_BUFFER_TEX", "SetRenderTarget camera target", copy + " pass 0 vertices 3",
          "ReleaseTemporaryRT _FRAME_BUFFER_TEX", "ReleaseTemporaryRT _FRAME_BUFFER_TEX"}},
        {"a depth effect with 2 samples: a multisampled depth resolved before the effect",
         MSAAMode::_2x,
         true,
         true,
         {"GetTemporaryRT _FRAME_BUFFER_TEX 1080x1920 depth 0 samples 2",
          "GetTemporaryRT _CAMERA_DEPTH_TEX_MSAA 1080x1920 depth 32 samples 2",
          "SetRenderTarget _FRAME_BUFFER_TEX depth _CAMERA_DEPTH_TEX_MSAA",
          "GetTemporaryRT _CAMERA_DEPTH_TEX 1080x1920 depth 24 samples 1",
          "SetRenderTarget _CAMERA_DEPTH_TEX", copy + " pass 1 vertices 3",
          "GetTemporaryRT _BlurTex 1080x1920 depth 0 samples 1", "SetRenderTarget _BlurTex",
          copy + " pass 0 vertices 3", "ReleaseTemporaryRT _FRAME_BUFFER_TEX",
          "SetRenderTarget camera target", copy + " pass 0 vertices 3", "ReleaseTemporaryRT _BlurTex",
          "ReleaseTemporaryRT _FRAME_BUFFER_TEX", "ReleaseTemporaryRT _CAMERA_DEPTH_TEX_MSAA",
          "ReleaseTemporaryRT _CAMERA_DEPTH_TEX"}},
        {"a depth effect without multisampling: the depth target itself, no resolve",
         MSAAMode::Off,
         true,
         true,
         {"GetTemporaryRT _FRAME_BUFFER_TEX 1080x1920 depth 0 samples 1",
          "GetTemporaryRT _CAMERA_DEPTH_TEX 1080x1920 depth 32 samples 1",
          "SetRenderTarget _FRAME_BUFFER_TEX depth _CAMERA_DEPTH_TEX",
          "GetTemporaryRT _BlurTex 1080x1920 depth 0 samples 1", "SetRenderTarget _BlurTex",
          copy + " pass 0 vertices 3", "ReleaseTemporaryRT _FRAME_BUFFER_TEX",
          "SetRenderTarget camera target", copy + " pass 0 vertices 3", "ReleaseTemporaryRT _BlurTex",
          "ReleaseTemporaryRT _FRAME_BUFFER_TEX", "ReleaseTemporaryRT _CAMERA_DEPTH_TEX"}},
    };
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    // The camera gets the same shared settings object that the loop edits, so each case changes
    // the chain without a new camera.
    GameCamera("Game", {0, 0, -10}, settings);
    for (const Case& c : cases) {
        // The effect of the case before must go first: otherwise the fourth case would run two
        // Blur effects.
        settings->postProcessing.clear();
        if (c.effect) {
            settings->postProcessing.emplace_back();
            settings->postProcessing.back().SetObject(std::make_shared<FakeEffect>("Blur", c.depth));
        }
        Pipeline().msaaMode = c.msaa;
        EXPECT_EQ(TargetLines(Frame()), c.expected) << c.name;
        // Checks each target bound in this frame. The first case binds none, so the loop body does
        // not run for it.
        for (const SetRenderTarget& target : Commands<SetRenderTarget>()) {
            EXPECT_EQ(target.load, engine::RenderBufferLoadAction::DontCare) << c.name;
            EXPECT_EQ(target.store, engine::RenderBufferStoreAction::Store) << c.name;
        }
    }
    // The multisampled depth of the third case is bound as multisampled; the resolved one is not.
    const auto& blur = settings->postProcessing;
    // The last case left its one depth effect in the list, so switching back to 2 samples repeats
    // the third case.
    ASSERT_EQ(blur.size(), 1u);
    Pipeline().msaaMode = MSAAMode::_2x;
    Frame();
    const auto targets = Commands<GetTemporaryRT>();
    // Guards the indexing below. In order of request, 0 is the colour target, 1 the multisampled
    // depth and 2 the resolved depth.
    ASSERT_GE(targets.size(), 3u);
    EXPECT_EQ(targets[1].descriptor.colorFormat, engine::RenderTextureFormat::Depth);
    EXPECT_TRUE(targets[1].descriptor.bindMS);
    EXPECT_FALSE(targets[0].descriptor.bindMS);
    EXPECT_FALSE(targets[2].descriptor.bindMS);
}

// Asks for 8 samples where the backend allows 4. The target must be described with 4: a count
// taken straight from msaaMode would read "samples 8".
TEST_F(PipelineFixture, TheSampleCountIsTheOneTheEngineReadsBack) {
    // A device with at most 4 samples.
    engine::RenderSystem device(world.Loop(), {}, std::make_unique<engine::NullRenderBackend>(4));
    Pipeline().msaaMode = MSAAMode::_8x;
    GameCamera("Game", {0, 0, -10}, std::make_shared<RenderSettings>());
    const auto lines = TargetLines(Frame());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "GetTemporaryRT _FRAME_BUFFER_TEX 1080x1920 depth 24 samples 4");
}

// Off wants depth but is disabled; Glow is enabled and wants none. Together they tell a skipped
// effect from a counted one, both when the targets are chosen and when the chain runs.
TEST_F(PipelineFixture, EffectsThatAreOffOrDoNotSupportTheCameraAreSkippedInTheScanAndTheChain) {
    Pipeline();
    auto settings = std::make_shared<RenderSettings>();
    for (auto effect :
         {std::make_shared<FakeEffect>("Off", true, false), std::make_shared<FakeEffect>("Glow", false)}) {
        settings->postProcessing.emplace_back();
        settings->postProcessing.back().SetObject(effect);
    }
    engine::Camera& camera = *GameCamera("Game", {0, 0, -10}, settings).Cam();
    auto lines = TargetLines(Frame());
    // Glow alone is enough for an intermediate target, even with one sample. Had Off been counted,
    // the line would read "depth 0" and a separate depth target would follow.
    ASSERT_FALSE(lines.empty());
    // The disabled effect would have asked for depth.
    EXPECT_EQ(lines[0], "GetTemporaryRT _FRAME_BUFFER_TEX 1080x1920 depth 24 samples 1");
    // Glow must draw exactly once, and Off must not obtain its target at all.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GetTemporaryRT _GlowTex 1080x1920 depth 0 samples 1"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GetTemporaryRT _OffTex 1080x1920 depth 0 samples 1"),
              0);

    // A camera that is not of the game kind supports no effect: no intermediate target at all.
    camera.SetCameraType(engine::CameraType::Preview);
    EXPECT_TRUE(TargetLines(Frame()).empty());
}

// The four keywords are written on each call, with exactly one of them enabled, so nothing set by
// an earlier call stays on. With one sample there is nothing to resolve and no draw follows; with
// 4 the target is bound and pass 1 drawn.
TEST_F(PipelineFixture, ResolvingDepthWithOneSampleOnlySwitchesToTheSingleSampledKeyword) {
    engine::CommandBuffer buffer;
    PostProcessBase::CopyMSAADepth(buffer, "_CAMERA_DEPTH_TEX", 1);
    std::vector<std::string> lines;
    for (const auto& command : buffer.Commands()) lines.push_back(engine::Describe(command));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"DisableKeyword _DEPTH_MSAA_2", "DisableKeyword _DEPTH_MSAA_4",
                                        "DisableKeyword _DEPTH_MSAA_8", "EnableKeyword _DEPTH_NO_MSAA"}));
    // Without the clear, the second list would begin with the four commands of the first call.
    buffer.Clear();
    PostProcessBase::CopyMSAADepth(buffer, "_CAMERA_DEPTH_TEX", 4);
    lines.clear();
    for (const auto& command : buffer.Commands()) lines.push_back(engine::Describe(command));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "DisableKeyword _DEPTH_MSAA_2", "EnableKeyword _DEPTH_MSAA_4",
                         "DisableKeyword _DEPTH_MSAA_8", "DisableKeyword _DEPTH_NO_MSAA",
                         "SetRenderTarget _CAMERA_DEPTH_TEX", std::string(kCopy) + " pass 1 vertices 3"}));
}

TEST_F(PipelineFixture, ANewPipelineCopiesTheFinalPictureWithTheShaderItsRenderSystemHasNow) {
    // A render system of a later run may sit where the last one was: the pipeline made for it must not
    // keep the copy material of the one before.
    const std::string copy(PostProcessBase::CopyShaderName);
    AddShader(copy, engine::Shader::kQueueGeometry, {"", ""});
    // Multisampling forces the intermediate target and with it the final copy. Without it and
    // without effects there would be no draw to take a shader from.
    Pipeline().msaaMode = MSAAMode::_2x;
    GameCamera("Game", {0, 0, -10}, std::make_shared<RenderSettings>());
    // Draws a frame and returns the shader of the first procedural draw that has one, or null when
    // no draw does. With an empty effect list that draw is the final copy.
    const auto CopyShader = [this] {
        Frame();
        for (const auto& draw : Commands<engine::render_commands::DrawProcedural>())
            if (draw.material && draw.material->GetShader()) return draw.material->GetShader();
        return engine::ShaderPtr();
    };
    const engine::ShaderPtr first = CopyShader();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, Render().Assets().FindShader(copy));

    // Registers a second shader under the same name. The check below makes sure that the lookup
    // gives the new one, or the final comparison would prove nothing.
    AddShader(copy, engine::Shader::kQueueGeometry, {"", ""});
    const engine::ShaderPtr replaced = Render().Assets().FindShader(copy);
    ASSERT_NE(replaced, first);
    // Dropping the configuration makes the next Pipeline call build anew, so msaaMode has to be
    // set again before the frame.
    _config.reset();
    Pipeline().msaaMode = MSAAMode::_2x;
    EXPECT_EQ(CopyShader(), replaced);
}
