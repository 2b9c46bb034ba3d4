/*
 * Takes timestamps and differences between them, and feeds measurements into one static sum and
 * count shared by all callers.
 */
#include "game/Utils/Benchmarking/BenchmarkTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {
namespace {

bool IsMultipleOf(std::int64_t entries, std::int32_t every) {
    // The zero test must come first, since a remainder by zero is undefined.
    return every != 0 && entries % every == 0;
}

}  // namespace

void BenchmarkTimer::Start(std::int64_t& ticks) {
    ticks = engine::Stopwatch::GetTimestamp();
}

void BenchmarkTimer::Stop(std::int64_t startTicks, std::int64_t& passedTicks) {
    passedTicks = engine::Stopwatch::GetTimestamp() - startTicks;
}

void BenchmarkTimer::Stop(std::int64_t& ticks) {
    ticks = engine::Stopwatch::GetTimestamp() - ticks;
}

void BenchmarkTimer::AddTicksToCountAverageValue(const std::int64_t& ticks, std::int32_t logEveryNEntries,
                                                 std::int32_t resetAfterNEntries) {
    _tickSum += ticks;
    _entries += 1;
    // Logging precedes the reset so that, when both fall on the same entry, the average still
    // covers the whole batch: ticks 10, 20 and 30 with both counts at 3 log 20.00, then the sum
    // starts again from zero.
    if (IsMultipleOf(_entries, logEveryNEntries)) {
        const float average = static_cast<float>(_tickSum) / static_cast<float>(_entries);
        engine::Log::Error(
            StringFormat::Format("Operations {0}. Average ticks per operation {1:f2}", {_entries, average}));
    }
    if (IsMultipleOf(_entries, resetAfterNEntries)) {
        _tickSum = 0;
        _entries = 0;
    }
}

}  // namespace game
