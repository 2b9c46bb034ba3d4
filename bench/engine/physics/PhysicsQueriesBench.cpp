/*
 * Times sphere overlap and ray cast queries against a fixed field of sphere colliders. A field
 * builds its scene and its tables of query points and directions before the timed loop starts.
 * Both benchmarks then step through the tables with a wrapping index and report the mean result
 * per query beside the time.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace physics_bench {

// 2,000 sphere colliders of radius 0.5 spread evenly over 100 x 100 units, and query points inside.
class Field {
public:
    static constexpr int kColliders = 2000;

    Field() : _loop(engine_bench::FixedFrameLoopOptions()), _scenes(_loop), _physics(_loop) {
        engine::Log::SetConsoleEnabled(false);
        for (int i = 0; i < kColliders; ++i) {
            engine::SceneObject& object = _scenes.ActiveScene().CreateObject("Collider");
            object.GetTransform().SetPosition({Random(-50, 50), Random(0, 2), Random(-50, 50)});
            object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        }
        // Points stop at 40 while colliders reach 50, so an overlap of reach 5.64 ends at 45.64 at
        // most and is not cut short by the field's edge.
        for (int i = 0; i < 1024; ++i) points.push_back({Random(-40, 40), Random(0, 2), Random(-40, 40)});
        for (int i = 0; i < 1024; ++i) {
            const float angle = Random(0, 2 * engine::kPi);
            directions.push_back({std::cos(angle), Random(-0.05f, 0.05f), std::sin(angle)});
        }
    }
    ~Field() { engine::Log::SetConsoleEnabled(true); }

    engine::PhysicsWorld& Physics() { return _physics; }
    std::vector<engine::Vector3> points;
    std::vector<engine::Vector3> directions;

private:
    float Random(float low, float high) {
        // Unsigned overflow wraps, giving the same sequence on each run. The top 24 bits fit a
        // float exactly, so the fraction is at least 0 and below 1; a half maps -50..50 to 0.
        _seed = _seed * 1664525u + 1013904223u;
        return low + (high - low) * float(_seed >> 8) / float(1u << 24);
    }

    std::uint32_t _seed = 7;
    // Declared before the scenes and the physics world because members are built in this order and
    // both constructors take the loop.
    engine::FrameLoop _loop;
    engine::SceneSystem _scenes;
    engine::PhysicsWorld _physics;
};

}  // namespace physics_bench

// One overlap sphere among 2,000 colliders that finds about 20 of them (radius 5.14: the spheres of
// radius 0.5 whose centres lie within 5.64 units, 0.2 a square unit).
static void BM_OverlapSphereAmong2000Colliders(benchmark::State& state) {
    physics_bench::Field field;
    std::array<engine::Collider*, 64> found{};
    std::size_t i = 0;
    std::int64_t total = 0;
    for (auto _ : state) {
        // The mask wraps at the table's 1,024 entries, a power of two: query 1,024 uses point 0
        // again.
        const int count = field.Physics().OverlapSphereNonAlloc(field.points[i++ & 1023], 5.14f, found);
        benchmark::DoNotOptimize(found.data());
        total += count;
    }
    state.counters["found"] = benchmark::Counter(double(total) / double(state.iterations()));
}
BENCHMARK(BM_OverlapSphereAmong2000Colliders);

// One ray cast among 2,000 colliders, the nearest hit within 50 units along the ground.
static void BM_RaycastAmong2000Colliders(benchmark::State& state) {
    physics_bench::Field field;
    engine::RaycastHit hit;
    std::size_t i = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const std::size_t at = i++ & 1023;
        hits += field.Physics().Raycast(field.points[at], field.directions[at], hit, 50.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit share"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_RaycastAmong2000Colliders);
