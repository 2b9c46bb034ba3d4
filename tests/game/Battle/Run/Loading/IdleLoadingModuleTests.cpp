/*
 * Tests the module that moves the game between battles and the meta scene. A load picks a chapter
 * from a wave or an index, writes the run's data into the holder, asks the scene loader for a
 * scene and updates the run statistics; FinishRun in the holder later ends that run. The fixture
 * supplies chapter lists, empty scenes and real statistics modules, and each test calls Build
 * before it uses the module. Tests then compare the holder, the counters, the recorded messages
 * and the scene waiting behind the loading scene.
 */
#include "game/Battle/Run/Loading/IdleLoadingModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "game/Progress/Statistic/StatisticInstaller.h"
#include "game/Progress/Statistic/StatisticModule.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::IdleLevelData;
using game::LevelMode;
using game::MainChapterData;
using game::PartTier;
using game::RunEndType;

// Three campaign chapters of ten waves, each in a scene of its own, and a challenge list of one
// chapter played in the scene of the chair's tier; every scene is an empty one.
struct LoadingFixture : ::testing::Test {
    testing_support::HeadlessWorld world;
    economy_test::EconomyScope scope;
    game::MainChaptersConfig main;
    game::ChallengeChaptersConfig bossRush;
    game::LoadingConfig loading;
    // Shared between the module, which fills it on a load, and the tests, which read it as a
    // battle would.
    game::IdleLevelDataHolder holder;
    game::EquipmentModule equipment;
    // Receives what the module and the pause manager send. The loader's reports are kept apart so
    // that the analytics test can compare the whole list of names.
    levels_test::RecordingAnalytics analytics;
    levels_test::RecordingAnalytics loaderAnalytics;  // the scene loader's frame-rate reports
    levels_test::RecordingPublisher<game::GameOnPauseEvent> pausePub;
    levels_test::RecordingPublisher<game::RunEndedEvent> runEnded;
    std::unique_ptr<game::PauseManager> pause;
    std::unique_ptr<game::SceneLoader> sceneLoader;
    std::unique_ptr<game::IdleLoadingModule> module;

    // Creates one chapter for each tier given, then the services and the module. It is a method
    // and not the constructor so that a test can choose the tiers. Scenes are registered for three
    // chapters, so a longer list would name scenes that do not exist.
    void Build(std::vector<PartTier> tiers = {PartTier::Tier1, PartTier::Tier1, PartTier::Tier1}) {
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            IdleLevelData level;
            // Ten waves a chapter puts the chapter at index i on waves 10 * i to 10 * i + 9,
            // counted over the whole campaign. The numbers expected in the tests follow from this.
            level.Waves.resize(10);
            // The chapter points at the stored record, because the local level is moved from and
            // ends with the loop pass. The name given here is the key under which wins are
            // recorded, for example Level_1.
            const auto& added = scope.Records().Add(std::move(level), "Level_" + std::to_string(i + 1));
            MainChapterData chapter;
            chapter.LevelData = &added;
            chapter._dropsTier = tiers[i];
            chapter.SceneName = "Chapter" + std::to_string(i + 1);
            main.Chapters.push_back(chapter);
        }
        game::ChallengeChapterData challenge;
        challenge.LevelData = main.Chapters[0].LevelData;
        bossRush.Chapters = {challenge};
        // The challenge chapter gets no scene name of its own; its scene is looked up here by
        // tier.
        bossRush._scenes.Add(PartTier::Tier1, "ArenaTier1");
        loading.MainChapters = &main;
        loading.BossRushChapters = &bossRush;
        for (const char* name :
             {"Chapter1", "Chapter2", "Chapter3", "ArenaTier1", "IdleMeta", "LoadingScene"})
            world.Engine().Scenes().RegisterSceneBuilder(name, [](engine::Scene&) {});
        // Has to come before Passes and Runs are called below, as both resolve their module from
        // this scope.
        scope.Build({&game::LevelPassStatisticInstaller::InstallLevelPassStatistic,
                     &game::StatisticInstaller::InstallStatistic});
        pause = std::make_unique<game::PauseManager>(pausePub, analytics, world.Loop());
        sceneLoader =
            std::make_unique<game::SceneLoader>(loaderAnalytics, world.Engine().Scenes(), world.Loop());
        module = std::make_unique<game::IdleLoadingModule>(
            loading, holder, *sceneLoader, world.Engine().Scenes(), world.Loop(), Passes(), Runs(), *pause,
            analytics, runEnded, equipment, nullptr, nullptr, nullptr);
    }
    game::LevelPassStatisticModule& Passes() { return scope.Resolve<game::LevelPassStatisticModule>(); }
    game::StatisticModule& Runs() { return scope.Resolve<game::StatisticModule>(); }
    // Every load goes through the loading scene; the scene it is to load next is the scene asked for.
    std::string ActiveScene() {
        // Lets the requested load get as far as the loading scene, where the scene to follow can
        // still be read from the loader.
        world.Frames(2);
        EXPECT_EQ(world.Engine().Scenes().ActiveScene().Name(), "LoadingScene");
        return sceneLoader->GetSceneToLoad().value_or("");
    }
};

TEST_F(LoadingFixture, LoadCoreFindsTheChapterOfTheWaveLoadsItsSceneAndCountsOneRun) {
    Build();
    // Wave 15 lies in the second chapter (10 to 19), hence index 1 and the scene Chapter2. The
    // holder keeps 15 as counted over the campaign, not 5 within the chapter.
    module->LoadCore(LevelMode::Main, 15);
    EXPECT_EQ(holder.ChapterConfig, &main);
    EXPECT_EQ(holder.ChapterIndex, 1);
    EXPECT_EQ(holder.WaveIndex, 15);
    EXPECT_EQ(holder.Mode, LevelMode::Main);
    EXPECT_TRUE(holder.FinishRun);
    EXPECT_EQ(module->PreviousProgressionMode(), LevelMode::Main);
    EXPECT_EQ(ActiveScene(), "Chapter2");
    EXPECT_EQ(Runs().GetRunsCount(), 1);

    // The next chapter is the same run.
    EXPECT_TRUE(module->TryLoadNextChapter());
    EXPECT_EQ(holder.ChapterIndex, 2);
    EXPECT_EQ(holder.WaveIndex, 20);
    EXPECT_EQ(ActiveScene(), "Chapter3");
    EXPECT_FALSE(module->TryLoadNextChapter());
    EXPECT_EQ(Runs().GetRunsCount(), 1);
}

TEST_F(LoadingFixture, ADevelopmentBattleReplacesTheHandOverOnceAndSeatsAPlayerWithoutAChair) {
    Build();
    // A static value that outlives the fixture. The module clears it when it is used, which also
    // keeps it from reaching the tests that follow.
    game::IdleLoadingModule::DevelopmentBattle =
        game::IdleLoadingModule::DevelopmentStart{LevelMode::Main, 12};
    module->LoadMetaOrCore();
    EXPECT_FALSE(game::IdleLoadingModule::DevelopmentBattle.has_value());
    EXPECT_EQ(holder.Mode, LevelMode::Main);
    EXPECT_EQ(holder.ChapterIndex, 1);
    EXPECT_EQ(holder.WaveIndex, 12);
    EXPECT_EQ(ActiveScene(), "Chapter2");
    EXPECT_EQ(Runs().GetRunsCount(), 1);
    const game::IPartInventoryData* chair = equipment.PartIn(game::EquipType::PartBody);
    ASSERT_NE(chair, nullptr);
    float health = 0;
    // A chair without health would seat a player who has none, so the stat has to exist and be
    // above zero.
    EXPECT_TRUE(chair->TryGetStat(game::ParamType::MaxHealth, health));
    EXPECT_GT(health, 0);

    // A chair already equipped stays; the next hand-over goes to the meta scene as usual.
    module->LoadMetaOrCore();
    // Compares addresses: the same part has to be in the slot, not an equal new one.
    EXPECT_EQ(equipment.PartIn(game::EquipType::PartBody), chair);
    EXPECT_EQ(ActiveScene(), "IdleMeta");
    EXPECT_EQ(Runs().GetRunsCount(), 1);
}

TEST_F(LoadingFixture, ANextChapterOfAnotherTierMarksTheNewTierInTheCampaign) {
    // The step from the first to the second chapter changes the tier and sets the mark; the step
    // to the third stays in Tier2 and has to clear it again.
    Build({PartTier::Tier1, PartTier::Tier2, PartTier::Tier2});
    module->LoadCore(LevelMode::Main, 0);
    EXPECT_TRUE(module->TryLoadNextChapter());
    EXPECT_TRUE(module->ReachedNewTier);
    EXPECT_TRUE(module->TryLoadNextChapter());
    EXPECT_FALSE(module->ReachedNewTier);
}

TEST_F(LoadingFixture, TheCheckpointIsTheStartOfTheTierOfTheFirstChapterNotWon) {
    // The won chapters are counted from the first. The expected pair holds the first wave of the
    // tier, then the first wave of the first chapter not won. With tiers 1, 2, 2 and two wins, the
    // third chapter is next: its tier begins at wave 10 and the chapter itself at 20. With all
    // three won, the last chapter is taken.
    struct Case {
        std::vector<PartTier> tiers;
        int won;
        std::pair<int, int> expected;
    };
    const std::vector<Case> cases = {
        {{PartTier::Tier1, PartTier::Tier1, PartTier::Tier1}, 0, {0, 0}},
        {{PartTier::Tier1, PartTier::Tier1, PartTier::Tier1}, 2, {0, 20}},
        {{PartTier::Tier1, PartTier::Tier1, PartTier::Tier2}, 2, {20, 20}},
        {{PartTier::Tier1, PartTier::Tier2, PartTier::Tier2}, 2, {10, 20}},
        {{PartTier::Tier1, PartTier::Tier1, PartTier::Tier1}, 3, {0, 20}},
    };
    Build({PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    for (const Case& c : cases) {
        // The module sees the new tiers because it reaches the chapters through the pointer in the
        // loading config, so one Build serves all cases.
        for (std::size_t i = 0; i < 3; ++i) main.Chapters[i]._dropsTier = c.tiers[i];
        for (int i = 0; i < c.won; ++i) {
            const std::string level = "Level_" + std::to_string(i + 1);
            // Wins stay recorded from case to case, so the cases have to be listed with the number
            // of wins not falling. The check avoids a second win for the same level.
            if (Passes().WinCount(level, 0) == 0) Passes().OnLevelWin(level, 0, true);
        }
        EXPECT_EQ(module->GetCheckpointAndSkipWaves(LevelMode::Main), c.expected) << "won " << c.won;
    }
    EXPECT_THROW(module->GetCheckpointAndSkipWaves(LevelMode::BossRush), engine::NotImplementedException);
}

TEST_F(LoadingFixture, TheSkipTicketStartsAtTheChapterOfTheBestWaveAndCountsASpeedRun) {
    Build();
    Passes().OnWaveStart(LevelMode::Main, 24);  // a best wave count of 25
    // The best wave has index 24, in the chapter of waves 20 to 29, and the run begins at that
    // chapter's first wave. It counts both as a speed run and as an ordinary run.
    module->LoadLastCore(LevelMode::Main);
    EXPECT_EQ(holder.WaveIndex, 20);
    EXPECT_EQ(holder.ChapterIndex, 2);
    EXPECT_EQ(Runs().GetSpeedRunsCount(), 1);
    EXPECT_EQ(Runs().GetRunsCount(), 1);
}

TEST_F(LoadingFixture, AModeWithoutChaptersFailsNamingTheConfigurationAndLosesNothing) {
    Build();
    // Gives the holder a known mode, so that the check after the failure can tell whether the
    // failed load changed it.
    holder.SetDataForLoadingBundles(LevelMode::Main);
    try {
        module->LoadCore(LevelMode::GoldRush, 0);
        FAIL() << "no error";
    } catch (const engine::NotImplementedException& e) {
        EXPECT_NE(std::string(e.what()).find("LoadingConfig"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("GoldRush"), std::string::npos) << e.what();
    }
    // The chapters have to be looked up before the holder or the statistics are touched; otherwise
    // a failed load would leave half a run behind.
    EXPECT_EQ(holder.Mode, LevelMode::Main);
    EXPECT_EQ(Runs().GetRunsCount(), 0);
}

TEST_F(LoadingFixture, AChallengeRunIsPlayedInTheSceneOfTheChairsTier) {
    Build();
    module->LoadChallengeByChapterIndex(LevelMode::BossRush, 0);
    EXPECT_EQ(ActiveScene(), "ArenaTier1");
    EXPECT_EQ(holder.WaveIndex, 0);
    EXPECT_EQ(holder.ChapterConfig, &bossRush);
    EXPECT_EQ(Runs().GetRunsCount(), 1);
}

TEST_F(LoadingFixture, ARunFinishEndsTheRecordAnnouncesTheEndAndPausesButOnlyTheCampaignCountsIt) {
    Build();
    engine::ContainerBuilder brokers;
    // The run record takes subscribers for these three events in its constructor, so their brokers
    // have to exist first. The container is declared before the record and so outlives it.
    engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::AdWatchEvent, game::AdFailEvent>(
        brokers, engine::MessageBrokerOptions{});
    auto bus = brokers.Build();
    game::BattleRunData run(bus->Resolve<engine::ISubscriber<game::EnemyKilledEvent>>(),
                            bus->Resolve<engine::ISubscriber<game::AdWatchEvent>>(),
                            bus->Resolve<engine::ISubscriber<game::AdFailEvent>>(),
                            scope.Records().Provider(), world.Loop());
    auto& windows = engine::SceneObject::Create("Windows").AddComponent<game::UiWindowsManager>();

    module->LoadChallengeByChapterIndex(LevelMode::BossRush, 0);
    // Called through the holder, where the load has put it, the way a battle scene reaches it.
    holder.FinishRun(windows, run, RunEndType::Lose);
    EXPECT_EQ(Runs().GetFinishedRunsCount(), 0);
    ASSERT_EQ(runEnded.messages.size(), 1u);
    EXPECT_EQ(runEnded.messages[0].Type, RunEndType::Lose);
    EXPECT_TRUE(pause->IsPause());

    module->LoadCore(LevelMode::Main, 0);
    holder.FinishRun(windows, run, RunEndType::NewTierReached);
    EXPECT_EQ(Runs().GetFinishedRunsCount(), 1);
    EXPECT_EQ(runEnded.messages.back().Type, RunEndType::NewTierReached);
    // The record stopped counting play time.
    const float played = run.PlayTime;
    // Finishing paused the game. With the time scale back at 1 time passes again, so an unchanged
    // play time shows that the record itself stopped and not just the clock.
    world.Loop().SetTimeScale(1);
    world.Frames(10);
    EXPECT_EQ(run.PlayTime, played);
}

TEST_F(LoadingFixture, LoadMetaClearsTheRunButKeepsTheModeAndResumesTheGame) {
    Build();
    module->LoadCore(LevelMode::Main, 12);
    pause->Pause(true);
    module->LoadMeta();
    EXPECT_EQ(holder.ChapterConfig, nullptr);
    // Stands for no chapter, since 0 is a valid index.
    EXPECT_EQ(holder.ChapterIndex, -1);
    EXPECT_EQ(holder.Mode, LevelMode::Main);
    EXPECT_EQ(ActiveScene(), "IdleMeta");
    EXPECT_FALSE(pause->IsPause());
    // The pause mark went with the reset: the next pause is announced again.
    pause->Pause(true);
    EXPECT_EQ(pausePub.messages.size(), 2u);
}

TEST_F(LoadingFixture, LoadMetaPutsTheSavedEquipmentBackAfterASideModesTemporarySet) {
    Build();
    using SetUp = game::EquipmentModule::EquipSetUpType;
    // Goes into the saved set, which is the active one at this point.
    equipment.PutInSlot(game::EquipType::MainWeapon, game::UnStackableGameResourceItem{});
    game::EquipmentModule::EquipmentData temporary;
    temporary[game::EquipType::Pet] = game::UnStackableGameResourceItem{};
    // The temporary set is filled before the switch to it, so that the pet is there once the set
    // becomes active.
    equipment.UpdateTempEquipment(temporary);
    equipment.ChangeEquipment(SetUp::PetShowcaseTemp, false);
    EXPECT_TRUE(equipment.IsEquipped(game::EquipType::Pet));
    EXPECT_FALSE(equipment.IsEquipped(game::EquipType::MainWeapon));
    // What the side mode equips goes into its own set, never into the saved one.
    equipment.PutInSlot(game::EquipType::Gadget1, game::UnStackableGameResourceItem{});

    module->LoadMeta();
    EXPECT_EQ(equipment.CurrentEquipmentType(), SetUp::PlayerMain);
    EXPECT_TRUE(equipment.IsEquipped(game::EquipType::MainWeapon));
    EXPECT_FALSE(equipment.IsEquipped(game::EquipType::Pet));
    EXPECT_FALSE(equipment.IsEquipped(game::EquipType::Gadget1));
    // The active data has to be the saved map itself and not a copy, or later changes would not
    // reach the saved state.
    EXPECT_EQ(&equipment.Data(), &equipment.State().equippedItems);
}

TEST_F(LoadingFixture, TheFirstSceneLoadSendsTheStartAnalyticsOnce) {
    Build();
    module->LoadMeta();
    (void)ActiveScene();
    // A second load, to a different scene, has to add no further events to the list.
    module->LoadCore(LevelMode::Main, 0);
    (void)ActiveScene();
    std::vector<std::string> names;
    for (const auto& sent : analytics.events) names.push_back(sent.name);
    EXPECT_EQ(names, (std::vector<std::string>{"StartGame", "game_launched"}));
    // Stops the test on a wrong size, before the parameters are read by index.
    ASSERT_EQ(analytics.events[0].parameters.size(), 3u);
    EXPECT_EQ(analytics.events[0].parameters[0].first, "RAM");
    EXPECT_EQ(analytics.events[0].parameters[1].first, "Quality");
    EXPECT_EQ(analytics.events[0].parameters[2].first, "LoadingTime");
    EXPECT_EQ(analytics.events[1].networks, game::AnalyticsNetworkType::Firebase);
}

}  // namespace
