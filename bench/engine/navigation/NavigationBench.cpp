#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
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

// Agents with avoidance on a grid: two blocks (1.2 apart) 60 units apart, each agent walking to its
// place in the other block, so that the blocks meet and pass through each other in the middle. The
// blocks are `rows` deep across the walk (25 by default, on a 100 x 100 field, so that a bigger crowd
// makes longer blocks that take longer to pass); with rows of 0 they are 4 long along the walk and as
// deep as the crowd needs, on a field that widens with them, so that the crowd is as dense and the
// passing as long whatever its size. 500 agents by default.
class Crossing {
public:
    explicit Crossing(int agents = 500, int rows = 25)
        : _agentCount(agents),
          _rows(rows > 0 ? rows : (agents / 2 + kConstantLength - 1) / kConstantLength),
          _loop(engine_bench::FixedFrameLoopOptions()),
          _scenes(_loop),
          _navigation(_loop) {
        engine::Log::SetConsoleEnabled(false);
        // The blocks and a margin of 20 on each side across the walk.
        const int depth = std::max(100, static_cast<int>(std::ceil(1.2f * static_cast<float>(_rows))) + 40);
        std::vector<std::uint8_t> walkable(std::size_t(100 * depth), 1);
        _navigation.AddGraph(std::make_shared<engine::GridGraph>(
            "Field", engine::Vector3(-50, 0, -0.5f * static_cast<float>(depth)), 100, depth, 1.0f,
            std::move(walkable)));
        _scenes.ActiveScene().CreateObject("Simulator").AddComponent<engine::AvoidanceSimulator>();
        for (int i = 0; i < _agentCount; ++i) {
            engine::SceneObject& object = _scenes.ActiveScene().CreateObject("Agent");
            auto& agent = object.AddComponent<engine::NavigationAgent>();
            agent.SetRadius(0.4f);
            object.AddComponent<engine::AvoidanceAgent>().SetRadius(0.4f);
            _agents.push_back(&agent);
        }
        Restart();
    }
    ~Crossing() { engine::Log::SetConsoleEnabled(true); }

    // Everyone back in its block asking for a new path; with `findPaths` the paths are found here,
    // outside the measured steps, else by the steps' path budget.
    void Restart(bool findPaths = true) {
        const int half = _agentCount / 2;
        for (int i = 0; i < _agentCount; ++i) {
            const int block = i / half, place = i % half;
            const float side = block == 0 ? -1.0f : 1.0f;
            const engine::Vector3 at(side * (30 + 1.2f * float(place / _rows)), 0,
                                     -float(6 * _rows) / 10.0f + 1.2f * float(place % _rows));
            _agents[std::size_t(i)]->Teleport(at);
            _agents[std::size_t(i)]->SetDestination({-at.x, 0, at.z});
        }
        if (!findPaths) return;
        _navigation.SetPathBudget(0);
        Step();
        _navigation.SetPathBudget(engine::NavigationSystem::kDefaultPathBudget);
    }
    void Step() { _navigation.Step(0.02f); }
    void SetAvoidanceHelpers(unsigned helpers) { _navigation.SetAvoidanceHelpers(helpers); }
    // A figure of where everyone stands: a change that should keep the walk shows the same.
    double PositionSum() const {
        double sum = 0;
        for (std::size_t i = 0; i < _agents.size(); ++i) {
            const engine::Vector3 at = _agents[i]->Position();
            sum += static_cast<double>(i % 7 + 1) *
                   (static_cast<double>(at.x) + 3.0 * static_cast<double>(at.z));
        }
        return sum;
    }

    const std::vector<engine::NavigationAgent*>& Agents() const { return _agents; }

    const int _agentCount;

private:
    static constexpr int kConstantLength = 4;

    const int _rows;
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

namespace navigation_bench {

// The busiest single step and the busiest phase (50 steps, 1 s) of a series of step times.
struct StepFigures {
    static constexpr int kPhase = 50;
    double total = 0, busiestStep = 0, busiestPhase = 0, phase = 0;
    int inPhase = 0;

    void Add(double seconds) {
        total += seconds;
        busiestStep = std::max(busiestStep, seconds);
        phase += seconds;
        if (++inPhase == kPhase) {
            busiestPhase = std::max(busiestPhase, phase / kPhase);
            phase = 0;
            inPhase = 0;
        }
    }
    void Report(benchmark::State& state, const std::string& prefix, std::int64_t steps) const {
        const double mean = total / static_cast<double>(steps);
        state.counters[prefix + "mean_ms"] = mean * 1e3;
        state.counters[prefix + "busiest_step_ms"] = busiestStep * 1e3;
        state.counters[prefix + "busiest_phase_ms"] = busiestPhase * 1e3;
        state.counters[prefix + "per_agent_us"] = mean * 1e6 / static_cast<double>(state.range(0));
    }
};

// This thread's processor time: on a shared machine the wall time also holds the waits for a core.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The processor time of every thread of the process, helpers included.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// How well a crowd keeps apart and gets through: the deepest overlap of two bodies as a share of
// their radii together and the pairs of bodies in contact per step over the first `window` steps, the
// time until 95% of the agents are near their places (within kNear: the first arrivals wall in the
// places behind theirs, so not every agent gets to its own), and after `steps` steps the distance to
// their places that 95% are within and the share at the end of their paths.
class CrowdQuality {
public:
    // Steps a fresh crossing like the one of `state` `steps` times.
    static void Report(benchmark::State& state, int rows, int window, int steps) {
        Crossing crossing(static_cast<int>(state.range(0)), rows);
        crossing.Restart(false);
        CrowdQuality quality;
        for (int step = 1; step <= steps; ++step) {
            crossing.Step();
            quality.Measure(crossing.Agents(), step <= window);
        }
        state.counters["overlap_deepest"] = quality._deepest;
        state.counters["contacts_per_step"] = static_cast<double>(quality._contacts) / window;
        state.counters["near95_s"] = quality._nearStep >= 0 ? quality._nearStep * 0.02 : -1.0;
        std::sort(quality._left.begin(), quality._left.end());
        state.counters["left95_m"] = quality._left[quality._left.size() * 95 / 100];
        state.counters["at_end_share"] =
            static_cast<double>(quality._atEnd) / static_cast<double>(state.range(0));
    }

private:
    struct Body {
        float x, z, radius;
    };

    static constexpr float kNear = 12.0f;

    // With `contacts` the pairs in contact are counted too.
    void Measure(const std::vector<engine::NavigationAgent*>& agents, bool contacts) {
        std::size_t near = 0;
        _atEnd = 0;
        _bodies.clear();
        _left.clear();
        for (const engine::NavigationAgent* agent : agents) {
            const engine::Vector3 at = agent->Position();
            _bodies.push_back({at.x, at.z, agent->Radius()});
            const float left = std::hypot(at.x - agent->Destination().x, at.z - agent->Destination().z);
            if (left <= kNear) ++near;
            _left.push_back(left);
            if (agent->ReachedEndOfPath()) ++_atEnd;
        }
        ++_steps;
        if (_nearStep < 0 && 20 * near >= 19 * agents.size()) _nearStep = _steps;
        if (contacts) CountContacts();
    }

    void CountContacts() {
        // Swept along x: a pair in contact is nearer than the widest two radii along it.
        std::sort(_bodies.begin(), _bodies.end(), [](const Body& a, const Body& b) { return a.x < b.x; });
        float widest = 0;
        for (const Body& body : _bodies) widest = std::max(widest, body.radius);
        for (std::size_t i = 0; i < _bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < _bodies.size() && _bodies[j].x - _bodies[i].x < 2 * widest; ++j) {
                const float dx = _bodies[j].x - _bodies[i].x, dz = _bodies[j].z - _bodies[i].z;
                const float combined = _bodies[i].radius + _bodies[j].radius;
                const float apart = std::sqrt(dx * dx + dz * dz);
                if (apart >= combined) continue;
                ++_contacts;
                _deepest = std::max(_deepest, static_cast<double>((combined - apart) / combined));
            }
        }
    }

    std::vector<Body> _bodies;
    // The distances left to the agents' places.
    std::vector<float> _left;
    double _deepest = 0;
    std::int64_t _contacts = 0;
    int _steps = 0, _nearStep = -1;
    std::size_t _atEnd = 0;
};

}  // namespace navigation_bench

// A whole crossing of 150 to 1,000 agents, all asking for their paths at once at its start (served by
// the path budget): the mean step, the busiest single step (the path requests are in it), the busiest
// phase (50 steps, 1 s), and the mean per agent, which stays flat when the cost grows with the crowd.
// The same figures of the thread's processor time have the prefix "cpu_"; "all_cpu_mean_ms" is the mean
// processor time of a step over all threads, helpers included.
static void CrowdCrossing(benchmark::State& state, unsigned avoidanceHelpers, int rows = 25) {
    navigation_bench::Crossing crossing(static_cast<int>(state.range(0)), rows);
    crossing.SetAvoidanceHelpers(avoidanceHelpers);
    constexpr int kSteps = 1500;
    navigation_bench::StepFigures wall, cpu;
    std::int64_t steps = 0;
    double allCpu = 0;
    for (auto _ : state) {
        crossing.Restart(false);
        const double iterationStart = wall.total;
        for (int i = 0; i < kSteps; ++i) {
            // The processor time of all threads sums every thread's in the kernel: read outside the wall
            // time's window, which holds the step and this thread's clock alone.
            const double allCpuStart = navigation_bench::ProcessSeconds();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = navigation_bench::ThreadSeconds();
            crossing.Step();
            cpu.Add(navigation_bench::ThreadSeconds() - cpuStart);
            wall.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            allCpu += navigation_bench::ProcessSeconds() - allCpuStart;
        }
        steps += kSteps;
        state.SetIterationTime(wall.total - iterationStart);
    }
    state.counters["positions"] = crossing.PositionSum();
    wall.Report(state, "", steps);
    cpu.Report(state, "cpu_", steps);
    state.counters["all_cpu_mean_ms"] = allCpu * 1e3 / static_cast<double>(steps);
}

// The crossings' quality (after the timed runs, on a fresh crossing of 120 s): contacts over the steps of
// one timed run; near95_s is -1 when 95% are not near their places by the end.
constexpr int kQualityWindow = 1500, kQualitySteps = 6000;

// The crowd sizes of the crossings, each run twice (1,500 steps a run), timed by the steps alone.
static void CrowdSizes(benchmark::internal::Benchmark* run) {
    for (const int agents : {150, 300, 500, 1000}) run->Arg(agents);
    run->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
}
static void BM_CrowdCrossing(benchmark::State& state) {
    CrowdCrossing(state, 0);
    navigation_bench::CrowdQuality::Report(state, 25, kQualityWindow, kQualitySteps);
}
BENCHMARK(BM_CrowdCrossing)->Apply(CrowdSizes);

// The same crossing with the avoiding velocities shared with helper threads (the second argument): the
// stepping thread's figures against BM_CrowdCrossing's, and "positions" equal to its.
static void BM_CrowdCrossingWithAvoidanceHelpers(benchmark::State& state) {
    CrowdCrossing(state, static_cast<unsigned>(state.range(1)));
}
BENCHMARK(BM_CrowdCrossingWithAvoidanceHelpers)
    ->ArgsProduct({{150, 300, 500, 1000}, {1, 3}})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The crossing at constant density: blocks 4 long along the walk and as deep as the crowd needs, so
// that a bigger crowd passes for as long as a small one and the mean per agent shows the scaling of
// the step itself.
static void BM_CrowdCrossingAtConstantDensity(benchmark::State& state) {
    CrowdCrossing(state, 0, 0);
    navigation_bench::CrowdQuality::Report(state, 0, kQualityWindow, kQualitySteps);
}
BENCHMARK(BM_CrowdCrossingAtConstantDensity)->Apply(CrowdSizes);
