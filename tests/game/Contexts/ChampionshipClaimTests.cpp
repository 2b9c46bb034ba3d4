#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/di/Container.h"
#include "game/Meta/BattlePass/MainChampionshipPassModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the championship's hub run (tests/CMakeLists.txt, GAME_CHAMPIONSHIP_DATA): a start on
// the same data finds the first league's free line claimed up to the waves the battle passed, and the
// levels above them neither open nor claimed. Skipped in a plain run.
TEST(ChampionshipClaimTests, TheClaimedFreeLineIsKeptOverARestart) {
    const char* folder = std::getenv("GAME_CHAMPIONSHIP_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the championship's hub run";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& module = context.Root().Resolve<game::MainChampionshipPassModule>();
    const auto& league = module.State().Progress.at(game::PartTier::Tier1);
    ASSERT_TRUE(league.progress.contains(1));
    EXPECT_TRUE(league.progress.at(1).isLevelUnlocked);
    EXPECT_TRUE(league.progress.at(1).freeClaimed);
    EXPECT_FALSE(league.progress.at(1).battlePassClaimed) << "the paid line was not bought";
    ASSERT_TRUE(league.progress.contains(12));
    EXPECT_FALSE(league.progress.at(12).freeClaimed) << "a level the battle did not reach";
    EXPECT_FALSE(module.GetPass(game::PartTier::Tier1)->HasUnclaimedRewards());
}
