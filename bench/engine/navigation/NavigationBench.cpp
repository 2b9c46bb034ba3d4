#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/core/Log.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/AvoidanceSimulator.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"

namespace navigation_bench {

// 500 agents with avoidance on a 100 x 100 grid: two blocks of 250 (25 by 10, 1.2 apart) 60 units
// apart, each agent walking to its place in the other block, so that the blocks meet and pass
// through each other in the middle.
class Crossing {
public:
    static constexpr int kAgents = 500;

    Crossing() : _loop(engine_bench::FixedFrameLoopOptions()), _scenes(_loop), _navigation(_loop) {
        engine::Log::SetConsoleEnabled(false);
        std::vector<std::uint8_t> walkable(100 * 100, 1);
        _navigation.AddGraph(std::make_shared<engine::GridGraph>("Field", engine::Vector3(-50, 0, -50), 100,
                                                                 100, 1.0f, std::move(walkable)));
        _scenes.ActiveScene().CreateObject("Simulator").AddComponent<engine::AvoidanceSimulator>();
        for (int i = 0; i < kAgents; ++i) {
            engine::SceneObject& object = _scenes.ActiveScene().CreateObject("Agent");
            auto& agent = object.AddComponent<engine::NavigationAgent>();
            agent.SetRadius(0.4f);
            object.AddComponent<engine::AvoidanceAgent>().SetRadius(0.4f);
            _agents.push_back(&agent);
        }
        Restart();
    }
    ~Crossing() { engine::Log::SetConsoleEnabled(true); }

    // Everyone back in its block with a new path (found here, outside the measured steps).
    void Restart() {
        for (int i = 0; i < kAgents; ++i) {
            const int block = i / 250, place = i % 250;
            const float side = block == 0 ? -1.0f : 1.0f;
            const engine::Vector3 at(side * (30 + 1.2f * float(place / 25)), 0,
                                     -15 + 1.2f * float(place % 25));
            _agents[std::size_t(i)]->Teleport(at);
            _agents[std::size_t(i)]->SetDestination({-at.x, 0, at.z});
        }
        Step();
    }
    void Step() { _navigation.Step(0.02f); }

private:
    engine::FrameLoop _loop;
    engine::SceneSystem _scenes;
    engine::NavigationSystem _navigation;
    std::vector<engine::NavigationAgent*> _agents;
};

}  // namespace navigation_bench

// One fixed step of 500 walking agents with avoidance: steering, neighbours, avoiding velocities,
// moves on the grid. The crossing restarts every 1,500 steps (30 s), so the figure averages the
// open walk, the blocks passing through each other and the arrivals.
static void BM_FixedStepOf500AgentsWithAvoidance(benchmark::State& state) {
    navigation_bench::Crossing crossing;
    int steps = 0;
    for (auto _ : state) {
        crossing.Step();
        if (++steps == 1500) {
            state.PauseTiming();
            crossing.Restart();
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FixedStepOf500AgentsWithAvoidance);
