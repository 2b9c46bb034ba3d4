#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace {

using namespace game;

// A schedule of 50 week-long events a week apart in a past year (so that the year wraps), read on a day
// between two of them: every iteration builds the schedule and picks the current and upcoming events, as
// a module does after each switch of events.
void BM_LimitedEventScheduleRebuildAndPick(benchmark::State& bench) {
    std::vector<std::unique_ptr<LimitedEventData>> events;
    LimitedEventsConfig config;
    for (int i = 0; i < 50; ++i) {
        auto event = std::make_unique<LimitedEventData>();
        event->SetAssetName("LimitedEvent_" + std::to_string(i));
        event->DurationDays = 5;
        LimitedEventSchedule entry;
        entry.LimitedEvent = DefinitionRef<LimitedEventData>(event.get());
        const int dayOfYear = 1 + i * 7;
        const engine::DateTime start = engine::DateTime(2024, 1, 1).AddDays(dayOfYear - 1);
        entry.Date = EventDate{start.Day(), start.Month(), 2024};
        config.Events.push_back(entry);
        events.push_back(std::move(event));
    }
    economy_test::EconomyClock clock;
    clock.Now = engine::DateTime(2025, 3, 4, 12, 0, 0, engine::DateTimeKind::Utc);
    LimitedEventState saved;
    saved.FirstEventTriggered = true;
    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_unique<LimitedEventState>(saved));
    auto container = builder.Build();
    LazyState<LimitedEventState> state(*container);
    for (auto _ : bench) {
        LimitedEventModule module(config, *container, state, clock);
        benchmark::DoNotOptimize(module.CurrentEvent());
        benchmark::DoNotOptimize(module.UpcomingEvent());
    }
}
BENCHMARK(BM_LimitedEventScheduleRebuildAndPick);

}  // namespace
