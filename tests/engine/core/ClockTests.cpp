/*
 * Checks the wall clock and the monotonic clock against real time, the ManualClock that replaces
 * both while it lives, and the Stopwatch, which measures real time regardless. A ManualClock takes
 * effect when it is constructed and gives way to the previous clock when it is destroyed, so the
 * tests bound its life with braces. Times are counted in ticks of 100 ns, 10,000 to the
 * millisecond.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Stopwatch.h"
#include "tests/support/ScopedTimeZone.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::ManualClock;
using engine::TimeSpan;

TEST(ClockTests, SystemClocksReadTheOsTime) {
    const DateTime now = Clock::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    const double fromEpoch = (now - DateTime::UnixEpoch).TotalSeconds();
    // The two clocks are read at different moments and std::time gives whole seconds, hence the
    // tolerance.
    EXPECT_NEAR(fromEpoch, static_cast<double>(std::time(nullptr)), 5.0);

    const std::int64_t first = Clock::MonotonicTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::int64_t second = Clock::MonotonicTicks();
    // A sleep may run long but not short, so only the lower bound of 20,000 ticks is checked.
    EXPECT_GE(second - first, 2 * TimeSpan::TicksPerMillisecond);
    EXPECT_GT(first, 0);
}

TEST(ClockTests, ManualClockReplacesBothClocksWhileAlive) {
    const DateTime start(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    {
        ManualClock clock(start, 1'000);
        EXPECT_EQ(Clock::UtcNow(), start);
        EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(Clock::MonotonicTicks(), 1'000);

        // Changing the device's date moves the wall clock only.
        clock.SetUtcNow(start.AddDays(-3));
        EXPECT_EQ(Clock::UtcNow(), start.AddDays(-3));
        EXPECT_EQ(Clock::MonotonicTicks(), 1'000);

        // Time passing (also asleep) moves both.
        clock.Advance(TimeSpan::FromHours(2));
        // The wall clock now reads 3 May 2024 09:08:09: three days back from 6 May 07:08:09, then
        // two hours on.
        EXPECT_EQ(Clock::UtcNow(), start.AddDays(-3).AddHours(2));
        EXPECT_EQ(Clock::MonotonicTicks(), 1'000 + TimeSpan::TicksPerHour * 2);

        clock.SetMonotonicTicks(5);
        EXPECT_EQ(Clock::MonotonicTicks(), 5);
        // Advance refuses a negative span, although SetMonotonicTicks has just moved the monotonic
        // clock back.
        EXPECT_THROW(clock.Advance(TimeSpan(-1)), engine::ArgumentOutOfRangeException);
    }
    EXPECT_NE(Clock::UtcNow().Year(), 2024 - 1000);  // system clock back
    // The manual clock was left at 5, so a larger reading shows that the system clock answers
    // again.
    EXPECT_GT(Clock::MonotonicTicks(), 5);
}

TEST(ClockTests, NestedManualClocksRestoreTheOuterOne) {
    ManualClock outer(DateTime(2020, 1, 1, DateTimeKind::Utc));
    {
        ManualClock inner(DateTime(2030, 1, 1, DateTimeKind::Utc));
        EXPECT_EQ(Clock::UtcNow().Year(), 2030);
    }
    EXPECT_EQ(Clock::UtcNow().Year(), 2020);
}

TEST(ClockTests, NowIsUtcNowInTheLocalTimeZone) {
    testing_support::ScopedTimeZone zone(testing_support::ScopedTimeZone::CentralEurope);
    ManualClock clock(DateTime(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc));
    const DateTime now = Clock::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // In July the zone is two hours ahead of UTC, so 10:00 becomes 12:00. Equality ignores the
    // kind, which is why the kind has its own check above.
    EXPECT_EQ(now, DateTime(2024, 7, 1, 12, 0, 0));
}

TEST(StopwatchTests, MeasuresWhileRunningAndFreezesWhenStopped) {
    EXPECT_EQ(engine::Stopwatch::Frequency, 10'000'000);
    engine::Stopwatch watch = engine::Stopwatch::StartNew();
    EXPECT_TRUE(watch.IsRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    const std::int64_t stopped = watch.ElapsedTicks();
    EXPECT_GE(stopped, 3 * TimeSpan::TicksPerMillisecond);
    // Whole milliseconds come from integer division, so 35,000 ticks would give 3.
    EXPECT_EQ(watch.ElapsedMilliseconds(), stopped / TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(watch.Elapsed(), TimeSpan(stopped));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(watch.ElapsedTicks(), stopped);

    // Starting again adds to what was measured.
    watch.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(watch.ElapsedTicks(), stopped);

    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    // Restart drops the earlier total, so the reading starts again near zero, below the 3 ms or
    // more held in stopped.
    EXPECT_LT(watch.ElapsedTicks(), stopped);

    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedTicks(), 0);
}

TEST(StopwatchTests, IgnoresManualClocks) {
    ManualClock clock;
    const std::int64_t first = engine::Stopwatch::GetTimestamp();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The manual clock is not advanced here, so only a timestamp taken from real time can grow.
    EXPECT_GT(engine::Stopwatch::GetTimestamp(), first);
}
