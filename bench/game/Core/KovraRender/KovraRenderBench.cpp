#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "bench/game/Core/KovraRender/KovraBenchWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

// The render stage of one frame through the game's pipeline into the recording backend: the light
// pass with its shadow map, then the camera's lights, globals and opaque, outline and transparent
// draws of 500 renderers.
static void BM_KovraRenderFrameOf500RenderersWithLightsAndShadowsRecorded(benchmark::State& state) {
    kovra_bench::RecordingWorld world;
    kovra_bench::Battle battle(world.render, world.screen, world.scenes, world.loop, world.material);
    // Warm: the pipeline is made, buffers and pools reach their size.
    for (int i = 0; i < 3; ++i) world.render.Render();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) world.render.Render();
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    state.counters["commands"] = static_cast<double>(world.render.NullBackend()->Commands().size());
}
BENCHMARK(BM_KovraRenderFrameOf500RenderersWithLightsAndShadowsRecorded)->Unit(benchmark::kMicrosecond);

// The same 500 lit meshes with shadows drawn by OpenGL on llvmpipe at 1080 x 2400, the UI's stage
// included: the whole frame, with its draw calls.
static void BM_KovraRenderFrameOf500LitMeshesWithShadowsOnLlvmpipe(benchmark::State& state) {
    kovra_bench::LlvmpipeWorld world;
    for (int i = 0; i < 3; ++i) world.engine.RunFrame();
    for (auto _ : state) {
        world.engine.RunFrame();
        // The rasteriser's threads finish the frame before the next one starts.
        world.engine.Gpu()->Finish();
    }
    state.counters["draw calls"] = world.engine.Gpu()->LastFrame().drawCalls;
}
BENCHMARK(BM_KovraRenderFrameOf500LitMeshesWithShadowsOnLlvmpipe)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
