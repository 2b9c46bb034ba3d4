#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/di/Container.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the first start and its restart (tests/CMakeLists.txt, GAME_RETROACTIVE_DATA): the
// saved record says both one-time steps ran. Skipped in a plain run.
TEST(RetroactiveDistributionStartTests, TheFirstStartSavesBothStepsAsRun) {
    const char* folder = std::getenv("GAME_RETROACTIVE_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the first start";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    EXPECT_EQ(context.Root().Resolve<game::RetroactiveDistributionModule>().State().CurrentVersion, 2);
}
