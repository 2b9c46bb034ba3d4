#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Meta/DailyWeeklyQuests/DailyQuestModuleState.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Run by ctest after the quests' play run (tests/CMakeLists.txt, GAME_QUESTS_PLAY_DATA): the claim of the
// daily login task was saved with its points, and the battle after it saved its kills in the daily list
// and in the achievements. Skipped in a plain run.
TEST(QuestsPlaySavesTests, TheClaimAndTheBattlesKillsAreSaved) {
    const char* folder = std::getenv("GAME_QUESTS_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the quests' play run";
    const std::filesystem::path data = folder;
    {
        root_test_support::SavedRoot afterClaim(data / "after-claim");
        const auto& daily = afterClaim.Record<game::DailyQuestModuleState>();
        EXPECT_EQ(daily.points, 20);
        EXPECT_TRUE(Holds(daily.claimedTasks, "Daily_Login"));
    }
    root_test_support::SavedRoot afterBattle(data);
    const auto& daily = afterBattle.Record<game::DailyQuestModuleState>();
    EXPECT_TRUE(Holds(daily.claimedTasks, "Daily_Login")) << "the claim is kept";
    ASSERT_TRUE(daily.progresses.contains("Daily_KillEnemies_100"));
    EXPECT_GT(daily.progresses.at("Daily_KillEnemies_100"), 0)
        << "the battle's kills count for the daily list";
    const auto& achievements = afterBattle.Record<game::StreamHighlightsModuleState>();
    ASSERT_TRUE(achievements.Progress.contains("Ach_KillEnemies"));
    const auto& steps = achievements.Progress.at("Ach_KillEnemies");
    ASSERT_FALSE(steps.empty());
    EXPECT_GT(steps.front().Progress, 0) << "the battle's kills count for the achievements";
    EXPECT_EQ(steps.front().Progress, daily.progresses.at("Daily_KillEnemies_100"));
}

}  // namespace
