/*
 * Checks how long coroutines and repeated calls that belong to a component keep running. A routine
 * gets a cancellation token from StartRoutine and waits for frames with it; when the component is
 * disabled, or its object is deactivated or destroyed, the wait throws and the routine ends. The
 * tests step the fixture's world by frames or seconds and then read counters that the routines and
 * callbacks write into the test's locals. Invokes are tested for their timing in scaled time, and
 * for going on after a callback throws.
 */
#include <gtest/gtest.h>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/scene/ComponentRoutines.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

class ComponentRoutineTests : public scene_tests::SceneFixture {};

namespace routine_tests {

// Adds nothing of its own; it is there for routines and invokes to belong to.
class Owner : public Component {};

// Counts a frame only after its wait has returned, so a cancelled wait adds nothing. The pointers
// lead to the test's locals, which must outlive the routine.
Task<void> CountFrames(int* frames, bool* ended, CancellationToken token) {
    try {
        while (true) {
            co_await NextFrame(token);
            ++*frames;
        }
    } catch (const OperationCanceledException&) {
        *ended = true;
        // Rethrown so that the task itself ends as cancelled and not as a normal return.
        throw;
    }
}

}  // namespace routine_tests

using routine_tests::Owner;

TEST_F(ComponentRoutineTests, ARoutineStopsWhenItsComponentIsDisabled) {
    Owner& owner = SceneObject::Create("Owner").AddComponent<Owner>();
    int frames = 0;
    bool ended = false;
    StartRoutine(owner,
                 [&](CancellationToken token) { return routine_tests::CountFrames(&frames, &ended, token); });
    world.Frames(3);
    EXPECT_EQ(frames, 3);
    owner.SetEnabled(false);
    world.Frames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(ended);
    // A disabled owner refuses a new routine outright instead of starting one that is cancelled at
    // once.
    EXPECT_THROW(StartRoutine(owner,
                              [&](CancellationToken token) {
                                  return routine_tests::CountFrames(&frames, &ended, token);
                              }),
                 InvalidOperationException);
    owner.SetEnabled(true);
    // Only the flag is reset. The count goes on from 3, so two more frames make 5.
    ended = false;
    StartRoutine(owner,
                 [&](CancellationToken token) { return routine_tests::CountFrames(&frames, &ended, token); });
    world.Frames(2);
    EXPECT_EQ(frames, 5);
    // This time the component stays enabled and its object is switched off, which must stop the
    // routine as well.
    owner.GetObject().SetActive(false);
    world.Frames(1);
    EXPECT_TRUE(ended);
}

TEST_F(ComponentRoutineTests, ARoutineStopsWhenItsObjectIsDestroyed) {
    SceneObject& object = SceneObject::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    int frames = 0;
    bool ended = false;
    StartRoutine(owner,
                 [&](CancellationToken token) { return routine_tests::CountFrames(&frames, &ended, token); });
    world.Frames(1);
    Destroy(object);
    world.Frames(3);
    EXPECT_TRUE(ended);
    // One frame was counted before Destroy, and the object lives to the end of the next, in which
    // the routine may count once more.
    EXPECT_LE(frames, 2);
}

TEST_F(ComponentRoutineTests, InvokeRepeatingCallsEveryIntervalOfScaledTimeUntilDisabled) {
    Owner& owner = SceneObject::Create("Owner").AddComponent<Owner>();
    std::vector<double> times;
    InvokeRepeating(
        owner, [&] { times.push_back(world.Loop().Time().time); }, 0, 1.0);
    // The calls fall due about 0, 1, 2 and 3 seconds after the first frame; the extra 0.05 leaves
    // about three frames to spare for the fourth.
    world.Seconds(3.05);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0], 1.0 / 60.0, 1e-9) << "a delay of 0 calls in the next frame";
    EXPECT_NEAR(times[1] - times[0], 1.0, 1.0 / 60.0 + 1e-9);
    // The tolerance is still one frame after three intervals, so the rounding to frames must not
    // add up from call to call.
    EXPECT_NEAR(times[3] - times[0], 3.0, 1.0 / 60.0 + 1e-9);
    world.Loop().SetTimeScale(0);
    world.Seconds(2);
    EXPECT_EQ(times.size(), 4u);
    world.Loop().SetTimeScale(1);
    StopRoutines(owner);
    world.Seconds(2);
    EXPECT_EQ(times.size(), 4u);
    EXPECT_THROW(InvokeRepeating(
                     owner, [] {}, 0, 0),
                 ArgumentOutOfRangeException);
}

TEST_F(ComponentRoutineTests, AFailingInvokeIsLoggedAndTheNextOneStillComes) {
    Owner& owner = SceneObject::Create("Ticker").AddComponent<Owner>();
    int calls = 0;
    scene_tests::LogCapture log;
    InvokeRepeating(
        owner,
        [&calls] {
            ++calls;
            throw InvalidOperationException("tick failed");
        },
        0.5, 0.5);
    // Due at 0.5, 1.0 and 1.5 seconds, so three calls fit although each of them throws.
    world.Seconds(1.6);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains("Exception in an invoke of 'Ticker'"));
    EXPECT_TRUE(log.Contains("tick failed"));
    int after = 0;
    InvokeAfter(
        owner, [&after] { ++after; }, 0.25);
    // 0.2 seconds is short of the 0.25 delay, and the further 0.1 below passes it.
    world.Seconds(0.2);
    EXPECT_EQ(after, 0);
    world.Seconds(0.1);
    EXPECT_EQ(after, 1);
}
