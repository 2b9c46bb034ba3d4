#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/FramePacer.h"

using namespace std::chrono_literals;
using PacerClock = engine::FramePacer::Clock;

TEST(FramePacerTests, EachFrameWaitsForItsTurnAtTheRate) {
    engine::FramePacer pacer;
    const PacerClock::time_point start = PacerClock::now();
    EXPECT_EQ(pacer.Next(start, 50), PacerClock::duration::zero());  // the first frame starts the schedule
    // The next frame is due 20 ms after the first: 15 ms of work leave 5 ms to wait.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(pacer.Next(start + 15ms, 50)), 5ms);
    // A frame that ran long but is still within a period of its turn runs at once, keeping the schedule.
    EXPECT_EQ(pacer.Next(start + 45ms, 50), PacerClock::duration::zero());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(pacer.Next(start + 50ms, 50)), 10ms);
}

TEST(FramePacerTests, AFrameFarBehindStartsANewScheduleInsteadOfCatchingUp) {
    engine::FramePacer pacer;
    const PacerClock::time_point start = PacerClock::now();
    pacer.Next(start, 100);
    EXPECT_EQ(pacer.Next(start + 500ms, 100), PacerClock::duration::zero());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(pacer.Next(start + 502ms, 100)), 8ms);
}

TEST(FramePacerTests, ResetStartsOverAtTheNextFrame) {
    engine::FramePacer pacer;
    const PacerClock::time_point start = PacerClock::now();
    pacer.Next(start, 10);
    pacer.Reset();
    EXPECT_EQ(pacer.Next(start + 1ms, 10), PacerClock::duration::zero());
}
