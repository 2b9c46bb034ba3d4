/*
 * Measures the per-frame update of a crowd of enemies driven by a small state graph. The graph is
 * built first, the enemies are spawned by its name, two frames settle them, and the loop then
 * moves the player and updates the enemies directly.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Battle/Enemies/AI/StatesData/AttackAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/DistanceTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToPlayerAIStateData.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/support/AllocationCounter.h"

// The frame step of 200 walking enemies: knock-back, machine (walk, a distance trigger and an attack
// state to offer) and booster holder, with their agents' destinations refreshed as the player moves.
static void BM_EnemyFrameStep200(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    ai_test::AiTestContext context;
    game::FSMDataObject& graph = context.Graph("Walker");
    // The ids tie the graph together: node 1 lists 2 and 3, and both list 1, so a changed id must
    // be changed in those lists too.
    ai_test::AddNode<game::MoveToPlayerAIStateData>(graph, 1, {2, 3}, true);
    auto& trigger = ai_test::AddNode<game::DistanceTriggerData>(graph, 2, {1});
    trigger.minDistance = 1;
    trigger.maxDistance = 2;
    ai_test::AddNode<game::AttackAIStateData>(graph, 3, {1});
    std::vector<game::Enemy*> enemies;
    // Enemies start at x 30 to 49 and z 0 to 9, far beyond the trigger's distances of 1 to 2 from
    // the player's start at x = 0.
    for (int i = 0; i < 200; ++i)
        enemies.push_back(
            &context.SpawnEnemy("Enemy" + std::to_string(i), "Walker",
                                {30.0f + static_cast<float>(i % 20), 0, static_cast<float>(i / 20)}));
    context.Frames(2);
    float x = 0;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        x += 0.01f;
        context.Player().Transform().SetPosition({x, 0, 0});
        for (game::Enemy* enemy : enemies) enemy->Update();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_EnemyFrameStep200);
