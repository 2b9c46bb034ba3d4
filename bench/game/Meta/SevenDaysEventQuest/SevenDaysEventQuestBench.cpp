#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AllocationsPerIteration.h"
#include "engine/core/TimeSpan.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "tests/game/Meta/SevenDaysEventQuest/SevenDaysEventQuestFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

// The quest icon's per-frame red-dot question on a running quest of 7 days of 4 tasks and 6 rewards, on
// its last day with nothing to claim: every day and every reward is asked.
void BM_SevenDaysQuestRedDotPerFrame(benchmark::State& state) {
    std::vector<std::vector<seven_days_test::DayTaskRow>> days;
    for (int d = 0; d < 7; ++d) {
        std::vector<seven_days_test::DayTaskRow> tasks;
        for (int t = 0; t < 4; ++t)
            tasks.push_back({"Kill_" + std::to_string(d) + "_" + std::to_string(t), 100});
        days.push_back(tasks);
    }
    seven_days_test::SevenDaysQuests quests(days, {40, 100, 180, 280, 400, 540});
    game::SevenDaysEventQuestModule& quest = quests.Ordinary();
    quest.TryStartEvent();
    quests.Now() += engine::TimeSpan::FromDays(6.5);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(quest.HasCompletedQuestsOrCanClaimRewards());
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_SevenDaysQuestRedDotPerFrame);

}  // namespace
