/*
 * Checks that pausing sets the loop's time scale to 0 and that resuming puts back the scale the
 * manager remembered. A change of state is also published as GameOnPauseEvent and sent to
 * analytics. The manager runs on a headless loop with recording doubles, which the tests read
 * afterwards.
 */
#include "game/Progress/Levels/Pause/PauseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::AnalyticsValue;
using game::GameOnPauseEvent;
using game::PauseManager;

struct PauseFixture : ::testing::Test {
    testing_support::HeadlessWorld world;
    levels_test::RecordingPublisher<GameOnPauseEvent> published;
    levels_test::RecordingAnalytics analytics;
    PauseManager pause{published, analytics, world.Loop()};
};

TEST_F(PauseFixture, PauseTwiceThenResumeRestoresTheScaleFromBeforeTheFirstPauseAndPublishesTwice) {
    world.Loop().SetTimeScale(1.5);
    pause.Pause(true);
    // The repeated pause must not remember the current scale of 0 in place of 1.5, nor publish
    // again.
    pause.Pause(true);
    EXPECT_TRUE(pause.IsPause());
    pause.Pause(false);

    EXPECT_DOUBLE_EQ(world.Loop().Time().timeScale, 1.5);
    ASSERT_EQ(published.messages.size(), 2u);
    EXPECT_TRUE(published.messages[0].IsPause);
    EXPECT_FALSE(published.messages[1].IsPause);
    ASSERT_EQ(analytics.events.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& sent = analytics.events[i];
        EXPECT_EQ(sent.name, "GamePause");
        EXPECT_EQ(sent.networks, game::AnalyticsNetworkType::DefaultNetworks);
        ASSERT_EQ(sent.parameters.size(), 2u);
        EXPECT_EQ(sent.parameters[0].first, "IsPause");
        EXPECT_EQ(sent.parameters[0].second, AnalyticsValue(0));
        EXPECT_EQ(sent.parameters[1].first, "InBattlePause");
        // InBattlePause carries the change: 1 for the pause, 0 for the resume.
        EXPECT_EQ(sent.parameters[1].second, AnalyticsValue(i == 0 ? 1 : 0));
    }
}

TEST_F(PauseFixture, TheScaleIsLoggedOncePerChangeNotForEveryHoldOfThePause) {
    std::vector<std::string> warnings;
    const auto id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    world.Loop().SetTimeScale(2);
    // A pause window holds the pause on every frame.
    for (int frame = 0; frame < 5; ++frame) pause.Pause(true);
    pause.Pause(false);
    // The callback refers to the local list, so it is removed before that list goes.
    engine::Log::Unsubscribe(id);
    // A change logs the old scale and then the new one. Five held frames give one pair, 2 to 0,
    // and the resume gives 0 to 2.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"[My_debug] timeScale start2", "[My_debug] timeScale end0",
                                        "[My_debug] timeScale start0", "[My_debug] timeScale end2"}));
}

TEST_F(PauseFixture, AResumeWithoutAPauseStillPublishesAndRestoresTheDefaultScale) {
    // Starting from 0 shows that the 1.0 comes from the manager and is not left over.
    world.Loop().SetTimeScale(0);
    pause.Pause(false);
    EXPECT_DOUBLE_EQ(world.Loop().Time().timeScale, 1.0);
    EXPECT_EQ(published.messages.size(), 1u);
}

TEST_F(PauseFixture, ChangingTheScaleDuringAPauseIsWhatTheResumeRestores) {
    EXPECT_FALSE(pause.TryChangeTimeScaleDuringPause(2));
    EXPECT_DOUBLE_EQ(world.Loop().Time().timeScale, 1.0);

    pause.Pause(true);
    EXPECT_TRUE(pause.TryChangeTimeScaleDuringPause(2));
    // Time stays stopped; the new scale replaces the remembered one and takes effect on resume.
    EXPECT_DOUBLE_EQ(world.Loop().Time().timeScale, 0.0);
    pause.Pause(false);
    EXPECT_DOUBLE_EQ(world.Loop().Time().timeScale, 2.0);
}

TEST_F(PauseFixture, ClearingThePausedMarkAfterAnOutsideResetMakesTheNextPauseAFirstOne) {
    pause.Pause(true);
    // Back to the meta scene: the scale is reset outside the manager.
    world.Loop().SetTimeScale(1);
    // Without this the manager would still count as paused, and the next Pause(true) would be
    // taken as a repeat and publish nothing.
    pause.ClearPausedMark();
    pause.Pause(true);
    EXPECT_EQ(published.messages.size(), 2u);
    EXPECT_TRUE(pause.IsPause());
}

}  // namespace
