#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace {

// Run by ctest after the mini events' play run (tests/CMakeLists.txt, GAME_MINI_EVENTS_PLAY_DATA): the
// first hub after the unlock wave saved the started first event; the second start kept it running.
TEST(MiniEventsPlaySavesTests, TheFirstEventIsSavedAndKept) {
    const char* folder = std::getenv("GAME_MINI_EVENTS_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the mini events' play run";
    const std::filesystem::path data = folder;
    {
        root_test_support::SavedRoot afterFirst(data / "after-first");
        const auto& state = afterFirst.Root().Resolve<game::MiniEventsModuleState>();
        EXPECT_TRUE(state.FirstEventTriggered);
        EXPECT_EQ(state.ActiveEventId, "MiniEvent_Start");
        EXPECT_EQ(state.FirstEventStartDate, state.StartDate);
        EXPECT_FALSE(state.ResultEventId.has_value());
        EXPECT_FALSE(state.Progress.empty()) << "every task of the event has its list";
    }
    root_test_support::SavedRoot again(data);
    auto& events = again.Root().Resolve<game::MiniEventsModule>();
    events.InitEvent();
    ASSERT_NE(events.CurrentEvent(), nullptr);
    EXPECT_EQ(events.CurrentEvent()->Id(), "MiniEvent_Start");
    EXPECT_TRUE(events.CurrentEvent()->UsesFixedDuration());
    EXPECT_GT(events.TimeLeft(), engine::TimeSpan::Zero);
}

}  // namespace
