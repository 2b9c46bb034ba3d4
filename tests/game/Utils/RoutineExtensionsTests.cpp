/*
 * Runs delayed callbacks in a headless world whose frames the tests advance by hand, and records
 * the frame number at which each callback fires. Nothing happens between calls to world.Frames, so
 * a test can start a routine, step a chosen number of frames and compare the recorded numbers with
 * the starting frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/RoutineExtensions.h"
#include "tests/support/HeadlessWorld.h"

using game::RoutineExtensions;

namespace routine_extensions_tests {
class Owner : public engine::Component {};
}  // namespace routine_extensions_tests

class RoutineExtensionsTests : public testing::Test {
protected:
    RoutineExtensionsTests()
        : owner(engine::SceneObject::Create("Owner").AddComponent<routine_extensions_tests::Owner>()) {}

    // Declared before owner because members are initialised in this order, and the scene object
    // needs a world to be created in.
    testing_support::HeadlessWorld world;
    routine_extensions_tests::Owner& owner;
    std::vector<std::int64_t> calls;
    void Note() { calls.push_back(engine::Time::FrameCount()); }
};

TEST_F(RoutineExtensionsTests, RunAfterWaitsScaledSeconds) {
    world.Frames(1);
    const std::int64_t start = engine::Time::FrameCount();
    RoutineExtensions::RunAfter(owner, 0.5f, [this] { Note(); });
    // Half a second takes about 30 frames here, so 29 frames must stay silent and two more must
    // bring the callback.
    world.Frames(29);
    EXPECT_TRUE(calls.empty());
    world.Frames(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(static_cast<double>(calls[0] - start), 30, 1);
    // Stopped game time holds it back.
    engine::Time::SetTimeScale(0);
    RoutineExtensions::RunAfter(owner, 0.1f, [this] { Note(); });
    // At normal speed 0.1 seconds would pass in about 6 frames, so 20 silent frames show that the
    // delay counts scaled time.
    world.Frames(20);
    EXPECT_EQ(calls.size(), 1u);
    // The time scale is static state, so it has to return to 1 for the callback to fire and for
    // later tests.
    engine::Time::SetTimeScale(1);
    world.Frames(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RoutineExtensionsTests, AZeroDelayAndTheNextFrameCallBackInTheNextFrameNotAtOnce) {
    world.Frames(1);
    const std::int64_t now = engine::Time::FrameCount();
    RoutineExtensions::RunAfter(owner, 0, [this] { Note(); });
    RoutineExtensions::RunNextFrame(owner, [this] { Note(); });
    EXPECT_TRUE(calls.empty());
    world.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{now + 1, now + 1}));
}

TEST_F(RoutineExtensionsTests, AMissingCallbackEndsSilently) {
    engine::Log::SetConsoleEnabled(false);
    int logged = 0;
    const auto id =
        engine::Log::Subscribe([&logged](std::string_view, std::string_view, engine::LogType type) {
            // Counts warnings, errors and the like, and ignores plain log lines.
            if (type != engine::LogType::Log) ++logged;
        });
    RoutineExtensions::RunAfter(owner, 0, nullptr);
    RoutineExtensions::RunNextFrame(owner, {});
    world.Frames(2);
    // The handler refers to the local counter, so it must be removed before the test returns.
    engine::Log::Unsubscribe(id);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(logged, 0);
}

TEST_F(RoutineExtensionsTests, ARoutineStopsWithItsComponent) {
    RoutineExtensions::RunAfter(owner, 0.1f, [this] { Note(); });
    RoutineExtensions::RunNextFrame(owner, [this] { Note(); });
    owner.SetEnabled(false);
    // Long enough for both callbacks to have fired had the routines survived the disabling.
    world.Frames(20);
    EXPECT_TRUE(calls.empty());
    // Starting a routine on a disabled component throws instead of waiting for it to be enabled.
    EXPECT_THROW(RoutineExtensions::RunNextFrame(owner, [this] { Note(); }),
                 engine::InvalidOperationException);
    owner.SetEnabled(true);
    RoutineExtensions::RunAfter(owner, 0.1f, [this] { Note(); });
    // The routine is pending when its object goes. From here on the test reads its own list and no
    // longer uses owner.
    engine::Destroy(owner.GetObject());
    world.Frames(20);
    EXPECT_TRUE(calls.empty());
}
