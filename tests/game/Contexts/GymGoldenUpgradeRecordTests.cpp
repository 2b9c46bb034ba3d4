#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the Gym tab's golden upgrade run and its second start (tests/CMakeLists.txt,
// GAME_GYM_GOLDEN_DATA): the damage level bought is in the record, kept over the second start. Skipped
// in a plain run.
TEST(GymGoldenUpgradeRecordTests, TheDamageLevelBoughtIsKeptOverASecondStart) {
    const char* folder = std::getenv("GAME_GYM_GOLDEN_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the gym run";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& golden = context.Root().Resolve<game::GoldenUpgradeModule>();
    EXPECT_EQ(golden.State().StatLevels, (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(golden.State().LevelUpsCount, 0);
}
