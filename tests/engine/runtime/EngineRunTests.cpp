#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/StopSignals.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TempFolder.h"

namespace {

struct LogCapture {
    std::vector<std::string> lines;
    engine::Log::SubscriptionId id = engine::Log::Subscribe(
        [this](std::string_view text, std::string_view, engine::LogType) { lines.emplace_back(text); });
    ~LogCapture() { engine::Log::Unsubscribe(id); }
};

}  // namespace

TEST(EngineRunTests, SecondsAreGameTimeAtTheFrameTime) {
    struct Case {
        std::optional<std::int64_t> frames;
        std::optional<double> seconds;
        std::optional<std::int64_t> expected;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, std::nullopt, std::nullopt},
                                           {std::nullopt, 2.0, 120},
                                           {std::nullopt, 125.0, 7500},
                                           {std::nullopt, 0.01, 1},
                                           {std::nullopt, 0.0, 0},
                                           {30, 2.0, 30},
                                           {500, 2.0, 120}}) {
        engine::RunLimit limit{c.frames, c.seconds};
        EXPECT_EQ(limit.FrameCount(1.0 / 60.0), c.expected)
            << (c.frames ? *c.frames : -1) << " frames, " << (c.seconds ? *c.seconds : -1) << " s";
    }
}

TEST(EngineRunTests, AStopSignalEndsAnEndlessHeadlessRunWithExitZeroAndALogLine) {
    testing_support::TempFolder folder;
    engine::EngineOptions options;
    options.dataFolder = folder.Path();
    engine::Engine engine(options);
    int frames = 0;
    engine.Loop().AddHook(engine::FrameStage::Update, 0, [&frames] {
        // The signal arrives during the third frame; the run ends before the fourth.
        if (++frames == 3) std::raise(SIGTERM);
    });
    engine::StopSignals::Install();
    LogCapture log;
    EXPECT_EQ(engine.Run({}), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine::StopSignals::Received(), SIGTERM);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Stopped by SIGTERM"), log.lines.end());
    engine::StopSignals::Clear();
    EXPECT_EQ(engine::StopSignals::Received(), 0);
    // The handlers are back: a second signal is again only recorded.
    std::raise(SIGINT);
    EXPECT_EQ(engine::StopSignals::Received(), SIGINT);
    engine::StopSignals::Clear();
}
