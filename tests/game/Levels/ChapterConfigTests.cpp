/*
 * Checks how chapter lists turn wave numbers, indexes and player progress into chapters, and when
 * play should leave after one. Campaign, challenge and progress-linked lists are built in memory,
 * and LoadingConfig is checked for choosing the list of a level mode. Lookups answer with pointers
 * into a list's own Chapters, or null, so the tests compare addresses, and a list must stay alive
 * and unchanged while such a pointer is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Levels/Loading/LoadingConfig.h"

namespace {

using game::ChapterExitCondition;
using game::IdleChapterData;
using game::IdleLevelData;
using game::PartTier;

// Chapters of the given wave counts (0: a chapter without level data) and tiers.
struct Chapters {
    // Owns the level data that the chapters only point to. Each item has its own allocation, so
    // those pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<IdleLevelData>> levels;
    game::MainChaptersConfig main;

    // `tiers` needs at least as many entries as `waves`, since it is indexed without a check. The
    // waves themselves are default-made; only their number matters.
    Chapters(std::vector<int> waves, std::vector<PartTier> tiers) {
        for (std::size_t i = 0; i < waves.size(); ++i) {
            IdleChapterData chapter;
            chapter.DropsTier = tiers[i];
            if (waves[i] > 0) {
                levels.push_back(std::make_unique<IdleLevelData>());
                levels.back()->Waves.resize(static_cast<std::size_t>(waves[i]));
                chapter.LevelData = levels.back().get();
            }
            main.Chapters.push_back(chapter);
        }
    }
};

TEST(ChapterConfigTests, AWaveIsFoundInTheChapterWhoseRunningTotalFirstExceedsIt) {
    Chapters c({10, 10, 10}, {PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    // The running totals are 10, 20 and 30. Wave 9 is below 10 and belongs to chapter 0, while
    // wave 10 is not and moves on to chapter 1. Waves 30 and 99 lie past the end and stay with the
    // last chapter.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {9, 0},  {10, 1}, {19, 1},
                                                    {20, 2}, {29, 2}, {30, 2}, {99, 2}};
    for (const auto& [wave, expected] : cases) {
        // Starts at a value no case expects, so a lookup that fails to write the index is noticed.
        int index = -1;
        const IdleChapterData* chapter = c.main.GetChapterByWaveIndex(wave, index);
        EXPECT_EQ(index, expected) << wave;
        EXPECT_EQ(chapter, &c.main.Chapters[static_cast<std::size_t>(expected)]) << wave;
    }
    // An index counts the waves before that chapter, so 2 gives 10 + 10. Passing a chapter counts
    // its own waves too, so Chapters[1] also gives 20.
    EXPECT_EQ(c.main.GetWavesCountWhenChapterCompleted(0), 0);
    EXPECT_EQ(c.main.GetWavesCountWhenChapterCompleted(2), 20);
    EXPECT_EQ(c.main.GetWavesCountWhenChapterCompleted(c.main.Chapters[1]), 20);
}

TEST(ChapterConfigTests, ATrailingChapterWithoutLevelDataEndsTheRunAfterTheChapterBeforeIt) {
    Chapters c({10, 10, 0}, {PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    EXPECT_NE(c.main.TryGetNextChapter(0), nullptr);
    EXPECT_EQ(c.main.TryGetNextChapter(1), nullptr);
    EXPECT_FALSE(c.main.ShouldExitPlaymode(0));
    EXPECT_TRUE(c.main.ShouldExitPlaymode(1));
    int index = -1;
    // Wave 25 is past the total of 20, and the answer is the last chapter with level data, not the
    // last in the list.
    EXPECT_EQ(c.main.GetChapterByWaveIndex(25, index), &c.main.Chapters[1]);
    EXPECT_EQ(index, 1);
}

TEST(ChapterConfigTests, EachExitConditionDecidesWhetherPlayLeavesAfterAChapter) {
    Chapters c({10, 10, 10, 0}, {PartTier::Tier1, PartTier::Tier1, PartTier::Tier2, PartTier::Tier3});
    struct Case {
        ChapterExitCondition condition;
        std::vector<bool> exitAfter;  // after chapters 0, 1, 2
    };
    // OnLoseOnly still leaves after chapter 2, because chapter 3 has no level data and so nothing
    // follows. For the tier condition, chapters 0 and 1 share Tier1 and play goes on, while the
    // step from 1 to 2 changes to Tier2 and leaves.
    const std::vector<Case> cases = {
        {ChapterExitCondition::OnLoseOnly, {false, false, true}},
        {ChapterExitCondition::ExitAfterEachChapter, {true, true, true}},
        // The campaign list compares tiers only toward a chapter with level data.
        {ChapterExitCondition::ExitWhenTierChanged, {false, true, false}},
    };
    for (const Case& k : cases) {
        c.main.ExitPlayModeCondition = k.condition;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.main.ShouldExitPlaymode(i), k.exitAfter[static_cast<std::size_t>(i)])
                << engine::EnumName(k.condition) << " after " << i;
    }
}

TEST(ChapterConfigTests, AChallengeListComparesTiersOnlyWhereBothChaptersHaveOne) {
    game::ChallengeChaptersConfig challenge;
    IdleChapterData a, b, untiered;
    a.DropsTier = PartTier::Tier1;
    b.DropsTier = PartTier::Tier2;
    challenge.Chapters = {a, b, untiered};
    EXPECT_TRUE(challenge.CheckChaptersTier(0, 1));
    // `untiered` keeps its default DropsTier, which counts as having none, so no change is
    // reported. Index 3 in the next check is past the end and also gives false.
    EXPECT_FALSE(challenge.CheckChaptersTier(1, 2));
    EXPECT_FALSE(challenge.CheckChaptersTier(1, 3));
    EXPECT_EQ(challenge.GetChapterByIndex(-1), nullptr);
}

TEST(ChapterConfigTests, EachModeReadsItsOwnList) {
    game::MainChaptersConfig main, hard;
    game::ChallengeChaptersConfig bossRush, goldRush, collab, lab;
    game::LinkedToProgressChaptersConfig pets, worldBoss;
    game::LoadingConfig loading;
    loading.MainChapters = &main;
    loading.HardChapters = &hard;
    loading.BossRushChapters = &bossRush;
    loading.GoldRushChapters = &goldRush;
    loading.CollabModeChapters = &collab;
    loading.LabModeChapters = &lab;
    loading.PetShowcaseChapters = &pets;
    loading.WorldBossChapters = &worldBoss;
    using game::LevelMode;
    // The lists have three different types but share a base class, so comparing base addresses
    // shows which one was chosen.
    const std::vector<std::pair<LevelMode, const game::IdleChapterConfig*>> cases = {
        {LevelMode::Main, &main},         {LevelMode::Hard, &hard},          {LevelMode::BossRush, &bossRush},
        {LevelMode::GoldRush, &goldRush}, {LevelMode::CollabMode, &collab},  {LevelMode::LabMode, &lab},
        {LevelMode::PetShowcase, &pets},  {LevelMode::WorldBoss, &worldBoss}};
    for (const auto& [mode, list] : cases) EXPECT_EQ(&loading.GetChaptersConfig(mode), list);
    EXPECT_THROW((void)loading.GetChaptersConfig(LevelMode::None), engine::NotImplementedException);
    // A value outside the handled modes throws just as None does.
    EXPECT_THROW((void)loading.GetChaptersConfig(static_cast<LevelMode>(8)), engine::NotImplementedException);
}

TEST(ChapterConfigTests, AProgressLinkedListPicksTheChapterCoveringTheMainWave) {
    // Each pair gives a chapter's MinWave and MaxWave. The config is returned by value, so results
    // are compared with chapters of the named copies below.
    const auto list = [](std::vector<std::pair<int, int>> ranges) {
        game::LinkedToProgressChaptersConfig config;
        for (const auto& [min, max] : ranges) {
            IdleChapterData chapter;
            chapter.MinWave = min;
            chapter.MaxWave = max;
            config.Chapters.push_back(chapter);
        }
        return config;
    };
    const game::LinkedToProgressChaptersConfig full = list({{0, 49}, {50, 99}});
    // 120 is beyond the last MaxWave of 99 and falls back to the last chapter. 49 still belongs to
    // the first, so MaxWave is inclusive.
    EXPECT_EQ(full.GetChapterByPlayerProgress(120), &full.Chapters[1]);
    EXPECT_EQ(full.GetChapterByPlayerProgress(75), &full.Chapters[1]);
    EXPECT_EQ(full.GetChapterByPlayerProgress(49), &full.Chapters[0]);
    const game::LinkedToProgressChaptersConfig gap = list({{10, 49}, {60, 99}});
    // Only progress past the end falls back. 5 is below the first MinWave, and 55 lies between 49
    // and 60, so both give null.
    EXPECT_EQ(gap.GetChapterByPlayerProgress(5), nullptr);
    EXPECT_EQ(gap.GetChapterByPlayerProgress(55), nullptr);
    EXPECT_EQ(gap.GetChapterByPlayerProgress(100), &gap.Chapters[1]);
    EXPECT_EQ(list({}).GetChapterByPlayerProgress(3), nullptr);
    EXPECT_EQ(gap.Chapters[0].LabelInInspector(), "Waves [10,49]");
}

TEST(ChapterConfigTests, AModeWithoutAChapterListIsNotImplemented) {
    // No list is set here, so even Main and WorldBoss, which have lists in the test above, must
    // throw and not return a reference through a null pointer.
    game::LoadingConfig loading;
    for (auto mode : {game::LevelMode::None, game::LevelMode::Main, game::LevelMode::WorldBoss})
        EXPECT_THROW((void)loading.GetChaptersConfig(mode), engine::NotImplementedException);
}

}  // namespace
