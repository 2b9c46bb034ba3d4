/*
 * Drives an engine::FrameLoop through whole frames in one thread and checks what its hooks saw and
 * what its clocks read. A test builds a loop from the Headless options, registers lambdas per
 * stage with an order number, then calls RunFrame, either with a frame time in seconds or without
 * one to take the configured time. Hooks record into locals captured by reference, so those locals
 * must outlive the frames that run. Timing is read from loop.Time() or, inside and after steps,
 * from the static engine::Time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

using engine::FrameLoop;
using engine::FrameLoopOptions;
using engine::FrameStage;

namespace {
FrameLoopOptions Headless() {
    FrameLoopOptions o;
    o.fixedFrameTime = true;
    o.frameTime = 1.0 / 60.0;
    return o;
}
}  // namespace

// Each stage's hook logs its own enum number, so the expected log is simply 0, 1, 2 and so on up
// to Count. Reordering the enum without reordering the frame, or the reverse, fails here.
TEST(FrameLoopTests, StagesRunInFrameOrderWithFixedStepsBetweenEarlyUpdateAndStart) {
    FrameLoop loop(Headless());
    std::vector<std::string> log;
    for (int s = 0; s < static_cast<int>(FrameStage::Count); ++s) {
        loop.AddHook(static_cast<FrameStage>(s), 0, [&log, s] { log.push_back(std::to_string(s)); });
    }
    // The frame time equals one fixed step of 0.02, so the fixed stages run exactly once. A
    // shorter frame would leave their numbers out of the log and a longer one would repeat them.
    loop.RunFrame(0.02);
    std::vector<std::string> expected;
    for (int s = 0; s < static_cast<int>(FrameStage::Count); ++s) expected.push_back(std::to_string(s));
    EXPECT_EQ(log, expected);
}

TEST(FrameLoopTests, HooksRunByOrderThenInsertion) {
    FrameLoop loop(Headless());
    std::string seen;
    loop.AddHook(FrameStage::Update, 10, [&] { seen += "c"; });
    loop.AddHook(FrameStage::Update, 0, [&] { seen += "a"; });
    loop.AddHook(FrameStage::Update, 0, [&] { seen += "b"; });
    loop.RunFrame();
    EXPECT_EQ(seen, "abc");
}

TEST(FrameLoopTests, HookAddedDuringItsStageRunsFromTheNextFrame) {
    FrameLoop loop(Headless());
    int inner = 0;
    bool added = false;
    loop.AddHook(FrameStage::Update, 0, [&] {
        if (!added) {
            added = true;
            // Order -5 sorts ahead of the hook now running, so the insertion lands in the part of
            // the stage already passed. The flag keeps the second frame from adding another hook,
            // which leaves inner at exactly 1.
            loop.AddHook(FrameStage::Update, -5, [&] { ++inner; });
        }
    });
    loop.RunFrame();
    EXPECT_EQ(inner, 0);
    loop.RunFrame();
    EXPECT_EQ(inner, 1);
}

TEST(FrameLoopTests, HookRemovedDuringItsStageIsSkippedAtOnce) {
    FrameLoop loop(Headless());
    int second = 0;
    FrameLoop::HookId secondId = 0;
    // The lambda reads secondId when it runs, not when it is registered, so the assignment below
    // is in time. In the second frame it removes the same id again, which must do no harm.
    loop.AddHook(FrameStage::Update, 0, [&] { loop.RemoveHook(secondId); });
    secondId = loop.AddHook(FrameStage::Update, 1, [&] { ++second; });
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(second, 0);
}

TEST(FrameLoopTests, FixedStepsFollowAccumulatedScaledTime) {
    FrameLoop loop(Headless());
    int steps = 0;
    double deltaInStep = 0;
    loop.AddHook(FrameStage::FixedUpdate, 0, [&] {
        ++steps;
        deltaInStep = engine::Time::DeltaTime();
        EXPECT_TRUE(engine::Time::InFixedStep());
    });
    loop.RunFrame(0.05);  // 2 steps, 0.01 left
    EXPECT_EQ(steps, 2);
    EXPECT_DOUBLE_EQ(deltaInStep, 0.02);
    loop.RunFrame(0.01);  // 0.02 accumulated: one more
    EXPECT_EQ(steps, 3);
    // Inside a step DeltaTime was the step length, 0.02; once the frame is over it is back to the
    // frame's own 0.01.
    EXPECT_DOUBLE_EQ(engine::Time::DeltaTime(), 0.01);
    EXPECT_FALSE(engine::Time::InFixedStep());
}

// 0.02 has no exact binary form, so a rounding error that built up in the accumulator would sooner
// or later skip or double a step. The count must still be exact after 1000 frames.
TEST(FrameLoopTests, FiftyHertzFramesGiveOneFixedStepEach) {
    FrameLoop loop(Headless());
    int steps = 0;
    loop.AddHook(FrameStage::FixedUpdate, 0, [&] { ++steps; });
    for (int i = 0; i < 1000; ++i) loop.RunFrame(0.02);
    EXPECT_EQ(steps, 1000);
}

// At scale 1 these ten frames would hold about 50 steps. At scale 0 only the unscaled clock and
// the frame count move on.
TEST(FrameLoopTests, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    FrameLoop loop(Headless());
    int steps = 0;
    loop.AddHook(FrameStage::FixedUpdate, 0, [&] { ++steps; });
    loop.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(steps, 0);
    EXPECT_DOUBLE_EQ(loop.Time().time, 0);
    EXPECT_DOUBLE_EQ(loop.Time().deltaTime, 0);
    EXPECT_NEAR(loop.Time().unscaledTime, 1.0, 1e-12);
    EXPECT_EQ(loop.Time().frameCount, 10);
}

TEST(FrameLoopTests, TimeScaleScalesDeltaAndMaximumDeltaClampsIt) {
    FrameLoop loop(Headless());
    loop.SetTimeScale(2);
    loop.RunFrame(0.1);
    EXPECT_DOUBLE_EQ(loop.Time().deltaTime, 0.2);
    EXPECT_DOUBLE_EQ(loop.Time().unscaledDeltaTime, 0.1);
    // Back at scale 1, so that the limit of a third of a second is seen on its own: 5.0 is cut in
    // deltaTime but kept whole in unscaledDeltaTime.
    loop.SetTimeScale(1);
    loop.RunFrame(5.0);
    EXPECT_DOUBLE_EQ(loop.Time().deltaTime, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(loop.Time().unscaledDeltaTime, 5.0);
}

TEST(FrameLoopTests, NegativeOrNonFiniteTimeScaleIsRefused) {
    FrameLoop loop(Headless());
    EXPECT_THROW(loop.SetTimeScale(-1), engine::ArgumentOutOfRangeException);
    // NaN compares false with everything, so a plain test for a value below zero would let it
    // through.
    EXPECT_THROW(loop.SetTimeScale(std::numeric_limits<double>::quiet_NaN()),
                 engine::ArgumentOutOfRangeException);
    EXPECT_DOUBLE_EQ(loop.Time().timeScale, 1);
}

TEST(FrameLoopTests, HeadlessFramesUseTheFixedFrameTimeForRealTimeToo) {
    FrameLoop loop(Headless());
    for (int i = 0; i < 60; ++i) loop.RunFrame();
    EXPECT_NEAR(loop.Time().unscaledTime, 1.0, 1e-9);
    EXPECT_NEAR(loop.Time().realtimeSinceStartup, 1.0, 1e-9);
}

// Nothing here catches the exception, so it must not leave RunFrame either.
TEST(FrameLoopTests, AnExceptionInOneHookDoesNotStopTheOthers) {
    FrameLoop loop(Headless());
    int after = 0;
    loop.AddHook(FrameStage::Update, 0, [] { throw std::runtime_error("boom"); });
    loop.AddHook(FrameStage::Update, 1, [&] { ++after; });
    loop.RunFrame();
    EXPECT_EQ(after, 1);
}
