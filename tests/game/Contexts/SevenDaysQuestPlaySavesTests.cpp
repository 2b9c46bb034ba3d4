#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleState.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace {

// Run by ctest after the seven-day quest's play run (tests/CMakeLists.txt, GAME_SEVEN_DAYS_QUEST_PLAY_DATA):
// the first hub after the unlock saved the started quest with its start stage and day 1's claimed log-in
// task; the second start kept the same start and points. Skipped in a plain run.
TEST(SevenDaysQuestPlaySavesTests, TheStartedQuestAndItsClaimAreSavedAndKept) {
    const char* folder = std::getenv("GAME_SEVEN_DAYS_QUEST_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the seven-day quest's play run";
    const std::filesystem::path data = folder;
    engine::DateTime started;
    {
        root_test_support::SavedRoot afterFirst(data / "after-first");
        const auto& state = afterFirst.Root().Resolve<game::SevenDaysEventQuestModuleState>();
        EXPECT_NE(state.startDate.Ticks(), 0) << "started";
        EXPECT_EQ(state.points, 10);
        ASSERT_EQ(state.dayClaimedTasks.count(0), 1u);
        EXPECT_EQ(state.dayClaimedTasks.at(0), std::vector<std::string>{"SevenDays_Login"});
        EXPECT_EQ(state.loggedStages, std::vector<std::int32_t>{0});
        started = state.startDate;
    }
    root_test_support::SavedRoot again(data);
    const auto& state = again.Root().Resolve<game::SevenDaysEventQuestModuleState>();
    EXPECT_EQ(state.startDate, started);
    EXPECT_EQ(state.points, 10);
}

}  // namespace
