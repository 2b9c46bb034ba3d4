/*
 * Checks that the time left is the offer's duration less the time passed since its start. The test
 * sets a fixed clock by hand to points before, at and after the end of a two-hour offer.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Core/App/Time/TimerUtils.h"

namespace game::test {

using engine::DateTime;
using engine::TimeSpan;

// Time queries return the public field, and SyncTime does nothing, so the clock moves only by
// assignment.
class FixedTimeProvider final : public ITimeProvider {
public:
    engine::DateTime GetTime() const override { return now; }
    engine::DateTime GetFirstStartGameTime() const override { return now; }
    bool Synced() const override { return true; }
    void SyncTime(std::int64_t, engine::DateTime) override {}
    engine::DateTime now;
};

class TimedTestOffer final : public ITimedObject {
public:
    const std::string& Id() const override { return _id; }
    engine::TimeSpan Duration() const override { return TimeSpan::FromHours(2); }

private:
    std::string _id = "offer";
};

TEST(TimerUtilsTests, TimeLeftCountsDownToZeroAndBelow) {
    FixedTimeProvider clock;
    TimerUtils timers(clock);
    TimedTestOffer offer;
    const DateTime start(2024, 1, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    // Written by HasTimeLeft even when it returns false, as the zero below shows.
    TimeSpan left;

    clock.now = start.AddMinutes(30);
    EXPECT_EQ(timers.GetPassedTime(start), TimeSpan::FromMinutes(30));
    EXPECT_TRUE(timers.HasTimeLeft(offer, start, left));
    EXPECT_EQ(left, TimeSpan::FromMinutes(90));

    // Exactly at the end: zero, and no time left.
    clock.now = start.AddHours(2);
    EXPECT_FALSE(timers.HasTimeLeft(offer, start, left));
    EXPECT_EQ(left, TimeSpan::Zero);

    clock.now = start.AddHours(3);
    EXPECT_FALSE(timers.HasTimeLeft(offer, start, left));
    // Not clamped at zero: 2 h less 3 h gives minus one hour.
    EXPECT_EQ(timers.GetTimeLeft(offer, start), TimeSpan::FromHours(-1));
}

}  // namespace game::test
