/*
 * Sets the time left of a countdown window by hand, runs frames and counts how often the window
 * enters its end state.
 */
#include "game/UI/Framework/WindowWithVisualTimer.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Stands in for a concrete window: the time left is a plain field, and each call of UpdateState is
// counted.
class TestTimer : public game::WindowWithVisualTimer {
public:
    engine::TimeSpan GetTimeLeft() override { return left; }
    void UpdateState() override { ++states; }
    void Use(game::ILocalizationManager& localization) { _localizationManager = &localization; }
    engine::TimeSpan left = engine::TimeSpan::FromSeconds(1);
    int states = 0;
};

}  // namespace

TEST(WindowWithVisualTimerTests, EachRunningOutEntersTheEndStateOnceAndTimeComingBackResumesTheCountdown) {
    testing_support::HeadlessWorld world;
    game::test::FakeLocalizationManager localization({{"MS", "{0}m {1}s"}, {"M", "{0}m"}});
    engine::SceneObject& root = engine::SceneObject::Create("Timer");
    auto& timer = root.AddComponent<TestTimer>();
    timer.Use(localization);
    timer.timerText = &engine::SceneObject::Create("Text", &root.GetTransform()).AddComponent<engine::Text>();
    world.Frames(1);
    EXPECT_FALSE(timer.timerText->GetText().empty());
    EXPECT_EQ(timer.states, 0);

    timer.left = engine::TimeSpan::Zero;
    // Three frames at zero must give one entry, not three.
    world.Frames(3);
    EXPECT_EQ(timer.states, 1);
    EXPECT_TRUE(timer.WasTimeEnded());

    // Time coming back clears the ended flag, so the next run-out counts again and makes two.
    timer.left = engine::TimeSpan::FromMinutes(5);
    world.Frames(1);
    EXPECT_FALSE(timer.WasTimeEnded());
    EXPECT_EQ(timer.timerText->GetText(), "5m");
    // A negative time left counts as run out, just like zero.
    timer.left = engine::TimeSpan::FromSeconds(-1);
    world.Frames(2);
    EXPECT_EQ(timer.states, 2);
}
