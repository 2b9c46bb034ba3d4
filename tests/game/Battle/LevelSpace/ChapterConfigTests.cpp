/*
 * Checks how chapter lists turn a wave, an index or a player's progress into a chapter, and when
 * play must leave after one. Hand-built lists cover the edges: a chapter without level data, gaps
 * between wave ranges, and indexes or modes that match nothing. Lookups are mostly compared by
 * address, which proves that the list's own element is returned. The last test loads the shipped
 * definitions and checks that they read into the expected chapter kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using game::ChapterExitCondition;
using game::IdleChapterData;
using game::IdleLevelData;
using game::MainChapterData;
using game::PartTier;

// Chapters of the given wave counts (0: a chapter without level data) and tiers.
struct Chapters {
    // Each level is held by its own pointer so that its address, which a chapter keeps, does not
    // move when this vector grows.
    std::vector<std::unique_ptr<IdleLevelData>> levels;
    game::MainChaptersConfig main;

    // Both vectors are read with the same index, so tiers needs at least as many entries as waves.
    Chapters(std::vector<int> waves, std::vector<PartTier> tiers) {
        for (std::size_t i = 0; i < waves.size(); ++i) {
            MainChapterData chapter;
            chapter._dropsTier = tiers[i];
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
    // The running totals are 10, 20 and 30. Wave 9 is below 10 and falls in chapter 0, wave 10 is
    // not and falls in chapter 1; waves from 30 on stay in the last chapter.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {9, 0},  {10, 1}, {19, 1},
                                                    {20, 2}, {29, 2}, {30, 2}, {99, 2}};
    for (const auto& [wave, expected] : cases) {
        // Starting from -1 shows that the call writes the index itself, even when the answer is 0.
        int index = -1;
        const IdleChapterData* chapter = c.main.GetChapterByWaveIndex(wave, index);
        EXPECT_EQ(index, expected) << wave;
        EXPECT_EQ(chapter, &c.main.Chapters[static_cast<std::size_t>(expected)]) << wave;
    }
    EXPECT_EQ(c.main.GetWavesCountWhenChapterCompleted(0), 0);
    // The number counts finished chapters, so 2 gives 10 + 10 = 20 waves. The overload below takes
    // a chapter and includes its own waves, so chapter 1 gives 20 as well.
    EXPECT_EQ(c.main.GetWavesCountWhenChapterCompleted(2), 20);
    EXPECT_EQ(c.main.GetWavesCountWhenChapterCompleted(c.main.Chapters[1]), 20);
}

TEST(ChapterConfigTests, ATrailingChapterWithoutLevelDataEndsTheRunAfterTheChapterBeforeIt) {
    Chapters c({10, 10, 0}, {PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    EXPECT_NE(c.main.TryGetNextChapter(0), nullptr);
    // Chapter 2 exists in the list but has no level data, so it does not count as a next chapter,
    // and play leaves after chapter 1.
    EXPECT_EQ(c.main.TryGetNextChapter(1), nullptr);
    EXPECT_FALSE(c.main.ShouldExitPlaymode(0));
    EXPECT_TRUE(c.main.ShouldExitPlaymode(1));
    int index = -1;
    // Wave 25 is past the total of 20, so the last chapter with level data takes it, not the empty
    // one behind it.
    EXPECT_EQ(c.main.GetChapterByWaveIndex(25, index), &c.main.Chapters[1]);
    EXPECT_EQ(index, 1);
}

TEST(ChapterConfigTests, EachExitConditionDecidesWhetherPlayLeavesAfterAChapter) {
    Chapters c({10, 10, 10, 0}, {PartTier::Tier1, PartTier::Tier1, PartTier::Tier2, PartTier::Tier3});
    struct Case {
        ChapterExitCondition condition;
        std::vector<bool> exitAfter;  // after chapters 0, 1, 2
    };
    // After chapter 2 the only follower has no level data, which makes the first condition leave
    // there. For the tier condition, 0 to 1 stays in Tier1, 1 to 2 goes from Tier1 to Tier2 and
    // leaves, and 2 to 3 is not compared although the tiers differ.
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

TEST(ChapterConfigTests, AChallengeListHasNoDropsTiersSoItNeverLeavesOnATierChange) {
    IdleLevelData level;
    level.Waves.resize(3);
    game::ChallengeChaptersConfig challenge;
    challenge.Chapters.resize(3);
    // One level serves all three chapters, so missing level data cannot be what decides the
    // results below.
    for (game::ChallengeChapterData& chapter : challenge.Chapters) chapter.LevelData = &level;
    challenge.ExitPlayModeCondition = ChapterExitCondition::ExitWhenTierChanged;
    EXPECT_FALSE(challenge.CheckChaptersTier(0, 1));
    EXPECT_FALSE(challenge.ShouldExitPlaymode(0));
    EXPECT_FALSE(challenge.Chapters[0].GetDropsTier().has_value());
    // An index below the list gives null rather than an error.
    EXPECT_EQ(challenge.GetChapterByIndex(-1), nullptr);
    EXPECT_EQ(challenge.GetChapterByIndex(2), &challenge.Chapters[2]);
}

TEST(ChapterConfigTests, EachModeReadsItsOwnList) {
    // Lists of the same type are told apart by address alone, so each mode needs an object of its
    // own.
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
    const std::vector<std::pair<LevelMode, const game::IdleChapterConfig*>> cases = {
        {LevelMode::Main, &main},         {LevelMode::Hard, &hard},          {LevelMode::BossRush, &bossRush},
        {LevelMode::GoldRush, &goldRush}, {LevelMode::CollabMode, &collab},  {LevelMode::LabMode, &lab},
        {LevelMode::PetShowcase, &pets},  {LevelMode::WorldBoss, &worldBoss}};
    for (const auto& [mode, list] : cases) EXPECT_EQ(&loading.GetChaptersConfig(mode), list);
    // A mode that matches no list throws, whether it is the declared None or a value cast from
    // outside the table above.
    EXPECT_THROW((void)loading.GetChaptersConfig(LevelMode::None), engine::NotImplementedException);
    EXPECT_THROW((void)loading.GetChaptersConfig(static_cast<LevelMode>(8)), engine::NotImplementedException);
}

TEST(ChapterConfigTests, AProgressLinkedListPicksTheChapterCoveringTheMainWave) {
    // Builds a list from pairs of first and last wave, both inclusive.
    const auto list = [](std::vector<std::pair<int, int>> ranges) {
        game::LinkedToProgressChaptersConfig config;
        for (const auto& [min, max] : ranges) {
            game::LinkedToProgressChapterData chapter;
            chapter.MinWave = min;
            chapter.MaxWave = max;
            config.Chapters.push_back(chapter);
        }
        return config;
    };
    const game::LinkedToProgressChaptersConfig full = list({{0, 49}, {50, 99}});
    // Wave 120 lies past the last range and still gets the last chapter, while 49 is the upper
    // bound of the first range and belongs to it.
    EXPECT_EQ(full.GetChapterByPlayerProgress(120), &full.Chapters[1]);
    EXPECT_EQ(full.GetChapterByPlayerProgress(75), &full.Chapters[1]);
    EXPECT_EQ(full.GetChapterByPlayerProgress(49), &full.Chapters[0]);
    const game::LinkedToProgressChaptersConfig gap = list({{10, 49}, {60, 99}});
    // Wave 5 comes before the first range and 55 falls between 49 and 60; neither is covered, so
    // the result is null. Only progress beyond the final range, such as 100, falls back to the
    // last chapter.
    EXPECT_EQ(gap.GetChapterByPlayerProgress(5), nullptr);
    EXPECT_EQ(gap.GetChapterByPlayerProgress(55), nullptr);
    EXPECT_EQ(gap.GetChapterByPlayerProgress(100), &gap.Chapters[1]);
    EXPECT_EQ(list({}).GetChapterByPlayerProgress(3), nullptr);
    EXPECT_EQ(gap.Chapters[0].LabelInInspector(), "Waves [10,49]");
}

TEST(ChapterConfigTests, AModeWithoutAChapterListIsNotImplemented) {
    // No list is assigned here, so Main and WorldBoss throw just as None does, instead of handing
    // out a reference made from null.
    game::LoadingConfig loading;
    for (auto mode : {game::LevelMode::None, game::LevelMode::Main, game::LevelMode::WorldBoss})
        EXPECT_THROW((void)loading.GetChaptersConfig(mode), engine::NotImplementedException);
}

TEST(ChapterConfigTests, EachChapterKindStartsARunWithItsOwnResources) {
    game::MainChapterData campaign;
    campaign.CoinsForNextChapter = 150;
    campaign.ExpForNextChapter = 40;
    game::ChallengeChapterData challenge;
    challenge._expStartCount = 20;
    game::LinkedToProgressChapterData linked;
    linked._expStartCount = 7;
    struct Case {
        const IdleChapterData* chapter;
        int coins;
        int exp;
    };
    // Only the campaign chapter starts with coins; the other two kinds answer 0 for them and give
    // their own experience count.
    for (const Case& c : {Case{&campaign, 150, 40}, Case{&challenge, 0, 20}, Case{&linked, 0, 7}}) {
        EXPECT_EQ(c.chapter->GetInitialResourceCount(game::CoinsResource::CoinsResourceName), c.coins);
        EXPECT_EQ(c.chapter->GetInitialResourceCount(game::ExperienceResource::ExperienceResourceName),
                  c.exp);
        // A resource the chapter does not know counts as 0 and is no error.
        EXPECT_EQ(c.chapter->GetInitialResourceCount("Followers_Res"), 0);
    }
    // The campaign chapter was given no tier, so Tier1 is its default, while the linked kind has
    // none at all.
    EXPECT_EQ(campaign.GetDropsTier(), PartTier::Tier1);
    EXPECT_FALSE(linked.GetDropsTier().has_value());
}

// The shipped lists read into their kinds: the campaign's chapters name their scenes and start
// resources, the boss rush is played in the scene of the chair's tier.
TEST(ChapterConfigTests, TheShippedChapterListsReadIntoTheirKinds) {
    units_test::UnitsTestContext context;
    context.Definitions().Add<game::CoinsResource>("Coins_Res");
    context.Definitions().Add<game::ExperienceResource>("Exp_Res");
    units_test::ContentFiles::LoadDefinitions(context.Definitions(), {"Configs/Levels"});
    const auto* main = &context.Definitions().Get<game::MainChaptersConfig>("MainChapters");
    // The size is asserted because the lines below index up to 2 without a check.
    ASSERT_EQ(main->Chapters.size(), 3u);
    EXPECT_EQ(main->Chapters[2].SceneName, "Chapter3");
    EXPECT_EQ(main->Chapters[2].LevelData.Id(), "Level_3");
    EXPECT_GT(main->Chapters[2].GetInitialResourceCount("Coins_Res"),
              main->Chapters[1].GetInitialResourceCount("Coins_Res"));
    EXPECT_TRUE(main->CheckChaptersTier(1, 2));

    const game::IdleChapterConfig& bossRush =
        context.Definitions().Get<game::ChallengeChaptersConfig>("BossRushChapters");
    // This casts sideways, from the chapter list base to a separate interface, and gives null if
    // the list does not implement it.
    const auto* fixed = dynamic_cast<const game::IChaptersWithFixedScene*>(&bossRush);
    ASSERT_NE(fixed, nullptr);
    // Find returns a pointer, so a missing tier stops the test here before the dereference.
    ASSERT_NE(fixed->Scenes().Find(PartTier::Tier2), nullptr);
    EXPECT_EQ(*fixed->Scenes().Find(PartTier::Tier2), "ChapterBossRush");
    const auto* challenge = dynamic_cast<const game::ChallengeChapterData*>(bossRush.GetChapterByIndex(0));
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->GetInitialResourceCount("Exp_Res"), 20);
    EXPECT_EQ(challenge->GetInitialResourceCount("Coins_Res"), 0);
    EXPECT_FALSE(challenge->ClearReward.empty());

    // Each list names the mode it is played in.
    const std::vector<std::pair<const char*, game::LevelMode>> modes = {
        {"MainChapters", game::LevelMode::Main},
        {"HardChapters", game::LevelMode::Hard},
        {"BossRushChapters", game::LevelMode::BossRush},
        {"GoldRushChapters", game::LevelMode::GoldRush}};
    for (const auto& [id, mode] : modes) {
        game::IdleChapterConfig* list = nullptr;
        // The lookup goes through the common base type, so one loop can serve both kinds of list.
        ASSERT_TRUE(context.Definitions().TryGet(id, list)) << id;
        EXPECT_EQ(list->LevelMode, mode) << id;
    }
}

}  // namespace
