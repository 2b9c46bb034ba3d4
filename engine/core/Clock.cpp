/*
 * Gives wall time and monotonic time in ticks, from the system or from the ManualClock installed
 * in the shared override. Each ManualClock remembers the source it replaced, so nested ones form a
 * stack and must be destroyed last made first.
 */
#include "engine/core/Clock.h"

#include <time.h>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

std::int64_t ReadClock(clockid_t id) {
    timespec now{};
    clock_gettime(id, &now);
    // A tick is 100 ns, so 1,550 ns adds 15 ticks and the rest is dropped.
    return static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
}

}  // namespace

std::atomic<const IClockSource*> Clock::s_override{nullptr};

DateTime Clock::UtcNow() {
    if (const IClockSource* source = s_override.load()) return source->UtcNow();
    return DateTime(DateTime::UnixEpoch.Ticks() + ReadClock(CLOCK_REALTIME), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

std::int64_t Clock::MonotonicTicks() {
    if (const IClockSource* source = s_override.load()) return source->MonotonicTicks();
    // Unlike CLOCK_MONOTONIC on Linux, this clock also counts time spent suspended.
    return ReadClock(CLOCK_BOOTTIME);
}

ManualClock::ManualClock(DateTime utcNow, std::int64_t monotonicTicks)
    : _utcTicks(utcNow.Ticks()),
      _monotonicTicks(monotonicTicks),
      _previous(Clock::s_override.exchange(this)) {}

ManualClock::~ManualClock() {
    const IClockSource* expected = this;
    // Restores the previous source only if this clock is still the current one.
    [[maybe_unused]] const bool wasCurrent = Clock::s_override.compare_exchange_strong(expected, _previous);
    ENGINE_ASSERT(wasCurrent, "manual clocks must be destroyed in reverse order of creation");
}

// Moves wall time alone; monotonic ticks change only through Advance.
void ManualClock::SetUtcNow(DateTime utcNow) {
    _utcTicks.store(utcNow.Ticks());
}

void ManualClock::Advance(TimeSpan elapsed) {
    if (elapsed < TimeSpan::Zero)
        throw ArgumentOutOfRangeException("A clock cannot advance by a negative span.");
    _utcTicks.store(UtcNow().Add(elapsed).Ticks());
    _monotonicTicks.fetch_add(elapsed.Ticks());
}

}  // namespace engine
