#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "tests/game/Meta/MiniEvents/MiniEventsTestSupport.h"

namespace mini_events_bench {

using namespace game;

// The hub's look-up of the current mini event over ten configurations (the first event and nine weekday
// events, all open), on a day that keeps the running instance.
void BM_MiniEventsInitEventOverTenConfigurations(benchmark::State& state) {
    mini_events_test::MiniEventsFixture fixture;
    fixture.scope.Clock().Now = engine::DateTime(2024, 5, 8, 12, 0, 0, engine::DateTimeKind::Utc);
    fixture.Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    for (int i = 0; i < 9; ++i) {
        MiniEventConfig& weekday =
            fixture.Event("weekday" + std::to_string(i), static_cast<DayOfWeekFlag>(127), 2,
                          {fixture.Task(fixture.kills, {10, 20, 30})});
        fixture.Open(weekday);
    }
    auto module = fixture.Module();
    module->InitEvent();
    for (auto _ : state) {
        module->InitEvent();
        benchmark::DoNotOptimize(module->CurrentEvent());
    }
}
BENCHMARK(BM_MiniEventsInitEventOverTenConfigurations);

// A claim that completes the set of five tasks of three steps and starts the next cycle (the counts are
// written again each time, as the trackers would).
void BM_MiniEventsClaimThatStartsACycle(benchmark::State& state) {
    mini_events_test::MiniEventsFixture fixture;
    std::vector<KillMonstersTask> kinds(5);
    std::vector<ProgressiveTask> tasks;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        kinds[i].SetAssetName("task" + std::to_string(i));
        tasks.push_back(fixture.Task(kinds[i], {10, 20, 30}));
    }
    const MiniEventConfig& config = fixture.Event("e", DayOfWeekFlag::Monday, 1000000000, tasks);
    MiniEventsTasksController controller(fixture.State(), fixture.scope.Root());
    controller.AssignConfig(&config);
    controller.CreateTasks();
    std::vector<AppliedRewardData> rewards;
    for (auto _ : state) {
        for (const ProgressiveTask* task : controller.Tasks()) {
            for (std::int32_t s = 0; s < 3; ++s) controller.Write(*task, s, 30);
        }
        controller.Claim(rewards);
        benchmark::DoNotOptimize(rewards.data());
    }
    state.counters["cycle"] = controller.GetCycleProgress().first;
}
BENCHMARK(BM_MiniEventsClaimThatStartsACycle);

}  // namespace mini_events_bench
