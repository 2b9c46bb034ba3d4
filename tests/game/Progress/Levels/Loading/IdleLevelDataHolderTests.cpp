/*
 * Sets up both a chapter run and a bundle download on one holder, then checks what Clear resets
 * and what it leaves for ClearMode.
 */
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

#include <gtest/gtest.h>

#include "game/Data/Idle/Chapters/IdleChapterConfig.h"

namespace {

using game::IdleLevelDataHolder;
using game::LevelMode;

TEST(IdleLevelDataHolderTests, ClearKeepsTheModeAndTheDownloadMarkAndResetsTheRest) {
    IdleLevelDataHolder holder;
    game::MainChaptersConfig chapters;
    holder.SetDataForLoadingBundles(LevelMode::BossRush);
    holder.SetInitialResources({5, 6, 7});
    bool finished = false;
    holder.SetData(
        &chapters, 2, 20, [&](auto&, auto&, auto) { finished = true; }, LevelMode::Main);
    // SetData takes back the mark set by the first bundle call, so the mark has to be set again
    // before Clear can be shown to keep it.
    EXPECT_FALSE(holder.AfterLoadingBundles);
    holder.SetDataForLoadingBundles(LevelMode::Main);

    holder.Clear();

    EXPECT_EQ(holder.ChapterConfig, nullptr);
    EXPECT_FALSE(holder.FinishRun);
    EXPECT_EQ(holder.ChapterIndex, -1);
    EXPECT_EQ(holder.WaveIndex, 0);
    EXPECT_FALSE(holder.InitialResources.HasValue());
    EXPECT_EQ(holder.Mode, LevelMode::Main);
    EXPECT_TRUE(holder.AfterLoadingBundles);
    // Clear drops the run's callback without calling it.
    EXPECT_FALSE(finished);

    holder.ClearMode();
    EXPECT_EQ(holder.Mode, LevelMode::None);
}

}  // namespace
