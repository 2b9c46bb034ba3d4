/*
 * Times formatting, parsing and taking apart dates and time spans. The inputs are fixed, and the
 * text for the date parse is made before its loop, so formatting is not counted there.
 */
#include <benchmark/benchmark.h>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace {

// The constructor's arguments end at seconds, so ticks are added to give the sample a finer part
// as well.
const engine::DateTime kSample(engine::DateTime(2024, 3, 9, 14, 5, 7).Ticks() + 1'234'567,
                               engine::DateTimeKind::Utc);

void BM_DateTimeRoundTripText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kSample.ToString("o"));
}
BENCHMARK(BM_DateTimeRoundTripText);

void BM_DateTimeParseRoundTripText(benchmark::State& state) {
    const std::string text = kSample.ToString("o");
    for (auto _ : state) benchmark::DoNotOptimize(engine::DateTime::Parse(text));
}
BENCHMARK(BM_DateTimeParseRoundTripText);

void BM_DateTimeCustomFormat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kSample.ToString("yyyy-MM-dd HH:mm:ss.fff"));
}
BENCHMARK(BM_DateTimeCustomFormat);

void BM_DateTimeComponents(benchmark::State& state) {
    engine::DateTime value = kSample;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.Year() + value.Month() + value.Day());
        value = value.AddTicks(engine::TimeSpan::TicksPerDay);
        // Each pass moves on one day, so the date differs every time; starting over past year
        // 9000, after roughly 2.5 million passes, keeps it bounded.
        if (value.Year() > 9000) value = kSample;
    }
}
BENCHMARK(BM_DateTimeComponents);

void BM_TimeSpanConstantText(benchmark::State& state) {
    const engine::TimeSpan span(3, 4, 5, 6, 789);
    for (auto _ : state) benchmark::DoNotOptimize(span.ToString());
}
BENCHMARK(BM_TimeSpanConstantText);

void BM_TimeSpanParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::TimeSpan::Parse("3.04:05:06.7890000"));
}
BENCHMARK(BM_TimeSpanParse);

}  // namespace
