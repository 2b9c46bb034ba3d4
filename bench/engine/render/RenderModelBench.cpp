#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace render_bench {

// A headless render model: a 1080 x 1920 screen, a camera looking down at the ground from behind,
// and 500 mesh renderers that share one material.
class Battlefield {
public:
    static constexpr int kRenderers = 500;

    Battlefield() : _loop(engine_bench::FixedFrameLoopOptions()), _scenes(_loop), _render(_loop, {}) {
        engine::Log::SetConsoleEnabled(false);
        engine::SceneObject& eye = _scenes.ActiveScene().CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 12, -14});
        eye.GetTransform().SetEulerAngles({40, 0, 0});
        camera = &eye.AddComponent<engine::Camera>();
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"), "Enemy");
        for (int i = 0; i < kRenderers; ++i) {
            engine::SceneObject& object = _scenes.ActiveScene().CreateObject("Enemy");
            const engine::Vector3 at(float(i % 25) * 1.5f - 18.0f, 0.0f, float(i / 25) * 1.5f);
            object.GetTransform().SetPosition(at);
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            renderer.SetSharedMaterial(material);
            renderers.push_back(&renderer);
            points.push_back(at + engine::Vector3(0, 2, 0));
        }
    }
    ~Battlefield() { engine::Log::SetConsoleEnabled(true); }

    engine::Camera* camera = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<engine::Vector3> points;

private:
    engine::FrameLoop _loop;
    engine::SceneSystem _scenes;
    engine::RenderSystem _render;
};

}  // namespace render_bench

// A frame of hit flashes: each of 500 renderers gets its property block, sets one float by id and
// puts the block back (the block is kept by the caller, as components keep theirs).
static void BM_PropertyBlockFloatOn500Renderers(benchmark::State& state) {
    render_bench::Battlefield field;
    const int flash = engine::Shader::PropertyToID("FlashHardness");
    engine::MaterialPropertyBlock block;
    float value = 0;
    for (auto _ : state) {
        value += 0.01f;
        for (engine::MeshRenderer* renderer : field.renderers) {
            renderer->GetPropertyBlock(block);
            block.SetFloat(flash, value);
            renderer->SetPropertyBlock(block);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PropertyBlockFloatOn500Renderers)->Unit(benchmark::kMicrosecond);

// A frame of screen positions for 500 world points (health bars, labels, tap tests).
static void BM_WorldToScreenPointOf500Points(benchmark::State& state) {
    render_bench::Battlefield field;
    for (auto _ : state) {
        for (const engine::Vector3& point : field.points) {
            benchmark::DoNotOptimize(field.camera->WorldToScreenPoint(point));
        }
    }
}
BENCHMARK(BM_WorldToScreenPointOf500Points)->Unit(benchmark::kMicrosecond);
