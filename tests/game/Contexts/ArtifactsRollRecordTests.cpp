#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the artifacts run and its second start (tests/CMakeLists.txt,
// GAME_ARTIFACTS_ROLL_DATA): the artifact rolled into an empty slot is attuned in the record, kept over
// the second start with its effects rebuilt from the configuration. Skipped in a plain run.
TEST(ArtifactsRollRecordTests, TheAttunedArtifactIsKeptWithItsEffectsOverASecondStart) {
    const char* folder = std::getenv("GAME_ARTIFACTS_ROLL_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the artifacts run";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& artifacts = context.Root().Resolve<game::ArtifactsModule>();
    const auto& attuned = artifacts.AttunedList();
    ASSERT_EQ(attuned.size(), 1u);
    const game::ArtifactData& artifact = *attuned.front();
    EXPECT_NE(artifact.ArtifactType, game::ArtifactType::None);
    EXPECT_GE(artifact.Lvl, 1);
    ASSERT_NE(artifact.BaseStat.Effect.Effect.Get(), nullptr);
    EXPECT_GT(artifact.BaseStat.Effect.Stacks, 0);
    EXPECT_EQ(artifact.ExtraStats.size(), static_cast<std::size_t>(artifact.RarityType));
    EXPECT_EQ(artifacts.State().RolledArtifact, nullptr);
    // The rebuilt effects reach a battle's player character.
    std::vector<game::BoosterEffectInfo> effects;
    artifacts.AddEffectsForPlayer(effects);
    EXPECT_FALSE(effects.empty());
}
