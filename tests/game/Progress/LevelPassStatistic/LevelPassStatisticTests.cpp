/*
 * Tests the record of a player's progress and the chapter and tier answers drawn from it.
 * LevelPassStatisticModule stores the highest wave per mode, the wins per level and star count,
 * and the best collected amount per mode. ChapterPassModule combines these with the configured
 * chapters to tell which are complete and which drop tier applies. Build has to run first in a
 * test, as it creates the chapters, registers them and resolves both modules. Wave indexes start
 * at 0 and run on across chapters, so the wave count is the index plus one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {

namespace level_pass_tests {

// Main chapters of the given wave counts (levels "L1", "L2", ...) with their drop tiers.
struct Chapters {
    economy_test::EconomyScope& scope;
    MainChaptersConfig main;
    LoadingConfig loading;
    TiersVisualConfig tiers;

    // The two lists are read by the same index, so dropTiers needs at least as many entries as
    // waves; extra tiers are ignored.
    Chapters(economy_test::EconomyScope& economy, std::vector<int> waves, std::vector<PartTier> dropTiers)
        : scope(economy) {
        for (std::size_t i = 0; i < waves.size(); ++i) {
            IdleLevelData level;
            // The length of Waves is what matters here; the waves themselves stay default.
            level.Waves.resize(static_cast<std::size_t>(waves[i]));
            const auto& added = scope.Records().Add(std::move(level), "L" + std::to_string(i + 1));
            MainChapterData chapter;
            // The chapter keeps the address of the level held by the scope's records, so those
            // records have to outlive it.
            chapter.LevelData = &added;
            chapter._dropsTier = dropTiers[i];
            main.Chapters.push_back(chapter);
        }
        // Points into this same object. A copied or moved Chapters would still refer to the old
        // main, which is why the fixture holds it by pointer.
        loading.MainChapters = &main;
        // Tier3 has no visual, so a test that uses that tier can't expect one for it.
        tiers._tierVisuals = {{.Tier = PartTier::Tier1}, {.Tier = PartTier::Tier2}};
    }
};

}  // namespace level_pass_tests

using level_pass_tests::Chapters;

class LevelPassStatisticTests : public ::testing::Test {
protected:
    // With the default counts the chapters cover wave indexes 0 to 9, 10 to 19 and 20 to 34.
    void Build(std::vector<int> waves = {10, 10, 15},
               std::vector<PartTier> tiers = {PartTier::Tier1, PartTier::Tier1, PartTier::Tier2}) {
        chapters = std::make_unique<Chapters>(scope, std::move(waves), std::move(tiers));
        // Set before scope.Build, so that the chapter configs are registered when the installers'
        // modules are resolved.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(chapters->loading);
            builder.RegisterInstance(chapters->tiers);
        };
        scope.Build({&LevelPassStatisticInstaller::InstallLevelPassStatistic, [](const FeatureRows& rows) {
                         LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<ChapterPassModule>());
                     }});
        statistic = &scope.Resolve<LevelPassStatisticModule>();
        passes = &scope.Resolve<ChapterPassModule>();
    }

    economy_test::EconomyScope scope;
    std::unique_ptr<Chapters> chapters;
    LevelPassStatisticModule* statistic = nullptr;
    ChapterPassModule* passes = nullptr;
};

TEST_F(LevelPassStatisticTests, OnlyAHigherWaveIsStoredAndPublishedAndAModesFirstReportAlways) {
    Build();
    // A reference to the growing list of events, taken before the reports so that it can be read
    // after them.
    auto& reached = scope.Published<NewWaveReachedEvent>();
    statistic->OnWaveStart(LevelMode::Hard, 0);
    statistic->OnWaveStart(LevelMode::Main, 15);
    statistic->OnWaveStart(LevelMode::Main, 12);
    statistic->OnWaveStart(LevelMode::Main, 15);
    statistic->OnWaveStart(LevelMode::Main, 16);
    // Five reports give three events: Hard 0 as the first of its mode, then Main 15 and Main 16.
    // Main 12 is lower and the second 15 is equal, so neither is published.
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_EQ(reached[0].Mode, LevelMode::Hard);
    EXPECT_EQ(reached[0].WaveIndex, 0);
    EXPECT_EQ(reached[2].Mode, LevelMode::Main);
    EXPECT_EQ(reached[2].WaveIndex, 16);
    EXPECT_EQ(statistic->WavesCount(LevelMode::Main), 17);
    EXPECT_EQ(statistic->State().Data.at("Main"), 16);
}

TEST_F(LevelPassStatisticTests, ANewPlayerIsOnWaveCountOneAndChapterOne) {
    // A chapter without waves is complete from the start: index 0 already lies past its end. The
    // second chapter ends at index 9 and stays open.
    Build({0, 10});
    EXPECT_EQ(statistic->WavesCount(LevelMode::Main), 1);
    // The query keeps the mode's key, with 0.
    EXPECT_EQ(statistic->State().Data.at("Main"), 0);
    EXPECT_TRUE(passes->IsChapterComplete(1, LevelMode::Main));
    EXPECT_FALSE(passes->IsChapterComplete(2, LevelMode::Main));
    EXPECT_EQ(passes->GetCurrentMaxChapterNumber(LevelMode::Main), 2);
}

TEST_F(LevelPassStatisticTests, ReadersOfTheSharedInterfaceGetTheSameCountsAndLeaveTheRecordAlone) {
    Build();
    const ILevelPassStatistic& shared = scope.Resolve<ILevelPassStatistic>();
    EXPECT_EQ(&shared, static_cast<const ILevelPassStatistic*>(statistic));
    EXPECT_EQ(shared.WavesCount(LevelMode::Hard), 1);
    // Asking through the const interface adds no key, whereas the same question put to the module
    // itself stores a 0.
    EXPECT_FALSE(statistic->State().Data.contains("Hard"));
    statistic->OnWaveStart(LevelMode::Hard, 8);
    EXPECT_EQ(shared.WavesCount(LevelMode::Hard), 9);
}

TEST_F(LevelPassStatisticTests, ChaptersCompleteOnceAWavePastTheirLastIsReached) {
    Build();
    EXPECT_EQ(passes->GetCurrentMaxChapterNumber(LevelMode::Main), 1);
    // Index 19 is the last wave of chapter 2. Reaching it is not enough; the chapter completes at
    // index 20, the first wave of chapter 3.
    statistic->OnWaveStart(LevelMode::Main, 19);
    EXPECT_TRUE(passes->IsChapterComplete(1, LevelMode::Main));
    EXPECT_FALSE(passes->IsChapterComplete(2, LevelMode::Main));
    EXPECT_EQ(passes->GetCurrentMaxChapterNumber(LevelMode::Main), 2);
    statistic->OnWaveStart(LevelMode::Main, 20);
    EXPECT_TRUE(passes->IsChapterComplete(2, LevelMode::Main));
    // The overload that takes chapter data has to agree with the one that takes a number: element
    // 1 is chapter 2.
    EXPECT_TRUE(passes->IsChapterComplete(chapters->main.Chapters[1], LevelMode::Main));
    EXPECT_FALSE(passes->IsChapterComplete(chapters->main.Chapters[2], LevelMode::Main));
    // Past all 35 waves, the chapter number stays at the last chapter instead of going to 4.
    statistic->OnWaveStart(LevelMode::Main, 60);
    EXPECT_EQ(passes->GetCurrentMaxChapterNumber(LevelMode::Main), 3);
    EXPECT_THAT([&] { passes->IsChapterComplete(0, LevelMode::Main); },
                testing::ThrowsMessage<engine::InvalidOperationException>("Chapter number must be > 0"));
}

TEST_F(LevelPassStatisticTests, WinsAreCountedUnderTheStarKeyAndPublishedUnlessSilenced) {
    Build();
    auto& passed = scope.Published<LevelPassedEvent>();
    statistic->OnLevelWin("L1", 3, false);
    statistic->OnLevelWin("L1", 3, false);
    // The third argument silences the event but not the count: three wins are stored and two are
    // published.
    statistic->OnLevelWin("L1", 3, true);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0].LevelName, "L1");
    EXPECT_EQ(passed[0].CountPassed, 1);
    EXPECT_EQ(passed[1].CountPassed, 2);
    EXPECT_EQ(passed[1].StarsCount, 3);
    EXPECT_EQ(statistic->WinCount("L1", 3), 3);
    // A win with three stars leaves the plain level name unused as a key, and it doesn't count as
    // a win with zero stars.
    EXPECT_EQ(statistic->State().Data.count("L1"), 0u);
    EXPECT_EQ(statistic->WinCount("L1", 0), 0);
}

TEST_F(LevelPassStatisticTests, TheBestCollectedAmountOfAModeIsKept) {
    Build();
    EXPECT_EQ(statistic->GetResourceCollectedInLevelMode(LevelMode::GoldRush), 0);
    statistic->SaveResourceCollectedInLevelMode(LevelMode::GoldRush, 800);
    // A lower amount doesn't replace the 800 already stored.
    statistic->SaveResourceCollectedInLevelMode(LevelMode::GoldRush, 500);
    EXPECT_EQ(statistic->GetResourceCollectedInLevelMode(LevelMode::GoldRush), 800);
    // The suffix keeps the amount apart from the highest wave, which is stored under the mode's
    // plain name.
    EXPECT_EQ(LevelPassStatisticModule::GetKey(LevelMode::GoldRush), "GoldRushRes");
}

TEST_F(LevelPassStatisticTests, TheCurrentTierIsThatOfTheFirstLevelNeverWonWithoutStars) {
    Build();
    EXPECT_EQ(passes->GetCurrentTier(LevelMode::GoldRush), PartTier::Tier1);
    EXPECT_EQ(passes->GetCurrentTier(LevelMode::Main), PartTier::Tier1);
    statistic->OnLevelWin("L1", 0, true);
    // L1 now has a win with zero stars, so L2 is the next level looked at. Its win with two stars
    // doesn't count here, and its tier is still Tier1.
    statistic->OnLevelWin("L2", 2, true);
    EXPECT_EQ(passes->GetCurrentTier(LevelMode::Main), PartTier::Tier1);
    statistic->OnLevelWin("L2", 0, true);
    EXPECT_EQ(passes->GetCurrentTier(LevelMode::Main), PartTier::Tier2);
    EXPECT_EQ(passes->GetCurrentTierVisual(), &chapters->tiers._tierVisuals[1]);
    // With no level left to win, the tier stays that of the last chapter.
    statistic->OnLevelWin("L3", 0, true);
    EXPECT_EQ(passes->GetCurrentTier(LevelMode::Main), PartTier::Tier2);
}

TEST_F(LevelPassStatisticTests, TheTierTransitionRunsFromTheLastCompleteChapterToTheFirstIncompleteOne) {
    Build({10, 10, 15}, {PartTier::Tier1, PartTier::Tier2, PartTier::Tier3});
    // No chapter is complete yet, so both ends are the first chapter's tier.
    EXPECT_EQ(passes->GetTierTransition(LevelMode::Main), std::make_pair(PartTier::Tier1, PartTier::Tier1));
    // Index 12 is past chapter 1 but inside chapter 2, which gives Tier1 to Tier2.
    statistic->OnWaveStart(LevelMode::Main, 12);
    EXPECT_EQ(passes->GetTierTransition(LevelMode::Main), std::make_pair(PartTier::Tier1, PartTier::Tier2));
    // Index 40 is past all 35 waves; with no incomplete chapter left, both ends are the last tier.
    statistic->OnWaveStart(LevelMode::Main, 40);
    EXPECT_EQ(passes->GetTierTransition(LevelMode::Main), std::make_pair(PartTier::Tier3, PartTier::Tier3));
}

}  // namespace game
