#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the Gym tab's talent trees run and its second start (tests/CMakeLists.txt,
// GAME_GYM_TREE_DATA): the level bought in the attack tree is in the record, kept over the second start,
// and its price is gone from the wallet. Skipped in a plain run.
TEST(GymTreeRecordTests, TheAttackLevelBoughtIsKeptOverASecondStart) {
    const char* folder = std::getenv("GAME_GYM_TREE_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the trees run";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& trees = context.Root().Resolve<game::TreeProgressionModule>();
    using TreeType = game::TreeAbilities::TreeType;
    EXPECT_EQ(trees.State().Progress.at(TreeType::Attack), (std::map<std::int32_t, std::int32_t>{{1, 1}}));
    EXPECT_EQ(trees.State().Progress.at(TreeType::Survive), (std::map<std::int32_t, std::int32_t>{{1, 0}}));
    EXPECT_EQ(trees.State().Spent.at(TreeType::Attack).at("TreeProgressionCoins_Res"), 10);
    EXPECT_TRUE(trees.HasProgress(TreeType::Attack));
    EXPECT_EQ(context.Root().Resolve<game::GameResourcesModule>().Count("TreeProgressionCoins_Res"), 0);
}
