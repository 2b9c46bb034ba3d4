#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/ThreadSwitch.h"
#include "engine/core/Clock.h"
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

// A limited or scripted headless run ends each frame once the pool's jobs it started are done: a chain of
// slow jobs takes one frame each, however long each takes, as a bundle's reads do in a scene load.
TEST(EngineRunTests, AFlatOutHeadlessRunTakesTheSameFramesForSlowBackgroundWork) {
    struct Case {
        engine::RunLimit limit;
        bool quitAtFrame10;
    };
    for (const Case& c :
         std::vector<Case>{{{20, std::nullopt, false}, false}, {{std::nullopt, std::nullopt, true}, true}}) {
        testing_support::TempFolder folder;
        engine::EngineOptions options;
        options.dataFolder = folder.Path();
        engine::Engine engine(options);
        std::vector<std::int64_t> resumedAt;
        [](engine::FrameLoop& loop, std::vector<std::int64_t>& frames) -> engine::Task<void> {
            for (int i = 0; i < 3; ++i) {
                auto job = engine::RunOnThreadPool(
                    [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
                co_await job;
                frames.push_back(loop.Time().frameCount);
            }
        }(engine.Loop(), resumedAt)
                                                                              .Forget();
        int frames = 0;
        std::int64_t firstTicks = 0;
        std::int64_t tenthTicks = 0;
        engine::DateTime firstUtc;
        engine::DateTime tenthUtc;
        engine.Loop().AddHook(engine::FrameStage::Update, 0, [&] {
            ++frames;
            if (frames == 1) {
                firstTicks = engine::Clock::MonotonicTicks();
                firstUtc = engine::Clock::UtcNow();
            }
            if (frames == 10) {
                tenthTicks = engine::Clock::MonotonicTicks();
                tenthUtc = engine::Clock::UtcNow();
                if (c.quitAtFrame10) engine.Loop().RequestQuit(0);
            }
        });
        EXPECT_EQ(engine.Run(c.limit), 0);
        EXPECT_EQ(frames, c.quitAtFrame10 ? 10 : 20);
        // Started before the first frame: each job's task goes on in the frame after the one it ran in.
        EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{2, 3, 4})) << "scripted: " << c.limit.scripted;
        // The clocks moved on by the nine frames' game time, not by the jobs' real time.
        EXPECT_EQ(tenthTicks - firstTicks, 1'500'000);
        EXPECT_EQ((tenthUtc - firstUtc).Ticks(), 1'500'000);
    }
}
