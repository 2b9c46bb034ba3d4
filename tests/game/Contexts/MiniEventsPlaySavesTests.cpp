#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

namespace {

// A root over a copy of the saved data folder `from`.
class SavedMiniEventsRoot {
public:
    explicit SavedMiniEventsRoot(const std::filesystem::path& from) {
        std::filesystem::copy(from / "DeviceId", _copy.Path() / "DeviceId");
        std::filesystem::copy(from / "SaveData", _copy.Path() / "SaveData",
                              std::filesystem::copy_options::recursive);
        _context.emplace(root_test_support::RootOptions{.dataFolder = _copy.Path()});
    }
    engine::Container& Root() { return _context->Root(); }

private:
    testing_support::TempFolder _copy;
    std::optional<root_test_support::MetaRootContext> _context;
};

// Run by ctest after the mini events' play run (tests/CMakeLists.txt, GAME_MINI_EVENTS_PLAY_DATA): the
// first hub after the unlock wave saved the started first event; the second start kept it running.
TEST(MiniEventsPlaySavesTests, TheFirstEventIsSavedAndKept) {
    const char* folder = std::getenv("GAME_MINI_EVENTS_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the mini events' play run";
    const std::filesystem::path data = folder;
    {
        SavedMiniEventsRoot afterFirst(data / "after-first");
        const auto& state = afterFirst.Root().Resolve<game::MiniEventsModuleState>();
        EXPECT_TRUE(state.FirstEventTriggered);
        EXPECT_EQ(state.ActiveEventId, "MiniEvent_Start");
        EXPECT_EQ(state.FirstEventStartDate, state.StartDate);
        EXPECT_FALSE(state.ResultEventId.has_value());
        EXPECT_FALSE(state.Progress.empty()) << "every task of the event has its list";
    }
    SavedMiniEventsRoot again(data);
    auto& events = again.Root().Resolve<game::MiniEventsModule>();
    events.InitEvent();
    ASSERT_NE(events.CurrentEvent(), nullptr);
    EXPECT_EQ(events.CurrentEvent()->Id(), "MiniEvent_Start");
    EXPECT_TRUE(events.CurrentEvent()->UsesFixedDuration());
    EXPECT_GT(events.TimeLeft(), engine::TimeSpan::Zero);
}

}  // namespace
