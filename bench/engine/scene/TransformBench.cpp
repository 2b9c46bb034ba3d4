#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int kWalkers = 500;

// A scene of 500 root objects, or of 500 children under 50 moving parents, each placed apart.
struct Walkers {
    engine::FrameLoop loop{engine_bench::FixedFrameLoopOptions()};
    engine::SceneSystem scenes{loop};
    std::vector<engine::Transform*> parents;
    std::vector<engine::Transform*> walkers;

    explicit Walkers(bool parented) {
        engine::Scene& scene = scenes.ActiveScene();
        for (int i = 0; i < kWalkers; ++i) {
            engine::Transform* parent = nullptr;
            if (parented) {
                if (i % 10 == 0) {
                    parents.push_back(&scene.CreateObject("Group").GetTransform());
                    parents.back()->SetLocalRotation(engine::AngleAxis(float(i), engine::Axis::Up));
                }
                parent = parents.back();
            }
            engine::SceneObject& object = scene.CreateObject("Walker");
            if (parent) object.GetTransform().SetParent(parent, false);
            walkers.push_back(&object.GetTransform());
            walkers.back()->SetLocalPosition({float(i % 25), 0.0f, float(i / 25)});
        }
        for (engine::Transform* walker : walkers) walker->Position();
    }
};

// A step of a walk as a crowd's agents take it: the placement read, a new position set (and with
// `turns` a new rotation about the vertical with it), and the placement read again.
void Walk(benchmark::State& state, bool parented, bool turns) {
    Walkers scene(parented);
    // Turns about the vertical, worked out once: the trigonometry is not what is measured.
    std::vector<engine::Quaternion> turnsTable;
    for (int k = 0; k < 64; ++k) {
        const float half = 0.05f * float(k);
        turnsTable.emplace_back(std::cos(half), 0.0f, std::sin(half), 0.0f);
    }
    std::size_t step = 0;
    double checksum = 0.0;
    for (auto _ : state) {
        ++step;
        for (engine::Transform* parent : scene.parents)
            parent->Translate({0.01f, 0.0f, 0.0f}, engine::Space::World);
        for (std::size_t i = 0; i < scene.walkers.size(); ++i) {
            engine::Transform& walker = *scene.walkers[i];
            const engine::Vector3 position = walker.Position();
            const engine::Quaternion rotation = walker.Rotation();
            const engine::Vector3 next = position + engine::Vector3(0.01f, 0.0f, 0.005f);
            if (turns) {
                walker.SetPositionAndRotation(next, turnsTable[(step + i) % turnsTable.size()]);
                benchmark::DoNotOptimize(walker.Rotation());
            } else {
                walker.SetPosition(next);
            }
            checksum += double(walker.Position().x) + double(rotation.w);
        }
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kWalkers);
    state.counters["ns_per_walker"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWalkers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// 500 root transforms moved each step, without turning, then with a turn set with each move.
static void BM_Move500RootTransforms(benchmark::State& state) {
    Walk(state, false, false);
}
BENCHMARK(BM_Move500RootTransforms)->Unit(benchmark::kMicrosecond);

static void BM_MoveAndTurn500RootTransforms(benchmark::State& state) {
    Walk(state, false, true);
}
BENCHMARK(BM_MoveAndTurn500RootTransforms)->Unit(benchmark::kMicrosecond);

// The same under 50 parents, each moved every step too (their children's placements go stale).
static void BM_Move500ChildTransforms(benchmark::State& state) {
    Walk(state, true, false);
}
BENCHMARK(BM_Move500ChildTransforms)->Unit(benchmark::kMicrosecond);

static void BM_MoveAndTurn500ChildTransforms(benchmark::State& state) {
    Walk(state, true, true);
}
BENCHMARK(BM_MoveAndTurn500ChildTransforms)->Unit(benchmark::kMicrosecond);
