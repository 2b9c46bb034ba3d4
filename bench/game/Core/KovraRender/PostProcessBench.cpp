/*
 * Measures what is added to the plain battle frame: the eight post effects, recorded and on
 * llvmpipe, and on their own the bokeh kernel, static batching and the emission pulse. The frame
 * benchmarks put the effects into the settings object that the battle's camera already holds, then
 * draw three frames before measuring. In the recording world the effects' shaders have to be
 * registered by hand first, while the llvmpipe world has the content folder. The batching
 * benchmark builds and destroys its own scenery in each iteration with the timer paused, so that
 * only Start is timed.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/game/Core/KovraRender/KovraBenchWorld.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "game/Core/KovraRender/Runtime/Batching/RealTimeStaticBatching.h"
#include "game/Core/KovraRender/Runtime/Components/Utils/EmissionPingPong.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/BlackWhite/BlackWhitePostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Bloom/BloomEffectPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ChromaticAbberation/ChromaticAbberationPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ColorCorrection/KovraColorCorrectionPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/DepthOfField/DepthOfFieldPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/MotionBlur/MotionBlurPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ShadowsMidtonesHighlights/ShadowsMidtonesHighlightsPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Vignette/VignettePostProcess.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace post_bench {

// All eight effects, in the order of the shipped test settings.
void AddAllEffects(game::RenderSettings& settings) {
    // The effects keep their default values. They are appended to what the settings already hold,
    // so a second call on the same settings would make sixteen.
    std::vector<std::shared_ptr<game::PostProcessBase>> effects{
        std::make_shared<game::ShadowsMidtonesHighlightsPostProcess>(),
        std::make_shared<game::KovraColorCorrectionPostProcess>(),
        std::make_shared<game::MotionBlurPostProcess>(),
        std::make_shared<game::DepthOfFieldPostProcess>(),
        std::make_shared<game::ChromaticAbberationPostProcess>(),
        std::make_shared<game::BloomEffectPostProcess>(),
        std::make_shared<game::BlackWhitePostProcess>(),
        std::make_shared<game::VignettePostProcess>()};
    for (auto& effect : effects) {
        settings.postProcessing.emplace_back();
        settings.postProcessing.back().SetObject(effect);
    }
}

// Stand-ins for the hidden shaders in the recording world, with their pass counts.
void AddEffectShaders(engine::RenderAssets& assets) {
    // The recording world has no content folder to take these from, so this must run before the
    // first frame that uses the effects.
    const std::pair<std::string_view, int> shaders[] = {
        {game::PostProcessBase::CopyShaderName, 2},
        {game::ShadowsMidtonesHighlightsPostProcess::ShaderName, 1},
        {game::KovraColorCorrectionPostProcess::ShaderName, 1},
        {game::MotionBlurPostProcess::ShaderName, 1},
        {game::DepthOfFieldPostProcess::ShaderName, 5},
        {game::ChromaticAbberationPostProcess::ShaderName, 1},
        {game::BloomEffectPostProcess::ShaderName, 4},
        {game::BlackWhitePostProcess::ShaderName, 1},
        {game::VignettePostProcess::ShaderName, 1}};
    for (const auto& [name, count] : shaders) {
        // The round brackets matter: they ask for `count` copies of one pass, giving the depth of
        // field shader five and the bloom shader four.
        std::vector<engine::ShaderPass> passes(static_cast<std::size_t>(count),
                                               engine::ShaderPass{"Pass", {}});
        assets.AddShader(std::make_shared<engine::Shader>(std::string(name), std::move(passes)));
    }
}

// A mesh of `vertices` vertices in a strip.
engine::MeshPtr Strip(int vertices) {
    auto mesh = std::make_shared<engine::Mesh>("Rock " + std::to_string(vertices));
    std::vector<engine::Vector3> positions;
    std::vector<std::int32_t> triangles;
    positions.reserve(static_cast<std::size_t>(vertices));
    // Even vertices lie at x = 0 and odd ones at x = 0.1, and each pair sits 0.001 above the last,
    // so 4000 vertices make a strip about 2 units high.
    for (int i = 0; i < vertices; ++i) positions.emplace_back(float(i % 2) * 0.1f, float(i / 2) * 0.001f, 0);
    // Each vertex after the second closes one triangle with the two before it: 4 vertices give (0,
    // 1, 2) and (1, 2, 3), and 4000 give 3998 triangles. Fewer than three vertices give none.
    for (int i = 0; i + 2 < vertices; ++i) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The opaque draws of the rocks alone (the battle's cubes stay as they are).
int OpaqueDraws(const engine::NullRenderBackend& backend) {
    int draws = 0;
    for (const auto& command : backend.Commands()) {
        // Commands of other kinds yield null here and are passed over. The renderer is read
        // through its pointer, so the count has to be taken while the drawn objects still exist.
        auto* draw = std::get_if<engine::render_commands::DrawRenderer>(&command);
        if (draw && draw->tag.Name() == "KovraOpaque" && draw->renderer && draw->renderer->Name() == "Rock")
            ++draws;
    }
    return draws;
}

}  // namespace post_bench

// The recorded frame of 500 renderers with lights and shadows, and all eight effects after them.
static void BM_KovraRenderFrameOf500RenderersAndEightPostEffectsRecorded(benchmark::State& state) {
    kovra_bench::RecordingWorld world;
    post_bench::AddEffectShaders(world.render.Assets());
    kovra_bench::Battle battle(world.render, world.screen, world.scenes, world.loop, world.material);
    // Added before the warm-up frames, so that what the effects set up on first use is neither
    // timed nor counted.
    post_bench::AddAllEffects(*battle.settings);
    for (int i = 0; i < 3; ++i) world.render.Render();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) world.render.Render();
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    state.counters["commands"] = static_cast<double>(world.render.NullBackend()->Commands().size());
}
BENCHMARK(BM_KovraRenderFrameOf500RenderersAndEightPostEffectsRecorded)->Unit(benchmark::kMicrosecond);

// The same 500 lit meshes with shadows as the plain llvmpipe frame, at 1080 x 2400, with all eight
// effects (with their shipped shaders) after them.
static void BM_KovraRenderFrameOf500LitMeshesAndEightPostEffectsOnLlvmpipe(benchmark::State& state) {
    kovra_bench::LlvmpipeWorld world;
    // No shaders are registered here, unlike in the recorded version, since this world's engine
    // reads the content folder.
    post_bench::AddAllEffects(*world.battle->settings);
    for (int i = 0; i < 3; ++i) world.engine.RunFrame();
    for (auto _ : state) {
        world.engine.RunFrame();
        // The rasteriser's threads finish the frame before the next one starts.
        world.engine.Gpu()->Finish();
    }
    // Taken from the last frame and not averaged; each timed frame draws the same scene.
    state.counters["draw calls"] = world.engine.Gpu()->LastFrame().drawCalls;
}
// The rasteriser works on its own threads, whose work the main thread's CPU time would miss, so
// wall time is the measure. The iteration count is fixed because a frame in software is slow.
BENCHMARK(BM_KovraRenderFrameOf500LitMeshesAndEightPostEffectsOnLlvmpipe)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// A rebuild of the 42-sample kernel after a blade value changed.
static void BM_PrepareBokehKernelRebuild(benchmark::State& state) {
    game::DepthOfFieldPostProcess dof;
    float rotation = 0;
    for (auto _ : state) {
        // A new rotation for each pass makes the kernel out of date, so PrepareBokehKernel cannot
        // take its unchanged path.
        dof.bladeRotation = rotation;
        rotation += 1;
        dof.PrepareBokehKernel(0.0058f, 2.2f);
        benchmark::DoNotOptimize(dof.Kernel().data());
    }
}
BENCHMARK(BM_PrepareBokehKernelRebuild)->Unit(benchmark::kNanosecond);

// The call of every frame when nothing changed: a compare.
static void BM_PrepareBokehKernelUnchanged(benchmark::State& state) {
    game::DepthOfFieldPostProcess dof;
    // The first call builds the kernel outside the timing; the loop then repeats exactly the same
    // arguments.
    dof.PrepareBokehKernel(0.0058f, 2.2f);
    for (auto _ : state) {
        dof.PrepareBokehKernel(0.0058f, 2.2f);
        benchmark::DoNotOptimize(dof.Kernel().data());
    }
}
BENCHMARK(BM_PrepareBokehKernelUnchanged)->Unit(benchmark::kNanosecond);

// The batching of a scene's start over 500 meshes of 300 to 4000 vertices in four materials, with the
// opaque draws of a recorded frame before and after.
static void BM_RealTimeStaticBatchingAtStartOver500Meshes(benchmark::State& state) {
    kovra_bench::RecordingWorld world;
    kovra_bench::Battle battle(world.render, world.screen, world.scenes, world.loop, world.material);
    std::vector<engine::MaterialPtr> materials;
    for (int i = 0; i < 4; ++i)
        materials.push_back(
            std::make_shared<engine::Material>(world.material->GetShader(), "Rock" + std::to_string(i)));
    std::vector<engine::MeshPtr> meshes;
    // Integer division spreads the sizes evenly: mesh 0 has 300 vertices, mesh 1 has 307 and mesh
    // 499 has 4000. The meshes are made once and shared by all iterations.
    for (int i = 0; i < 500; ++i) meshes.push_back(post_bench::Strip(300 + (i * 3700) / 499));
    // Overwritten in each iteration, so the counters report the last one.
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh scenery for every iteration, because Start has to meet rocks that have not been
        // batched yet.
        engine::SceneObject& root = world.scenes.ActiveScene().CreateObject("Scenery");
        for (int i = 0; i < 500; ++i) {
            engine::SceneObject& rock = world.scenes.ActiveScene().CreateObject("Rock");
            rock.GetTransform().SetParent(&root.GetTransform());
            rock.GetTransform().SetPosition(
                {float(i % 25) * 1.5f - 18.0f, 1.5f, float(i / 25) * 1.5f - 10.0f});
            rock.AddComponent<engine::MeshFilter>().SetSharedMesh(meshes[static_cast<std::size_t>(i)]);
            // The remainder deals the four materials out in turn, 125 rocks to each, so neighbours
            // in a row differ in material.
            rock.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
                materials[static_cast<std::size_t>(i % 4)]);
        }
        // This frame has to be drawn before Start runs, as it records the unbatched draws to
        // compare with.
        world.render.Render();
        before = post_bench::OpaqueDraws(*world.render.NullBackend());
        auto& batching = root.AddComponent<game::RealTimeStaticBatching>();
        state.ResumeTiming();
        // Called directly, so that neither the creation of the component nor a frame around it is
        // timed.
        batching.Start();
        state.PauseTiming();
        world.render.Render();
        after = post_bench::OpaqueDraws(*world.render.NullBackend());
        // Comes after the count, which reads the renderers through the recorded commands, and
        // keeps the rocks from piling up over the iterations.
        engine::DestroyImmediate(root);
        // Closes the pause, so that the timer is running again when the loop takes its next step.
        state.ResumeTiming();
    }
    state.counters["opaque draws before"] = before;
    state.counters["opaque draws after"] = after;
}
// The count is fixed because the library would choose it from the timed part alone, while building
// the scenery and drawing two frames cost time as well.
BENCHMARK(BM_RealTimeStaticBatchingAtStartOver500Meshes)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame's update of 500 pulsing emissions.
static void BM_EmissionPingPongUpdateOf500(benchmark::State& state) {
    kovra_bench::RecordingWorld world;
    std::vector<game::EmissionPingPong*> glows;
    for (int i = 0; i < 500; ++i) {
        engine::SceneObject& object = world.scenes.ActiveScene().CreateObject("Glow");
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(world.render.Assets().LoadMesh("Cube"));
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(world.material);
        auto& glow = object.AddComponent<game::EmissionPingPong>();
        // Seven speeds from 1.0 to 1.6, so the objects do not all pulse in step.
        glow.speed = 1 + float(i % 7) * 0.1f;
        glow.Start();
        glows.push_back(&glow);
    }
    // One round before the counter is made keeps the allocations of a first Update out of the
    // result.
    for (auto* glow : glows) glow->Update();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // No frame is run between rounds, so the figure holds the work of Update alone, for all
        // 500 together.
        for (auto* glow : glows) glow->Update();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EmissionPingPongUpdateOf500)->Unit(benchmark::kMicrosecond);
