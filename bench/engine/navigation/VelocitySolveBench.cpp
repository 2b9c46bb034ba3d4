#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/navigation/detail/VelocityObstacles.h"

namespace velocity_solve_bench {

using engine::Vector2;
using engine::detail::AvoidanceNeighbour;

// A crowd frozen at one moment, with each body's nearest neighbours, for timing the avoiding velocity
// of each body alone: the same inputs in every run (a seeded generator, raw words only), whatever the
// solve does, so that two builds time the same work.
struct FrozenCrowd {
    std::vector<AvoidanceNeighbour> bodies;
    std::vector<Vector2> preferred;
    std::vector<std::vector<int>> neighbours;
};

constexpr float kRadius = 0.4f, kMaxSpeed = 3.0f, kHorizon = 1.0f, kStep = 0.02f;
constexpr std::size_t kNeighbours = 10;
constexpr float kRange = 4.0f;

// The ten nearest within kRange of each body, nearest first.
void FindNeighbours(FrozenCrowd& crowd) {
    const std::size_t count = crowd.bodies.size();
    crowd.neighbours.assign(count, {});
    std::vector<std::pair<float, int>> near;
    for (std::size_t b = 0; b < count; ++b) {
        near.clear();
        for (std::size_t o = 0; o < count; ++o) {
            if (o == b) continue;
            const Vector2 apart = crowd.bodies[o].position - crowd.bodies[b].position;
            const float distance2 = apart.x * apart.x + apart.y * apart.y;
            if (distance2 < kRange * kRange) near.emplace_back(distance2, int(o));
        }
        std::sort(near.begin(), near.end());
        for (std::size_t n = 0; n < near.size() && n < kNeighbours; ++n)
            crowd.neighbours[b].push_back(near[n].second);
    }
}

// Two blocks of `count` bodies in all walking into each other, `spacing` apart on a jittered grid, the
// blocks' rows taking turns across the walk (so that every body meets oncoming ones head on); with
// `oneWay` everyone walks the same way instead.
FrozenCrowd MakeCrowd(std::size_t count, float spacing, bool oneWay, std::uint32_t seed) {
    std::mt19937 random(seed);
    const auto jitter = [&](float spread) { return float(int(random() % 2001u) - 1000) / 1000.0f * spread; };
    FrozenCrowd crowd;
    constexpr std::size_t kRows = 25;
    for (std::size_t b = 0; b < count; ++b) {
        const std::size_t row = b % kRows, column = b / kRows;
        const float side = oneWay || row % 2 == 0 ? 1.0f : -1.0f;
        AvoidanceNeighbour body;
        body.position = Vector2(spacing * float(column) + jitter(0.1f), spacing * float(row) + jitter(0.1f));
        body.velocity = Vector2(side * (1.5f + jitter(0.5f)), jitter(0.5f));
        body.radius = kRadius;
        body.avoids = random() % 16u != 0;
        crowd.bodies.push_back(body);
        crowd.preferred.push_back(Vector2(side * (kMaxSpeed - std::abs(jitter(0.3f))), jitter(0.3f)));
    }
    FindNeighbours(crowd);
    return crowd;
}

// Every body's avoiding velocity once per iteration, each solve a counted item.
void SolveAll(benchmark::State& state, const FrozenCrowd& crowd) {
    engine::detail::AvoidanceScratch scratch;
    float sum = 0.0f;
    for (auto _ : state) {
        for (std::size_t b = 0; b < crowd.bodies.size(); ++b) {
            const Vector2 velocity =
                engine::detail::AvoidingVelocity(crowd.bodies, b, crowd.preferred[b], kMaxSpeed,
                                                 crowd.neighbours[b], kHorizon, kStep, scratch);
            sum += velocity.x + 3.0f * velocity.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(crowd.bodies.size()));
    // A figure of the answers: two builds that should give the same velocities show the same.
    state.counters["velocity_sum"] = double(sum) / double(state.iterations());
    state.counters["ns_per_body"] =
        benchmark::Counter(double(crowd.bodies.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace velocity_solve_bench

// 500 bodies packed nearly touching, oncoming rows side by side: most bodies find no velocity that
// keeps clear of all their neighbours and take the one that breaks the constraints least.
static void BM_VelocitySolveInAJam(benchmark::State& state) {
    static const velocity_solve_bench::FrozenCrowd crowd =
        velocity_solve_bench::MakeCrowd(500, 0.85f, false, 11);
    velocity_solve_bench::SolveAll(state, crowd);
}
BENCHMARK(BM_VelocitySolveInAJam);

// The same crowd with room between the bodies (1.2 apart): the oncoming rows still turn aside, but a
// velocity that keeps clear of all is there.
static void BM_VelocitySolveInAnOpenCrossing(benchmark::State& state) {
    static const velocity_solve_bench::FrozenCrowd crowd =
        velocity_solve_bench::MakeCrowd(500, 1.2f, false, 11);
    velocity_solve_bench::SolveAll(state, crowd);
}
BENCHMARK(BM_VelocitySolveInAnOpenCrossing);

// Everyone walking the same way 1.2 apart: the constraints mostly leave the preferred velocity be.
static void BM_VelocitySolveInAnOpenWalk(benchmark::State& state) {
    static const velocity_solve_bench::FrozenCrowd crowd =
        velocity_solve_bench::MakeCrowd(500, 1.2f, true, 11);
    velocity_solve_bench::SolveAll(state, crowd);
}
BENCHMARK(BM_VelocitySolveInAnOpenWalk);
