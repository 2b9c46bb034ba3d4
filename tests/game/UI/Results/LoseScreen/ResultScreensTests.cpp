#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryExperienceController.h"
#include "game/Progress/IdleMetaChests/ILoseChestSource.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/RateUs/RateUsModule.h"
#include "game/UI/Battle/InGamePause/IPauseSaves.h"
#include "game/UI/CombatMastership/CombatMasteryNewBuffWindow.h"
#include "game/UI/Framework/Inventory/PopUpResourceView.h"
#include "game/UI/Results/LoseScreen/IdleLoseScreen.h"
#include "game/UI/Results/LoseScreen/ModesAutoRewardScreen.h"
#include "game/UI/Results/LoseScreen/ResultScreens.h"
#include "game/UI/Results/WinLose/IdleBattleStatisticsHandler.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/UI/Results/WinLose/Support/ResultsTestWorld.h"

namespace {

using namespace game;
using results_test::ResultsTestWorld;
using results_test::SoundLog;

// Counts the saves asked for and stores nothing.
struct ResultSaves final : IPauseSaves {
    void StartLocalSave() override { ++saves; }
    int saves = 0;
};
// Counts the returns to the meta scene. The other two loads do nothing, so a call to them leaves
// no trace for a test to check.
struct ResultLoading final : ILevelLoading {
    void LoadCore(LevelMode, int) override {}
    void LoadMeta() override { ++metaLoads; }
    void LoadMetaOrCore() override {}
    int metaLoads = 0;
};
// Hands out the effects a test has set and counts each question, answered or not. With an empty
// list it returns false and leaves out untouched.
struct ResultMastery final : ICombatMasteryExperienceController {
    bool TryGetUnlockedGlobalEffects(std::vector<EffectToApply>& out) override {
        ++asked;
        if (effects.empty()) return false;
        out = effects;
        return true;
    }
    std::vector<EffectToApply> effects;
    int asked = 0;
};
// Decides through free whether a lose chest can be had. It starts as true, so a test that wants
// the animated Main screen sets it to false before it opens one. The chest itself is empty;
// received tells how often it was taken.
struct ResultChests final : ILoseChestSource {
    bool CanReceiveLoseChestForFree() override { return free; }
    std::vector<AppliedRewardData> ReceiveLoseChest() override {
        ++received;
        return {};
    }
    bool free = true;
    int received = 0;
};

// The battle result screens over templates built here: a run record, the pause, the level data, the
// continue's services and the combat-mastery reads of the test, and a player to take the buffs.
class ResultScreensTests : public ::testing::Test {
protected:
    ResultScreensTests() {
        exp = &world.Context().Definitions().Add<GameResource>("Exp_Res");
        followers = &world.Context().Definitions().Add<GameResource>("Followers_Res");
        coins = &world.Context().Definitions().Add<GameResource>("Coins_Res");
        gems = &world.Context().Definitions().Add<GameResource>("Crystals_Res");
        BuildScreen<IdleLoseScreen>("IdleLoseScreen");
        BuildScreen<ChallengeModeLoseScreen>("ChallengeModeLoseScreen");
        engine::SceneObject& buff = world.AddTemplate("CombatMasteryNewBuffWindow");
        buff.AddComponent<CombatMasteryNewBuffWindow>()._closeButton =
            &ResultsTestWorld::AddButton(buff, "Close");
    }
    // A test may end with the run still paused. The time scale is global, so it is set back to 1
    // here for the tests that follow.
    ~ResultScreensTests() override { engine::Time::SetTimeScale(1); }

    // Set by the world's set-up, so declared before it.
    PlayerCore* player = nullptr;
    ResultsTestWorld world{[this](engine::ContainerBuilder& b, units_test::UnitsTestContext& context) {
                               b.RegisterInstance(engine::Engine::Current().Loop());
                               // The run record and the pause are singletons, so Run() and Pause()
                               // reach the same objects as the screens do.
                               b.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
                               b.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
                               b.RegisterInstance(holder);
                               b.RegisterInstance(loading).As<ILevelLoading>();
                               b.RegisterInstance(saves).As<IPauseSaves>();
                               b.RegisterInstance(sounds).As<ISoundPlayer>();
                               b.RegisterInstance(mastery).As<ICombatMasteryExperienceController>();
                               b.RegisterInstance(rateUsState);
                               b.RegisterInstance(waveLocks);
                               b.Register<LazyState<RateUsState>>(engine::Lifespan::Singleton).AsSelf();
                               b.Register<RateUsModule>(engine::Lifespan::Singleton).AsSelf();
                               // The player is spawned while the container is still being filled,
                               // so that it can be registered as the IPlayer of the scope. The
                               // test keeps a pointer to the same object.
                               player = &context.SpawnPlayer(100);
                               b.RegisterInstance(static_cast<IPlayer&>(*player)).As<IPlayer>();
                           },
                           {{"Inventory_Level", "Level"}, {"LoseScreen_Wave", "Wave"}}};

    // Adds the template of one lose screen with its fields wired by hand, because a screen whose
    // template lacks a field such as the reward container throws when it is made. Both screen
    // types get the same parts except for the roulette: if constexpr drops that block for the
    // other type, which then needs no such field.
    template <class T>
    void BuildScreen(const std::string& name) {
        engine::SceneObject& root = world.AddTemplate(name);
        root.AddComponent<engine::CanvasGroup>();
        T& screen = root.AddComponent<T>();
        screen._closeAreaBtn = &ResultsTestWorld::AddButton(root, "CloseArea");
        screen._maxWaveTraveledText = &ResultsTestWorld::Child(root, "Wave").AddComponent<engine::Text>();
        screen._resultTitle = &ResultsTestWorld::Child(root, "Title").AddComponent<engine::Text>();
        screen._canvasGroup = root.GetComponent<engine::CanvasGroup>();
        engine::SceneObject& stats = ResultsTestWorld::Child(root, "Stats");
        auto& handler = stats.AddComponent<IdleBattleStatisticsHandler>();
        // Each statistic is a container with its text in a child. The animation scales the
        // container, while the text is set apart from it and can be right before the container is
        // visible.
        for (const char* part : {"Kills", "Time", "Followers"}) {
            engine::SceneObject& container = ResultsTestWorld::Child(stats, part);
            auto& value = ResultsTestWorld::Child(container, "Value").AddComponent<engine::Text>();
            if (std::string(part) == "Kills")
                handler.killsContainer = &container.GetTransform(), handler._killsText = &value;
            if (std::string(part) == "Time")
                handler.timeContainer = &container.GetTransform(), handler._timeText = &value;
            if (std::string(part) == "Followers")
                handler.followersContainer = &container.GetTransform(), handler._followersText = &value;
        }
        engine::SceneObject& popup = ResultsTestWorld::Child(stats, "Viewers");
        handler._viewersPopup = &popup.AddComponent<PopUpResourceView>();
        handler._viewersPopup->_count = &ResultsTestWorld::Child(popup, "Count").AddComponent<engine::Text>();
        handler._appearSound = "Appear";
        handler._viewersConversionSound = "Convert";
        screen._statsContent = &stats.GetTransform();
        screen._idleBattleStatisticsHandler = &handler;
        screen._rewardTextRect = &ResultsTestWorld::Child(root, "Caption").GetTransform();
        engine::SceneObject& rewards = ResultsTestWorld::Child(root, "Rewards");
        auto& grid = rewards.AddComponent<RewardsGrid>();
        engine::SceneObject& cell = ResultsTestWorld::Child(rewards, "Cell");
        grid._template = &cell.AddComponent<ResourceView>();
        // The template cell is switched off so that it does not show as a reward of its own.
        cell.SetActive(false);
        grid._sound = "Pop";
        screen._rewardsContainer = &grid;
        engine::SceneObject& tap = ResultsTestWorld::Child(root, "Tap");
        // ExpectFinalState looks for this height again, so an animation that leaves the label
        // anywhere but at -800 fails.
        tap.GetTransform().SetLocalPosition({30, -800, 0});
        screen._tapToContinueRect = &tap.GetTransform();
        screen._buttonsRect = &ResultsTestWorld::Child(root, "Buttons").GetTransform();
        engine::SceneObject& panel = ResultsTestWorld::Child(root, "DamagePanel");
        panel.SetActive(false);
        screen._damageDealtPanel = &panel;
        screen._showDamageDealtStatistics = &ResultsTestWorld::AddButton(root, "Damage");
        screen.wavesAppearSound = "Waves";
        if constexpr (std::is_same_v<T, IdleLoseScreen>) {
            engine::SceneObject& roulette = ResultsTestWorld::Child(root, "Roulette");
            screen._roulette = &roulette.AddComponent<AnimateScale>();
        }
        screen._skipAnimAreaBtn = &ResultsTestWorld::AddButton(root, "SkipArea");
    }

    // Adds a new entry at the end even if the resource is there already. Amounts may be fractions;
    // the screen cuts them when it builds its cells.
    void Collect(const GameResource* resource, float amount) {
        Run().BattleResourceData.CollectedResources.emplace_back(resource, amount);
    }
    BattleRunData& Run() { return world.Scope().Resolve<BattleRunData>(); }
    PauseManager& Pause() { return world.Scope().Resolve<PauseManager>(); }
    // Opens the screen of `mode` as the run's end does.
    BattleLoseScreen& Open(LevelMode mode) {
        // The level data and the opener are given the same mode, and the level data gets it first,
        // so it is in place when the screen comes up.
        holder.Mode = mode;
        opener.ShowLoseScreen(world.Windows(), mode);
        // Main and Hard share one window type, and the other modes used here get the challenge
        // one. The pointer is dereferenced unchecked, so the opener must have made the window by
        // now.
        if (mode == LevelMode::Main || mode == LevelMode::Hard) return *world.Windows().Get<IdleLoseScreen>();
        return *world.Windows().Get<ChallengeModeLoseScreen>();
    }
    static float Scale(const engine::Ref<engine::Transform>& t) { return t->LocalScale().x; }
    static bool Shown(const engine::Ref<engine::Transform>& t) { return t->GetObject().ActiveSelf(); }
    // Serves an animation that ran out as well as one that was skipped. The caller says how many
    // reward cells to expect, and each of them must have reached full scale. The followers have to
    // read +0, so it fits runs without viewers.
    void ExpectFinalState(BattleLoseScreen& screen, std::size_t cells) {
        EXPECT_TRUE(Shown(screen._statsContent));
        EXPECT_FLOAT_EQ(Scale(screen._statsContent), 1.0f);
        EXPECT_TRUE(Shown(screen._rewardTextRect));
        EXPECT_FLOAT_EQ(Scale(screen._rewardTextRect), 1.0f);
        EXPECT_TRUE(Shown(screen._tapToContinueRect));
        EXPECT_FLOAT_EQ(Scale(screen._tapToContinueRect), 1.0f);
        EXPECT_FLOAT_EQ(screen._tapToContinueRect->LocalPosition().y, -800.0f);
        EXPECT_FLOAT_EQ(Scale(screen._buttonsRect), 1.0f);
        EXPECT_EQ(screen._rewardsContainer->CellsInUse(), static_cast<std::int32_t>(cells));
        for (std::size_t i = 0; i < cells; ++i)
            EXPECT_FLOAT_EQ(
                screen._rewardsContainer->Cell(static_cast<int>(i))->GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(screen._maxWaveTraveledText->GetText(), std::to_string(screen.Wave()));
        // The skip area is switched off once there is nothing left to skip.
        EXPECT_FALSE(screen._skipAnimAreaBtn->GetObject().ActiveSelf());
        // The screen's field is read as the concrete handler that BuildScreen wired, to get at the
        // followers' container and text.
        auto* handler = dynamic_cast<IdleBattleStatisticsHandler*>(screen._idleBattleStatisticsHandler.Get());
        EXPECT_FLOAT_EQ(handler->followersContainer->LocalScale().x, 1.0f);
        EXPECT_EQ(handler->_followersText->GetText(), "+0");
    }

    IdleLevelDataHolder holder;
    ResultLoading loading;
    ResultSaves saves;
    SoundLog sounds;
    ResultMastery mastery;
    WaveLocksHUDConfig waveLocks;
    RateUsState rateUsState;
    ResultChests chests;
    // Built from the address of chests, so it is declared after it.
    ResultScreens opener{&chests};
    const GameResource* exp = nullptr;
    const GameResource* followers = nullptr;
    const GameResource* coins = nullptr;
    const GameResource* gems = nullptr;
};

TEST_F(ResultScreensTests, TheStagedAnimationFadesInThenStatsRewardsAndTapOnUnscaledTime) {
    // With a free chest the Main screen would be there at once, without the stages this test goes
    // through.
    chests.free = false;
    Collect(coins, 157.6f);
    Collect(gems, 4);
    BattleLoseScreen& screen = Open(LevelMode::Main);
    // The run is paused from here on and the stages still advance, so they cannot depend on scaled
    // time.
    EXPECT_TRUE(Pause().IsPause());
    EXPECT_FLOAT_EQ(screen._canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(Shown(screen._rewardTextRect));
    // After 0.35 seconds the fade is complete and the statistics are up, but the reward caption is
    // still to come.
    world.Seconds(0.35);
    EXPECT_FLOAT_EQ(screen._canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(Shown(screen._statsContent));
    EXPECT_FALSE(Shown(screen._rewardTextRect));
    EXPECT_TRUE(screen.AnimationRunning());
    // Eight seconds are more than the rest of the sequence takes.
    world.Seconds(8);
    EXPECT_FALSE(screen.AnimationRunning());
    ExpectFinalState(screen, 2);
    // 157.6 coins are cut to 157; rounding would give 158.
    EXPECT_EQ(screen._rewardsContainer->Cell(0)->Data()->count, 157);
    // The statistics sound first, the three pop-ins, the conversion, then a sound per reward cell.
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{"Waves", "Appear", "Appear", "Appear", "Convert", "Pop", "Pop"}));
    EXPECT_EQ(mastery.asked, 1);
}

TEST_F(ResultScreensTests, ASkipAtAnyStepLandsInTheSameFinalStateAndShowsTheBuffsOnce) {
    chests.free = false;
    mastery.effects = {EffectToApply{}};
    // One effect with two stacks and no definition is enough to bring up the buff window.
    mastery.effects[0].Stacks = 2;
    // Into the fade and stats, the statistics block, the caption, the grid and the tap label.
    for (double at : {0.1, 1.6, 3.3, 3.9, 4.3, 5.3}) {
        SCOPED_TRACE(at);
        Collect(coins, 10);
        BattleLoseScreen& screen = Open(LevelMode::Hard);
        world.Seconds(at);
        // Guards the list of times: if the animation were over by then, the round would not test a
        // skip at all.
        ASSERT_TRUE(screen.AnimationRunning());
        ResultsTestWorld::Click(screen.GetObject(), "SkipArea");
        world.Frames(2);
        EXPECT_FALSE(screen.AnimationRunning());
        ExpectFinalState(screen, 1);
        auto* buff = world.Windows().Get<CombatMasteryNewBuffWindow>();
        ASSERT_NE(buff, nullptr);
        EXPECT_TRUE(buff->GetObject().ActiveSelf());
        EXPECT_TRUE(screen.CombatMasteryEffectsShown());
        ResultsTestWorld::Click(buff->GetObject(), "Close");
        world.Seconds(1);
        EXPECT_FALSE(buff->GetObject().ActiveSelf());
        // A second final state asks again but shows nothing.
        ResultsTestWorld::Click(screen.GetObject(), "SkipArea");
        world.Seconds(1);
        EXPECT_FALSE(buff->GetObject().ActiveSelf());
        // Whether the buffs were shown is remembered by the screen. Destroying it instead of
        // hiding it gives the next round a new screen, which can show them again.
        world.Windows().Destroy<IdleLoseScreen>();
        // Collect only appends, so without this the second round would have two coin entries
        // instead of the one cell it checks for.
        Run().BattleResourceData.Clear();
        world.Frames(1);
    }
}

TEST_F(ResultScreensTests, AScreenDestroyedAtAnyStepOfItsAnimationStopsItThere) {
    chests.free = false;
    // The sanitizer build catches a step that goes on after its screen is gone.
    for (double at : {0.1, 1.6, 3.3, 3.9, 4.3, 5.3}) {
        SCOPED_TRACE(at);
        Collect(coins, 10);
        BattleLoseScreen& screen = Open(LevelMode::Main);
        world.Seconds(at);
        ASSERT_TRUE(screen.AnimationRunning());
        world.Windows().Destroy<IdleLoseScreen>();
        // The time left covers the whole animation, so a step that was still due would have run by
        // now and touched the destroyed screen.
        world.Seconds(8);
        EXPECT_EQ(world.Windows().Get<IdleLoseScreen>(), nullptr);
        Run().BattleResourceData.Clear();
    }
}

TEST_F(ResultScreensTests, EarnedResourcesLeaveOutExperienceFollowersAndEmptyAmountsAndCutToWholeNumbers) {
    chests.free = false;
    // Of these four entries one is left: experience and followers are not listed as earned, and
    // the crystals amount to zero.
    Collect(exp, 50);
    Collect(coins, 157.6f);
    Collect(followers, 12);
    Collect(gems, 0);
    BattleLoseScreen& screen = Open(LevelMode::Main);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> multipliers;
        // Passes a null pointer for the multipliers; the other cases pass the address of their
        // list.
        bool none;
        std::size_t cells;
    };
    // A multiplier repeats the cell and leaves its count alone: three times 157.6 coins gives
    // three cells of 157, not one of 471. A multiplier for a resource without an earned amount
    // adds no cell.
    for (const Case& c : std::vector<Case>{{"none", {}, true, 1},
                                           {"x3 coins", {{"Coins_Res", 3}}, false, 3},
                                           {"unmatched", {{"Crystals_Res", 4}}, false, 1}}) {
        std::vector<ResourceData> earned = screen.GetEarnedResources(c.none ? nullptr : &c.multipliers);
        ASSERT_EQ(earned.size(), c.cells) << c.name;
        for (const ResourceData& cell : earned) {
            EXPECT_EQ(cell.resource, coins) << c.name;
            EXPECT_EQ(cell.count, 157) << c.name;
            EXPECT_TRUE(cell.isScaled) << c.name;
            EXPECT_FALSE(cell.inventoryData) << c.name;
        }
    }
    // Two items of one resource: two cells of one each, after the stackables.
    Run().BattleResourceData.CollectedItems = {{gems, "not-a-guid"}, {gems, "not-a-guid"}};
    // The text that comes with these items is not a valid guid, and they still get their cells.
    std::vector<ResourceData> withItems = screen.GetEarnedResources(nullptr);
    ASSERT_EQ(withItems.size(), 3u);
    EXPECT_EQ(withItems[1].resource, gems);
    EXPECT_EQ(withItems[2].count, 1);
    EXPECT_FALSE(withItems[2].isScaled);
}

TEST_F(ResultScreensTests, TheWaveIsTheChallengeLevelOrTheWaveScenarioNumberElseZero) {
    chests.free = false;
    ChallengeChaptersConfig challenge;
    // With a challenge chapter the screen counts levels, and the index starts at zero: index 4 is
    // shown as level 5.
    holder.ChapterConfig = &challenge;
    holder.ChapterIndex = 4;
    BattleLoseScreen& levels = Open(LevelMode::BossRush);
    EXPECT_TRUE(levels.ChapterUsesLevels());
    EXPECT_EQ(levels.Wave(), 5);
    EXPECT_EQ(levels._resultTitle->GetText(), "Level");
    world.Windows().Destroy<ChallengeModeLoseScreen>();
    world.Frames(1);
    // Takes away the chapter that made the screen count levels, and with it the holder's pointer
    // to the local config. The title and the number of the next screen follow from this.
    holder.ChapterConfig = nullptr;
    BattleLoseScreen& waves = Open(LevelMode::GoldRush);
    EXPECT_FALSE(waves.ChapterUsesLevels());
    // No level scene: not the wave scenario.
    EXPECT_EQ(waves.Wave(), 0);
    EXPECT_EQ(waves._resultTitle->GetText(), "Wave");
}

TEST_F(ResultScreensTests, ContinueSavesSetsTheRateUsCheckAndLoadsTheMetaSceneAndClosingReleasesThePause) {
    chests.free = false;
    BattleLoseScreen& screen = Open(LevelMode::Main);
    world.Seconds(8);
    ResultsTestWorld::Click(screen.GetObject(), "CloseArea");
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(loading.metaLoads, 1);
    EXPECT_TRUE(world.Scope().Resolve<RateUsModule>().ShouldCheckOnMetaLoad());
    // Continuing does not end the pause. That happens when the screen is hidden, so the run stays
    // stopped for as long as the screen is up.
    EXPECT_TRUE(Pause().IsPause());
    world.Windows().Hide<IdleLoseScreen>();
    EXPECT_FALSE(Pause().IsPause());
}

TEST_F(ResultScreensTests, OnlyTheMainModeTakesTheFreeLoseChestAndItsScreenShowsAtOnce) {
    // The chest is free here, as the fixture leaves it. The screen therefore starts at full alpha
    // instead of fading in from zero.
    BattleLoseScreen& main = Open(LevelMode::Main);
    EXPECT_EQ(chests.received, 1);
    EXPECT_FLOAT_EQ(main._canvasGroup->Alpha(), 1.0f);
    // Hard uses the same window type, so the old screen has to go for the next Open to start with
    // a new one.
    world.Windows().Destroy<IdleLoseScreen>();
    world.Frames(1);
    // The chest could still be had, but Hard does not take it: the count stays at 1 and the screen
    // begins its fade at alpha 0.
    BattleLoseScreen& hard = Open(LevelMode::Hard);
    EXPECT_EQ(chests.received, 1);
    EXPECT_FLOAT_EQ(hard._canvasGroup->Alpha(), 0.0f);
    BattleLoseScreen& challenge = Open(LevelMode::BossRush);
    EXPECT_NE(dynamic_cast<ChallengeModeLoseScreen*>(&challenge), nullptr);
    EXPECT_EQ(chests.received, 1);
}

TEST_F(ResultScreensTests, ATemplateWithoutAFieldFailsWhenTheScreenIsMadeNamingTemplateAndField) {
    // Takes the place of the complete template that the fixture added under this name. Of the
    // fields, only the wave text is wired.
    engine::SceneObject& root = world.AddTemplate("ChallengeModeLoseScreen");
    root.AddComponent<ChallengeModeLoseScreen>()._maxWaveTraveledText =
        &ResultsTestWorld::Child(root, "Wave").AddComponent<engine::Text>();
    try {
        world.Windows().Show<ChallengeModeLoseScreen>();
        FAIL() << "made";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("ChallengeModeLoseScreen"), std::string::npos) << e.what();
        // More fields than this one are empty, but the message is checked for this name alone.
        EXPECT_NE(std::string(e.what()).find("_rewardsContainer"), std::string::npos) << e.what();
    }
}

TEST_F(ResultScreensTests, TheSweepScreenShowsItsRewardsClosesOnContinueAndCanBeSkippedAgainWhenShownAgain) {
    engine::SceneObject& root = world.AddTemplate("ModesAutoRewardScreen");
    auto& made = root.AddComponent<ModesAutoRewardScreen>();
    made._closeAreaBtn = &ResultsTestWorld::AddButton(root, "CloseArea");
    made._maxWaveTraveledText = &ResultsTestWorld::Child(root, "Wave").AddComponent<engine::Text>();
    engine::SceneObject& rewards = ResultsTestWorld::Child(root, "Rewards");
    auto& grid = rewards.AddComponent<RewardsGrid>();
    engine::SceneObject& cell = ResultsTestWorld::Child(rewards, "Cell");
    grid._template = &cell.AddComponent<ResourceView>();
    cell.SetActive(false);
    made._rewardsContainer = &grid;
    made._skipAnimAreaBtn = &ResultsTestWorld::AddButton(root, "SkipArea");
    GameResource chest;
    // The screen lists the contents of all rewards in order and leaves out the zero amounts: 5 and
    // 3 from the chest, then 7 from the last reward. The two amounts of gems stay separate cells,
    // so there are three and not two.
    std::vector<AppliedRewardData> applied{
        AppliedRewardData(chest, {ResourceData(coins, 5), ResourceData(gems, 0), ResourceData(gems, 3)}),
        AppliedRewardData(ResourceData(coins, 0)), AppliedRewardData(ResourceData(gems, 7))};
    // The wave shown is at least 1, so 0 and 1 both give 1, while 6 stays 6. The screen is closed
    // between the rounds, not destroyed, so each later round also checks that the skip area is
    // switched on again.
    for (int wave : {0, 1, 6}) {
        SCOPED_TRACE(wave);
        auto& screen =
            world.Windows().Show<ModesAutoRewardScreen>(ModesAutoRewardScreen::ShowData(wave, applied), true);
        screen.Show(true);
        EXPECT_EQ(screen.Wave(), wave < 2 ? 1 : wave);
        EXPECT_TRUE(screen._skipAnimAreaBtn->GetObject().ActiveSelf());
        std::vector<ResourceData> earned = screen.GetEarnedResources(nullptr);
        ASSERT_EQ(earned.size(), 3u);
        EXPECT_EQ(earned[0].count, 5);
        EXPECT_EQ(earned[1].count, 3);
        EXPECT_EQ(earned[2].count, 7);
        // The middle round is skipped after half a second; the other two get six seconds to finish
        // by themselves.
        world.Seconds(wave == 1 ? 0.5 : 6);
        if (wave == 1) ResultsTestWorld::Click(screen.GetObject(), "SkipArea");
        world.Frames(2);
        EXPECT_FALSE(screen.AnimationRunning());
        EXPECT_EQ(screen._rewardsContainer->CellsInUse(), 3);
        EXPECT_EQ(screen._maxWaveTraveledText->GetText(), std::to_string(screen.Wave()));
        ResultsTestWorld::Click(screen.GetObject(), "CloseArea");
        EXPECT_FALSE(screen.GetObject().ActiveSelf());
    }
    // One save for each of the three closings and no load: unlike continuing from the lose screen,
    // closing this one does not ask for the meta scene.
    EXPECT_EQ(saves.saves, 3);
    EXPECT_EQ(loading.metaLoads, 0);
}

TEST_F(ResultScreensTests, TheStatisticsShowTheRunsKillsAndTimeAndASkipHidesTheViewersPopUp) {
    chests.free = false;
    // 3725 seconds are one hour (3600), two minutes (120) and 5 seconds, so 01:02:05. The 12345
    // kills are shortened to 12.3K.
    Run().PlayTime = 3725;
    Run().numbersKilledEnemy = 12345;
    BattleLoseScreen& screen = Open(LevelMode::Main);
    auto* handler = dynamic_cast<IdleBattleStatisticsHandler*>(screen._idleBattleStatisticsHandler.Get());
    world.Frames(1);
    EXPECT_EQ(handler->_timeText->GetText(), "01:02:05");
    EXPECT_EQ(handler->_killsText->GetText(), "12.3K");
    EXPECT_EQ(handler->_followersText->GetText(), "+0");
    // The texts above are already final while their container still has scale zero, since the
    // pop-in has yet to start.
    EXPECT_FLOAT_EQ(handler->killsContainer->LocalScale().x, 0.0f);
    // Into the conversion: the pop-up counts the run's viewers (none here) down.
    world.Seconds(2.6);
    EXPECT_TRUE(handler->_viewersPopup->GetObject().ActiveSelf());
    ResultsTestWorld::Click(screen.GetObject(), "SkipArea");
    // Checked without a frame in between: the click itself has to hide the pop-up.
    EXPECT_FALSE(handler->_viewersPopup->GetObject().ActiveSelf());
    EXPECT_EQ(handler->_followersText->GetText(), "+0");
    // Gives a conversion that was not stopped by the skip the time to write to the text again.
    world.Seconds(3);
    EXPECT_EQ(handler->_followersText->GetText(), "+0");
}

}  // namespace

// The buffs take the place of the run's in-run stat upgrades (the wave-lock boosters) on the player.
TEST_F(ResultScreensTests, TheCombatMasteryBuffsReplaceTheRunsStatUpgradesOnThePlayer) {
    chests.free = false;
    units_test::UnitsTestContext& context = world.Context();
    auto& upgrade =
        units_test::ParamDefinition(context, "DamageUpgrade", ParamType::Damage, ModificatorType::Abs, 5);
    auto& buff =
        units_test::ParamDefinition(context, "MasteryBuff", ParamType::MaxHealth, ModificatorType::Abs, 50);
    // This entry marks the upgrade as one of the run's boosters. Without it the upgrade would not
    // be known as something for the buffs to replace.
    waveLocks.LocksAndBoostersData.emplace_back();
    waveLocks.LocksAndBoostersData.back().BoosterData =
        DefinitionReference<ParamModificatorBoosterData>(&upgrade);
    // Injected again from the screen's scope, which holds the wave-lock configuration.
    auto* core = dynamic_cast<PlayerCore*>(&world.Scope().Resolve<IPlayer>());
    ASSERT_NE(core, nullptr);
    world.Scope().Inject(*core);
    // Three stacks of the upgrade still make one entry in the effects, as the next check shows.
    core->AddEffect(&upgrade, 3, EquipType::None);
    ASSERT_EQ(context.PlayerHolder().Effects().size(), 1u);
    mastery.effects = {EffectToApply{}};
    mastery.effects[0].Effect = DefinitionReference<BoosterEffectData>(&buff);
    mastery.effects[0].Stacks = 1;

    BattleLoseScreen& screen = Open(LevelMode::Main);
    world.Seconds(0.1);
    // A skip is the short way to the final state, where the buffs are given out.
    ResultsTestWorld::Click(screen.GetObject(), "SkipArea");
    world.Frames(2);
    ASSERT_TRUE(screen.CombatMasteryEffectsShown());
    // The count is 1 as before, so the test also compares the definition: the upgrade is gone and
    // the buff is in its place.
    ASSERT_EQ(context.PlayerHolder().Effects().size(), 1u);
    EXPECT_EQ(&context.PlayerHolder().Effects().front()->Data(), &buff);
    // The player was spawned with 100 health, and one stack of the absolute buff adds 50.
    EXPECT_FLOAT_EQ(core->Parameters().MaxHealth(), 150);
}
