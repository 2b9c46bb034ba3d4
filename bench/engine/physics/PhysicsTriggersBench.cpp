#include <benchmark/benchmark.h>

#include "bench/engine/BenchLoop.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace physics_bench {

// A crowd of 500 trigger spheres (radius 0.5, half of them on a layer that ignores the solid ones)
// over 40 x 40 units around 24 solid spheres of radius 2: the shape of a battle, where units carry
// triggers and few colliders are solid.
class TriggerCrowd {
public:
    static constexpr int kTriggers = 500;
    static constexpr int kSolids = 24;
    static constexpr int kPlayer = 8;
    static constexpr int kEnemy = 9;
    static constexpr int kZone = 10;

    TriggerCrowd() : _loop(engine_bench::FixedFrameLoopOptions()), _scenes(_loop), _physics(_loop) {
        engine::Log::SetConsoleEnabled(false);
        engine::PhysicsSettings settings;
        settings.layers = {{kPlayer, "Player"}, {kEnemy, "Enemy"}, {kZone, "Zone"}};
        settings.ignoredCollisions = {{"Zone", "Player"}};
        _physics.ApplySettings(settings);
        for (int i = 0; i < kTriggers; ++i) {
            auto& collider = Sphere(0.5f, i % 2 == 0 ? kEnemy : kZone);
            collider.SetTrigger(true);
        }
        for (int i = 0; i < kSolids; ++i) Sphere(2.0f, kPlayer);
    }
    ~TriggerCrowd() { engine::Log::SetConsoleEnabled(true); }

    // One frame of one fixed step: the trigger step runs in it.
    void Step() { _loop.RunFrame(_loop.Time().fixedDeltaTime); }

private:
    engine::SphereCollider& Sphere(float radius, int layer) {
        engine::SceneObject& object = _scenes.ActiveScene().CreateObject("Collider");
        object.GetTransform().SetPosition({Random(-20, 20), Random(0, 1), Random(-20, 20)});
        object.SetLayer(layer);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.SetRadius(radius);
        return collider;
    }
    float Random(float low, float high) { return low + (high - low) * _random.NextFloat(); }

    engine::RandomGenerator _random{11};
    engine::FrameLoop _loop;
    engine::SceneSystem _scenes;
    engine::PhysicsWorld _physics;
};

}  // namespace physics_bench

// The trigger step of a still crowd: every pair is looked for again, none begins or ends.
static void BM_TriggerStepOf500TriggersAround24Solids(benchmark::State& state) {
    physics_bench::TriggerCrowd crowd;
    crowd.Step();  // the pairs begin here
    for (auto _ : state) crowd.Step();
}
BENCHMARK(BM_TriggerStepOf500TriggersAround24Solids)->Unit(benchmark::kMicrosecond);
