/*
 * Times number formatting, random draws from a seeded generator and pooled array rental, one
 * benchmark function for each case. The formatting and pool cases create an AllocationCounter
 * after their setup and hand it to SetAllocations after the loop, so they report allocations per
 * iteration beside the time; the random cases report time alone. Passing each result to
 * DoNotOptimize stops the compiler from dropping the work being timed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationsPerIteration.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/Culture.h"
#include "game/Utils/Formatting/NumberFormatter.h"
#include "game/Utils/PooledArray.h"
#include "game/Utils/Random/SubtractiveRandom.h"
#include "tests/support/AllocationCounter.h"

// A counter of a large amount, as a resource bar redraws it: "123.5M" fits the short-string buffer.
static void BM_PrettifyLargeNumber(benchmark::State& state) {
    game::Culture::SetCurrent(game::Culture::Invariant());
    float value = 123456789.0f;
    // An untimed first call, made before the counter exists, so that whatever is set up only once
    // is left out of the average.
    game::FormatExtensions::Prettify(value);
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        std::string text = game::FormatExtensions::Prettify(value);
        benchmark::DoNotOptimize(text);
    }
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_PrettifyLargeNumber);

// The same amounts changing every frame, across the suffix steps.
static void BM_PrettifyVaryingNumbers(benchmark::State& state) {
    game::Culture::SetCurrent(game::Culture::Invariant());
    const float values[] = {12.5f, 9999.0f, 12345.0f, 999999.0f, 1.5e9f, 7.25e13f, 3.3e20f, 42.0f};
    std::size_t i = 0;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // The mask wraps the index over the eight values: i = 8 reads values[0] again. It works
        // only while the array's length is a power of two and the mask is one less.
        std::string text = game::FormatExtensions::Prettify(values[i++ & 7]);
        benchmark::DoNotOptimize(text);
    }
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_PrettifyVaryingNumbers);

static void BM_FormatFixedTwoDecimals(benchmark::State& state) {
    const auto& info = game::NumberFormatInfo::Invariant();
    double value = 1234.5678;
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        // A new string in each pass keeps the text of one iteration out of the next and counts any
        // buffer the formatting needs.
        std::string text;
        game::NumberFormatter::Append(text, value, "F2", info);
        benchmark::DoNotOptimize(text);
    }
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_FormatFixedTwoDecimals);

static void BM_SubtractiveRandomNext(benchmark::State& state) {
    // Built outside the loop, so seeding is not timed; the constant seed starts each run from the
    // same state.
    game::SubtractiveRandom random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random.Next());
}
BENCHMARK(BM_SubtractiveRandomNext);

static void BM_SubtractiveRandomNextBounded(benchmark::State& state) {
    game::SubtractiveRandom random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random.Next(100));
}
BENCHMARK(BM_SubtractiveRandomNextBounded);

// Rent and return, as a target search does every frame.
static void BM_PooledArrayRentAndReturn(benchmark::State& state) {
    // Rents and returns one array of the measured size first, so that a first-use cost of the pool
    // falls before the counting.
    game::PooledArray<int>::CreateEmpty(20).Dispose();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        const auto array = game::PooledArray<int>::CreateEmpty(20);
        benchmark::DoNotOptimize(array.Capacity());
        array.Dispose();
    }
    bench_support::SetAllocations(state, allocations);
}
BENCHMARK(BM_PooledArrayRentAndReturn);
