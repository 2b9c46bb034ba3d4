/*
 * Drives the render system through whole frames and compares the commands the null backend
 * recorded with the expected ones. One group of tests uses the default pipeline; another installs
 * a custom pipeline asset whose pipeline culls, records command buffers and submits them through
 * the context. The expected lines fix the order of commands as well as their content. The
 * remaining tests cover a pipeline that throws, the anti-aliasing setting, allocation when
 * recording sections, and culling called directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using render_tests::RenderFixture;

namespace pipeline_tests {

// A pipeline of the shape a game's own pipeline takes: an intermediate target, globals and keywords,
// draws by pass tag (one with an override material), a full-screen copy to the camera target.
class TestPipeline final : public RenderPipeline {
public:
    MaterialPtr outline;
    MaterialPtr copy;
    // Borrowed from the asset that created the pipeline, and may be null. The pipeline writes
    // through it while rendering, so the asset has to outlive the pipeline.
    int* temporaryWidth = nullptr;

    // For each camera the work is submitted in two halves: first the scene into a temporary
    // target, then the copy from it to the camera target. A third recording is left unsubmitted on
    // purpose.
    void Render(ScriptableRenderContext& context, std::vector<Camera*>& cameras) override {
        const int frame = Shader::PropertyToID("_FRAME_BUFFER_TEX");
        for (Camera* camera : cameras) {
            ScriptableCullingParameters parameters;
            // A camera that yields no culling parameters is skipped before anything is recorded
            // for it.
            if (!camera->TryGetCullingParameters(parameters)) continue;
            context.SetupCameraProperties(*camera);
            const CullingResults results = context.Cull(parameters);
            CommandBuffer buffer("TestPipeline");
            buffer.GetTemporaryRT(frame, camera->PixelWidth(), camera->PixelHeight(), 24);
            buffer.SetRenderTarget(frame, RenderBufferLoadAction::DontCare, RenderBufferStoreAction::Store);
            buffer.ClearRenderTarget(true, true, Color::Clear());
            buffer.EnableShaderKeyword("_POINT_LIGHTS_ON");
            buffer.SetGlobalFloat(Shader::PropertyToID("_lightsCount"),
                                  static_cast<float>(results.visibleLights.size()));
            context.ExecuteCommandBuffer(buffer);
            // Clearing right after ExecuteCommandBuffer loses nothing: the commands still reach
            // the backend at Submit. Without this, the second half would replay the first half's
            // commands, since the same buffer is used again below.
            buffer.Clear();
            context.DrawRenderers(results,
                                  DrawingSettings(ShaderTagId("KovraOpaque"), SortingCriteria::CommonOpaque),
                                  FilteringSettings(RenderQueueRange::Opaque()));
            // The tag still selects by the renderer's own material, and the override only replaces
            // what is drawn with. That is why a cube whose material has no such pass gets no
            // outline.
            DrawingSettings outlines(ShaderTagId("KovraOutline"), SortingCriteria::CommonOpaque);
            outlines.overrideMaterial = outline;
            context.DrawRenderers(results, outlines, FilteringSettings(RenderQueueRange::Opaque()));
            // Recorded commands have no effect until here. The temporary target exists only once
            // its request has been submitted, so the width check must come after this call and
            // before the release below.
            context.Submit();
            if (temporaryWidth && RenderSystem::Current().TemporaryTarget(frame))
                *temporaryWidth = RenderSystem::Current().TemporaryTarget(frame)->Width();

            buffer.BeginSample("FinalPostFX");
            // The source is bound by id, so the pipeline never handles the temporary texture
            // itself. The release must be recorded after the draw that reads it.
            buffer.SetGlobalTexture(Shader::PropertyToID("_postProcessSourceTex"), frame);
            buffer.SetRenderTarget(RenderTargetIdentifier::CameraTarget());
            // Three vertices without a mesh make one triangle, which is enough for a full-screen
            // copy.
            buffer.DrawProcedural(Matrix4x4(1.0f), copy, 0, MeshTopology::Triangles, 3);
            buffer.ReleaseTemporaryRT(frame);
            buffer.EndSample("FinalPostFX");
            context.ExecuteCommandBuffer(buffer);
            context.Submit();

            // This global is handed to the context with no Submit after it in the frame when there
            // is one camera, as in the test below. The test expects its value to stay 0.
            buffer.Clear();
            buffer.SetGlobalFloat(Shader::PropertyToID("_neverSubmitted"), 1);
            context.ExecuteCommandBuffer(buffer);
        }
    }
};

class TestPipelineAsset final : public RenderPipelineAsset {
public:
    // Counts CreatePipeline calls, so a test can tell whether the pipeline is kept between frames
    // or built anew.
    int created = 0;
    int temporaryWidth = 0;
    std::unique_ptr<RenderPipeline> CreatePipeline() override {
        ++created;
        auto pipeline = std::make_unique<TestPipeline>();
        pipeline->outline = std::make_shared<Material>(Shader::Find("Standard"), "Outline");
        pipeline->copy = std::make_shared<Material>(Shader::Find("Standard"), "Copy");
        // Points into this asset, so the width measured by the pipeline can be read from the asset
        // after the frame.
        pipeline->temporaryWidth = &temporaryWidth;
        return pipeline;
    }
};

class FailingPipeline final : public RenderPipeline {
public:
    void Render(ScriptableRenderContext&, std::vector<Camera*>&) override {
        // Throws before touching the context, so the frame ends with nothing submitted.
        throw std::runtime_error("shader exploded");
    }
};

class FailingPipelineAsset final : public RenderPipelineAsset {
public:
    std::unique_ptr<RenderPipeline> CreatePipeline() override { return std::make_unique<FailingPipeline>(); }
};

// Needs a running engine, since it takes the mesh from the current assets. All cubes share that
// one mesh; the returned renderer belongs to the new scene object, through which callers change
// layer or active state.
MeshRenderer& MakeCube(const std::string& name, const Vector3& position, MaterialPtr material) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(RenderAssets::Current().LoadMesh("Cube"));
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

std::vector<std::string> DrawnNames(const NullRenderBackend& backend) {
    std::vector<std::string> names;
    // Names come in draw order, so comparing the list also checks sorting. A draw without a
    // renderer, such as a procedural one, shows up as "?" instead of being dropped.
    for (const auto& draw : backend.Draws()) names.push_back(draw.renderer ? draw.renderer->Name() : "?");
    return names;
}

}  // namespace pipeline_tests

using pipeline_tests::DrawnNames;
using pipeline_tests::MakeCube;

TEST_F(RenderFixture, DefaultPipelineClearsAndDrawsWhatTheCameraSeesInQueueAndDistanceOrder) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    // Clears bit 5 alone, so the cube moved to layer 5 is culled while the other layers remain.
    camera.SetCullingMask(~(1u << 5));
    const MaterialPtr opaque = Assets().LoadMaterial("Default-Material");
    const MaterialPtr glass = Assets().LoadMaterial("Glass");
    MakeCube("Far", {0, 0, 20}, opaque);
    MeshRenderer& nearCube = MakeCube("Near", {0, 0, 0}, opaque);
    MakeCube("GlassNear", {1, 0, 2}, glass);
    MakeCube("GlassFar", {-1, 0, 15}, glass);
    MeshRenderer& behind = MakeCube("Behind", {0, 0, -30}, opaque);
    MakeCube("Hidden", {0, 0, 5}, opaque).GetObject().SetLayer(5);
    MakeCube("Off", {0, 0, 5}, opaque).SetEnabled(false);
    MakeCube("Inactive", {0, 0, 5}, opaque).GetObject().SetActive(false);

    world.Frames(1);
    const auto lines = Backend().Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SetupCamera Camera");
    EXPECT_EQ(lines[1], "ClearRenderTarget depth colour");
    // From the camera at z = -10, the opaque cubes lie 10 and 30 ahead and go front to back. The
    // glass ones lie 12 and 25 ahead and go after them, back to front, so that blending builds up
    // from behind.
    EXPECT_EQ(DrawnNames(Backend()), (std::vector<std::string>{"Near", "Far", "GlassFar", "GlassNear"}));
    EXPECT_TRUE(nearCube.IsVisible());
    EXPECT_FALSE(behind.IsVisible());

    camera.SetEnabled(false);
    world.Frames(1);
    // The backend's record covers the latest frame, so it is empty here rather than still holding
    // the first frame's commands.
    EXPECT_TRUE(Backend().Commands().empty()) << "no camera, nothing drawn";
    // Visibility must be reset even when no camera culls, or the cube would stay marked as seen.
    EXPECT_FALSE(nearCube.IsVisible());
}

TEST_F(RenderFixture, ACameraWithATargetTextureDrawsWhatItSeesIntoItBeforeTheScreenCamera) {
    Camera& screen = MakeCamera({0, 0, -10}, {}, "Screen");
    screen.SetClearFlags(CameraClearFlags::Depth);
    // The preview camera stands off to the side, turned to look at the cube the screen cannot see.
    Camera& preview = MakeCamera({100, 0, -10}, {}, "Preview");
    preview.SetTargetTexture(Assets().LoadRenderTexture("Collab"));
    preview.SetClearFlags(CameraClearFlags::Depth);
    // The lower depth puts this camera first although it was made second. It stays first after its
    // texture is taken away further down, so the order does not come from the texture.
    preview.SetDepth(-1);
    const MaterialPtr opaque = Assets().LoadMaterial("Default-Material");
    MakeCube("OnScreen", {0, 0, 0}, opaque);
    MakeCube("InPreview", {100, 0, 0}, opaque);

    world.Frames(1);
    EXPECT_EQ(Backend().Lines(),
              (std::vector<std::string>{"SetupCamera Preview into Collab", "ClearRenderTarget depth",
                                        "DrawRenderer InPreview SRPDefaultUnlit Default-Material pass 0",
                                        "SetupCamera Screen", "ClearRenderTarget depth",
                                        "DrawRenderer OnScreen SRPDefaultUnlit Default-Material pass 0"}));
    const auto& first = std::get<render_commands::SetupCamera>(Backend().Commands()[0]);
    EXPECT_EQ(first.target, preview.TargetTexture());
    EXPECT_EQ(first.pixelWidth, 512);
    // Index 3 is the second camera's setup, after three commands for the first. A null target
    // stands for the screen.
    EXPECT_EQ(std::get<render_commands::SetupCamera>(Backend().Commands()[3]).target, nullptr);

    // Without its texture the camera draws into the screen.
    preview.SetTargetTexture(nullptr);
    world.Frames(1);
    EXPECT_EQ(Backend().Lines()[0], "SetupCamera Preview");
    // With the texture gone the width comes from the screen, 1080, instead of the texture's 512.
    EXPECT_EQ(std::get<render_commands::SetupCamera>(Backend().Commands()[0]).pixelWidth, 1080);
}

TEST_F(RenderFixture, PipelineAssetDrawsThroughCommandBuffersAndTagFilteredDraws) {
    auto asset = std::make_shared<pipeline_tests::TestPipelineAsset>();
    Render().SetRenderPipelineAsset(asset);
    MakeCamera({0, 0, -10});
    MakeCube("Body", {0, 0, 0}, Assets().LoadMaterial("Enemy"));
    MakeCube("Plain", {1, 0, 0}, Assets().LoadMaterial("Default-Material"));  // no pass for these tags
    SceneObject& sun = SceneObject::Create("Sun");
    // Two of the three lights count as visible. A directional light has no place to be culled by,
    // and the lamp sits in view. The last one is at z = -100 with range 5, so it reaches no nearer
    // than -95, well behind the camera at -10.
    sun.AddComponent<Light>().SetType(LightType::Directional);
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.GetTransform().SetPosition({0, 1, 0});
    lamp.AddComponent<Light>().SetRange(2);
    SceneObject& faraway = SceneObject::Create("Faraway");
    faraway.GetTransform().SetPosition({0, 0, -100});
    faraway.AddComponent<Light>().SetRange(5);

    world.Frames(1);
    // The list is exact: it shows that Plain is drawn in neither tagged pass, that the first half
    // comes before the copy, and that no line for _neverSubmitted appears.
    EXPECT_EQ(Backend().Lines(), (std::vector<std::string>{
                                     "SetupCamera Camera",
                                     "GetTemporaryRT _FRAME_BUFFER_TEX 1080x1920 depth 24 samples 1",
                                     "SetRenderTarget _FRAME_BUFFER_TEX",
                                     "ClearRenderTarget depth colour",
                                     "EnableKeyword _POINT_LIGHTS_ON",
                                     "SetGlobal _lightsCount = 2",
                                     "DrawRenderer Body KovraOpaque Enemy pass 0",
                                     "DrawRenderer Body KovraOutline Outline pass 0",
                                     "BeginSample FinalPostFX",
                                     "SetGlobal _postProcessSourceTex = _FRAME_BUFFER_TEX",
                                     "SetRenderTarget camera target",
                                     "DrawProcedural Copy pass 0 vertices 3",
                                     "ReleaseTemporaryRT _FRAME_BUFFER_TEX",
                                     "EndSample FinalPostFX",
                                 }));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_lightsCount"), 2) << "globals take effect when submitted";
    EXPECT_TRUE(Shader::IsKeywordEnabled("_POINT_LIGHTS_ON"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_neverSubmitted"), 0) << "what is not submitted is dropped";
    EXPECT_EQ(asset->temporaryWidth, 1080) << "the temporary target exists between its get and release";
    // A count above zero would mean a target requested during the frame was never given back.
    EXPECT_EQ(Render().TemporaryTargetCount(), 0u);

    world.Frames(2);
    // Three frames have run by now, and the pipeline made for the first served them all.
    EXPECT_EQ(asset->created, 1);
    // Swaps in a second asset for one frame, then none. The last frame must show no temporary
    // target, which the custom pipeline requests whenever it draws.
    Render().SetRenderPipelineAsset(std::make_shared<pipeline_tests::TestPipelineAsset>());
    world.Frames(1);
    Render().SetRenderPipelineAsset(nullptr);
    world.Frames(1);
    EXPECT_EQ(Backend().Count<render_commands::GetTemporaryRT>(), 0) << "back to the default pipeline";
}

TEST_F(RenderFixture, FailingPipelineLosesItsFrameAndIsLogged) {
    Render().SetRenderPipelineAsset(std::make_shared<pipeline_tests::FailingPipelineAsset>());
    MakeCamera({0, 0, -10});
    std::vector<std::string> errors;
    const auto id = Log::Subscribe([&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Error) errors.emplace_back(message);
    });
    world.Frames(2);
    // Unsubscribes before the assertions: a failing ASSERT leaves the test at once, and the
    // subscriber would then hold a reference to a dead vector.
    Log::Unsubscribe(id);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("shader exploded"), std::string::npos);
    // Failed frames still count, and the second one runs despite the first one's exception, giving
    // one error for each.
    EXPECT_EQ(Render().RenderedFrames(), 2);
}

TEST_F(RenderFixture, AntiAliasingTakesTheSupportedSampleCounts) {
    // Pairs of value set and value read. Requests go down to the nearest supported count, so 3
    // reads as 2 and 1 as 0; 16 is capped at 8 and negative values become 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 8}, {16, 8}, {-4, 0}};
    for (const auto& [set, read] : cases) {
        QualitySettings::SetAntiAliasing(set);
        EXPECT_EQ(QualitySettings::AntiAliasing(), read) << set;
    }
}

// A pipeline names its sections every frame, a post effect by its asset's name: after the first
// frame, recording the same sections takes nothing from the heap, however long their names.
TEST(CommandBufferTests, SectionsNamedAgainTakeNothingFromTheHeap) {
    CommandBuffer buffer("Sections");
    // At 28 characters the name is too long for the usual in-place storage of std::string, so
    // copying it into fresh strings would show up as allocations.
    const std::string effect = "AVeryLongPostEffectAssetName";
    auto record = [&] {
        buffer.Clear();
        buffer.BeginSample(effect);
        buffer.BeginSample("DrawTransparentGeometryOfTheCamera");
        buffer.EndSample("DrawTransparentGeometryOfTheCamera");
        buffer.EndSample(effect);
    };
    // The first recording may allocate. The counter is created after it, so it measures the repeat
    // alone.
    record();
    testing_support::AllocationCounter allocations;
    record();
    // Read before Describe is called, because building those strings may allocate.
    EXPECT_EQ(allocations.Count(), 0u);
    // Four commands, not eight: Clear drops the earlier recording while its storage stays usable.
    ASSERT_EQ(buffer.Commands().size(), 4u);
    EXPECT_EQ(Describe(buffer.Commands()[0]), "BeginSample AVeryLongPostEffectAssetName");
    EXPECT_EQ(Describe(buffer.Commands()[3]), "EndSample AVeryLongPostEffectAssetName");
}

TEST_F(RenderFixture, CullingFindsRenderersAndLightsInViewInTheirEnableOrder) {
    Camera& camera = MakeCamera({0, 0, -10});
    MakeCube("B", {0, 0, 5}, Assets().LoadMaterial("Default-Material"));
    MakeCube("A", {0, 0, 1}, Assets().LoadMaterial("Default-Material"));
    MakeCube("Left", {-100, 0, 5}, Assets().LoadMaterial("Default-Material"));
    SceneObject& spot = SceneObject::Create("Spot");
    Light& light = spot.AddComponent<Light>();
    light.SetType(LightType::Spot);
    light.SetSpotAngle(60);
    light.SetColor(Color(1, 0.5f, 0, 1));
    light.SetIntensity(2);
    ScriptableCullingParameters parameters;
    ASSERT_TRUE(camera.TryGetCullingParameters(parameters));
    ScriptableRenderContext context(Render());
    const CullingResults results = context.Cull(parameters);
    // The third cube is 100 units to the side. At 15 units ahead, a 60 degree view reaches no more
    // than about 8.7 units sideways.
    ASSERT_EQ(results.visibleRenderers.size(), 2u);
    // B comes first although A is nearer: culling keeps enable order and leaves sorting by
    // distance to the draw.
    EXPECT_EQ(results.visibleRenderers[0]->Name(), "B");
    ASSERT_EQ(results.visibleLights.size(), 1u);
    EXPECT_EQ(results.visibleLights[0].lightType, LightType::Spot);
    // The colour is multiplied by the intensity, alpha included: (1, 0.5, 0, 1) * 2 = (2, 1, 0,
    // 2).
    EXPECT_EQ(results.visibleLights[0].finalColor, Color(2, 1, 0, 2));
    EXPECT_FLOAT_EQ(results.visibleLights[0].spotAngle, 60);
}
