/*
 * Adds up the time of start/stop intervals: _elapsed holds the finished ones, and a reading adds
 * the running one from _startedAt without changing the watch.
 */
#include "engine/core/Stopwatch.h"

#include <time.h>

namespace engine {

std::int64_t Stopwatch::GetTimestamp() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The division cuts toward zero: 1 s and 250 ns give 10'000'002 ticks.
    return static_cast<std::int64_t>(now.tv_sec) * Frequency + now.tv_nsec / 100;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    if (_running) return;
    _startedAt = GetTimestamp();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) return;
    _elapsed += GetTimestamp() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _elapsed = 0;
    _running = false;
}

void Stopwatch::Restart() {
    _elapsed = 0;
    _startedAt = GetTimestamp();
    _running = true;
}

std::int64_t Stopwatch::ElapsedTicks() const {
    return _running ? _elapsed + (GetTimestamp() - _startedAt) : _elapsed;
}

}  // namespace engine
