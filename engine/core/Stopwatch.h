#pragma once

#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace engine {

// Measures elapsed real time with the high-resolution monotonic clock, in ticks of 100 ns. Not affected
// by ManualClock: it measures how long work takes, not game time.
class Stopwatch {
public:
    static constexpr std::int64_t Frequency = 10'000'000;
    static constexpr bool IsHighResolution = true;

    // The current timestamp in ticks of 1/Frequency s.
    static std::int64_t GetTimestamp();
    static Stopwatch StartNew();

    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts again.
    void Restart();

    bool IsRunning() const { return _running; }
    std::int64_t ElapsedTicks() const;
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TimeSpan::TicksPerMillisecond; }
    TimeSpan Elapsed() const { return TimeSpan(ElapsedTicks()); }

private:
    std::int64_t _elapsed = 0;
    std::int64_t _startedAt = 0;
    bool _running = false;
};

}  // namespace engine
