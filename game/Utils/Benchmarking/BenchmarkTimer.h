#pragma once

#include <cstdint>

namespace game {

// Measures how long work takes in high-resolution ticks (10,000,000 per second), and can log a
// running average over many measurements:
//
//     std::int64_t t;
//     BenchmarkTimer::Start(t);
//     ... the work ...
//     BenchmarkTimer::Stop(t);            // t is now the elapsed ticks
//     Log::Info("took " + std::to_string(BenchmarkTimer::ToMilliseconds(t)) + " ms");
//
// Main thread only: the running average is a plain static sum and count.
class BenchmarkTimer {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    // ticks = the current timestamp.
    static void Start(std::int64_t& ticks);
    // passedTicks = now - startTicks.
    static void Stop(std::int64_t startTicks, std::int64_t& passedTicks);
    // ticks = now - ticks: the start becomes the elapsed time.
    static void Stop(std::int64_t& ticks);
    // Whole milliseconds, rounded toward zero.
    static std::int64_t ToMilliseconds(std::int64_t ticks) { return ticks / 10'000; }

    // Adds one measurement to the running average. Every `logEveryNEntries` entries it logs, as an
    // error so that it shows in every build, "Operations {count}. Average ticks per operation
    // {average:f2}"; every `resetAfterNEntries` entries it starts over. A count of -1 matches every
    // entry, 0 none.
    static void AddTicksToCountAverageValue(const std::int64_t& ticks, std::int32_t logEveryNEntries,
                                            std::int32_t resetAfterNEntries);

private:
    static inline std::int64_t _tickSum = 0;
    static inline std::int64_t _entries = 0;
};

}  // namespace game
