#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the mastery battle (tests/CMakeLists.txt, GAME_MASTERY_BATTLE_DATA): the run's
// experience was shared over the equipped part groups and saved. Skipped in a plain run.
TEST(MasteryBattleRecordTests, TheRunsExperienceIsSavedOnTheEquippedGroups) {
    const char* folder = std::getenv("GAME_MASTERY_BATTLE_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the mastery battle";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& mastery = context.Root().Resolve<game::CombatMasteryModule>();
    const auto groups = mastery.GetCurrentlyEquippedGroups();
    ASSERT_FALSE(groups.empty());
    for (const auto& [type, groupId] : groups) {
        const game::MasteryPartProgress* progress = mastery.FindProgress(groupId);
        ASSERT_NE(progress, nullptr) << groupId;
        EXPECT_GT(progress->TotalExperience, 0.0f) << groupId;
    }
}
