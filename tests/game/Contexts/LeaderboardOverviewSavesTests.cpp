#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace {

// Run by ctest after the leaderboard overview's server run (tests/CMakeLists.txt,
// GAME_LEADERBOARD_OVERVIEW_DATA): the overview opened from the hub is still marked as opened after a
// later start on the same data. Skipped in a plain run.
TEST(LeaderboardOverviewSavesTests, TheOpenedOverviewIsKeptAcrossStarts) {
    const char* folder = std::getenv("GAME_LEADERBOARD_OVERVIEW_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the leaderboard overview's run";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    EXPECT_TRUE(context.Root().Resolve<game::LeaderboardOverviewState>().WasOverviewOpened);
}

}  // namespace
