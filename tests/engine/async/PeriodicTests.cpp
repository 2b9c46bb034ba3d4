/*
 * Checks the repeating callbacks EveryFrame and EveryInterval and the TimeoutToken by stepping a
 * HeadlessWorld and recording when something fires. The loops run until their token is cancelled,
 * which counts as a normal end, unlike a cancelled wait. Callbacks write to locals of the test, so
 * each started loop is cancelled before the test ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/Periodic.h"
#include "engine/async/Task.h"
#include "engine/async/Timeout.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

using engine::CancellationTokenSource;
using engine::DelayType;
using engine::Task;

TEST(PeriodicTests, EveryFrameCallsOncePerFrameUntilCancelledThenCompletes) {
    testing_support::HeadlessWorld world;
    CancellationTokenSource source;
    std::vector<std::int64_t> frames;
    Task<void> loop =
        engine::EveryFrame([&] { frames.push_back(engine::Time::FrameCount()); }, source.Token());
    EXPECT_TRUE(frames.empty());
    world.Frames(3);
    source.Cancel();
    // Frames after the cancellation give the loop a chance to end, and would expose a further call
    // as a 4 or 5 in the list.
    world.Frames(2);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
}

TEST(PeriodicTests, EveryIntervalTicksOnePeriodAfterStartAndKeepsItsSchedule) {
    testing_support::HeadlessWorld world;  // 1/60 s frames
    CancellationTokenSource source;
    std::vector<std::int64_t> ticks;
    Task<void> loop = engine::EveryInterval(
        0.25, [&] { ticks.push_back(engine::Time::FrameCount()); }, source.Token());
    world.Frames(61);
    // At 15, 30, 45 and 60 frames: no drift from resuming late.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{15, 30, 45, 60}));
    // A long frame covering several periods ticks once for each.
    world.Loop().RunFrame(0.3);  // clamped to the 1/3 s maximum for scaled time: one more period
    // The clock goes from about 1.017 s to 1.317 s in that frame. Of the due times 1.25 and 1.5
    // only the first has passed.
    EXPECT_EQ(ticks.size(), 5u);
    source.Cancel();
    // Half a second more would pass the due times 1.5 and 1.75, so an uncancelled loop would reach
    // 7 ticks.
    world.Frames(30);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
    EXPECT_THROW(engine::EveryInterval(
                     0, [] {}, source.Token())
                     .Forget(),
                 engine::ArgumentOutOfRangeException);
}

TEST(PeriodicTests, ScaledIntervalStandsStillAtTimeScaleZero) {
    testing_support::HeadlessWorld world;
    CancellationTokenSource source;
    int ticks = 0;
    engine::EveryInterval(
        0.1, [&] { ++ticks; }, source.Token())
        .Forget();
    engine::Time::SetTimeScale(0);
    world.Seconds(1);
    EXPECT_EQ(ticks, 0);
    engine::Time::SetTimeScale(1);
    // The first tick falls due after 6 frames and a second after 12, so 7 frames leave a margin
    // and still give exactly one.
    world.Frames(7);
    EXPECT_EQ(ticks, 1);
    source.Cancel();
}

TEST(PeriodicTests, TimeoutTokenIsCancelledOnceItsTimeHasPassed) {
    testing_support::HeadlessWorld world;
    engine::CancellationToken scaled = engine::TimeoutToken(0.5);
    engine::CancellationToken unscaled = engine::TimeoutToken(0.5, DelayType::Unscaled);
    engine::Time::SetTimeScale(0);
    // The checks lie on both sides of the limit: 0.45 s is short of 0.5, and the next 0.1 s passes
    // it. The scaled token gains nothing until the scale is 1 again.
    world.Seconds(0.45);
    EXPECT_FALSE(unscaled.IsCancellationRequested());
    world.Seconds(0.1);
    EXPECT_TRUE(unscaled.IsCancellationRequested());
    EXPECT_FALSE(scaled.IsCancellationRequested());
    engine::Time::SetTimeScale(1);
    world.Seconds(0.55);
    EXPECT_TRUE(scaled.IsCancellationRequested());
}
