#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// Where the clocks read the time. The system source is used unless a ManualClock is alive.
class IClockSource {
public:
    virtual ~IClockSource() = default;
    // Wall-clock UTC time (kind Utc). It jumps when the device's clock is changed.
    virtual DateTime UtcNow() const = 0;
    // Monotonic time in 100-ns ticks from an arbitrary start (boot); it keeps counting while the device
    // sleeps and never goes back.
    virtual std::int64_t MonotonicTicks() const = 0;
};

// The process clocks. Callable from any thread.
class Clock {
public:
    static DateTime UtcNow();
    // UtcNow converted to the OS time zone (kind Local).
    static DateTime Now();
    // CLOCK_BOOTTIME in 100-ns ticks (or the ManualClock's value).
    static std::int64_t MonotonicTicks();

private:
    friend class ManualClock;
    static std::atomic<const IClockSource*> s_override;
};

// A clock that stands still until told to move; tests and scripted runs drive time with it. While one
// is alive it replaces the system clocks for the whole process (the latest one created wins; they must be
// destroyed in reverse order of creation). Setters may be called from any thread.
class ManualClock final : public IClockSource {
public:
    explicit ManualClock(DateTime utcNow = DateTime(2024, 1, 1, DateTimeKind::Utc),
                         std::int64_t monotonicTicks = 0);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    DateTime UtcNow() const override { return DateTime(_utcTicks.load(), DateTimeKind::Utc); }
    std::int64_t MonotonicTicks() const override { return _monotonicTicks.load(); }

    // Sets the wall clock only, as a user changing the device's date and time does.
    void SetUtcNow(DateTime utcNow);
    void SetMonotonicTicks(std::int64_t ticks) { _monotonicTicks.store(ticks); }
    // Time passes (awake or asleep): both clocks move on. Throws ArgumentOutOfRangeException for a
    // negative span, since the monotonic clock never goes back.
    void Advance(TimeSpan elapsed);

private:
    std::atomic<std::int64_t> _utcTicks;
    std::atomic<std::int64_t> _monotonicTicks;
    const IClockSource* _previous;
};

}  // namespace engine
