/*
 * Wakes a home page built by hand and checks what it shows and what its play button starts, with
 * real loading, pass and run modules behind it and recorders in place of analytics. Build makes
 * the campaign and the modules; MakeHome needs them, so it comes after, and may be called again
 * for a later visit. Wins recorded through Passes() and the mode of the last loaded battle change
 * what the next page shows. The lock stub decides which form the play button takes.
 */
#include "game/UI/MainScreen/HomeWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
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

using game::LevelMode;
using game::PartTier;

// Answers every lock as open, or every lock as closed.
class FixedLocks final : public game::ILocksResolver {
public:
    // The lock passed in is not looked at, so a null one gets the same answer as any other.
    bool IsUnlocked(const game::Lock*) override { return open; }
    bool open = true;
};

// The campaign of three chapters of ten waves behind the home page's play button, with the page's
// play button built by hand (the plain button, the toggle with its two faces).
struct HomeWindowTests : ::testing::Test {
    // The modules below are given references to its loop and scenes; as the first member it is
    // destroyed after them.
    testing_support::HeadlessWorld world;
    economy_test::EconomyScope scope;
    game::MainChaptersConfig main;
    game::LoadingConfig loading;
    game::IdleLevelDataHolder holder;
    game::EquipmentModule equipment;
    levels_test::RecordingAnalytics analytics;
    // The scene loader reports here, apart from the page and the loading module, so a test can
    // compare the exact list of events in the other recorder.
    levels_test::RecordingAnalytics loaderAnalytics;
    levels_test::RecordingPublisher<game::GameOnPauseEvent> pausePub;
    levels_test::RecordingPublisher<game::RunEndedEvent> runEnded;
    std::unique_ptr<game::PauseManager> pause;
    std::unique_ptr<game::SceneLoader> sceneLoader;
    std::unique_ptr<game::IdleLoadingModule> module;
    FixedLocks locks;
    game::HardModeConfig hardMode;
    game::TiersVisualConfig visuals;
    engine::Image* chapterIcon = nullptr;

    // Makes one chapter for each tier passed in, in that order. Scenes are registered for three
    // chapters, so a longer list would need more names below.
    void Build(std::vector<PartTier> tiers) {
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            game::IdleLevelData level;
            level.Waves.resize(10);
            const auto& added = scope.Records().Add(std::move(level), "Level_" + std::to_string(i + 1));
            game::MainChapterData chapter;
            // Points at the record kept by the scope, not at the local level, which has been moved
            // from and ends with this pass.
            chapter.LevelData = &added;
            chapter._dropsTier = tiers[i];
            chapter.SceneName = "Chapter" + std::to_string(i + 1);
            main.Chapters.push_back(chapter);
        }
        loading.MainChapters = &main;
        // Hard mode runs over the same chapters as the campaign, so one list serves both modes.
        loading.HardChapters = &main;
        // The builders are empty because loading needs only a scene under each name; the tests
        // look at nothing inside it.
        for (const char* name : {"Chapter1", "Chapter2", "Chapter3", "IdleMeta", "LoadingScene"})
            world.Engine().Scenes().RegisterSceneBuilder(name, [](engine::Scene&) {});
        scope.Build({&game::LevelPassStatisticInstaller::InstallLevelPassStatistic,
                     &game::StatisticInstaller::InstallStatistic});
        pause = std::make_unique<game::PauseManager>(pausePub, analytics, world.Loop());
        sceneLoader =
            std::make_unique<game::SceneLoader>(loaderAnalytics, world.Engine().Scenes(), world.Loop());
        // Comes last, since it takes the pause manager and the scene loader by reference, and
        // Passes() and Runs() can be resolved only from the built scope.
        module = std::make_unique<game::IdleLoadingModule>(
            loading, holder, *sceneLoader, world.Engine().Scenes(), world.Loop(), Passes(), Runs(), *pause,
            analytics, runEnded, equipment, nullptr, nullptr, nullptr);
    }
    game::LevelPassStatisticModule& Passes() { return scope.Resolve<game::LevelPassStatisticModule>(); }
    game::StatisticModule& Runs() { return scope.Resolve<game::StatisticModule>(); }

    // The home page, woken and started, with its play button.
    game::HomeWindow& MakeHome() {
        engine::SceneObject& object = engine::SceneObject::Create("HomeWindow");
        // The page stays inactive until its fields and dependencies are set, because activation
        // wakes its components; woken earlier, they would find null pointers.
        object.SetActive(false);
        engine::SceneObject& buttonObject =
            engine::SceneObject::Create("PlayButtonView", &object.GetTransform());
        buttonObject.SetActive(false);
        game::PlayButtonView& view = buttonObject.AddComponent<game::PlayButtonView>();
        auto child = [&](const char* name, engine::SceneObject& parent) -> engine::SceneObject& {
            return engine::SceneObject::Create(name, &parent.GetTransform());
        };
        view._defaultState = &child("DefaultState", buttonObject);
        view._defaultStatePlayButton =
            &child("PlayButton", *view._defaultState.Get()).AddComponent<engine::Button>();
        view._toggleableState = &child("ToggleableState", buttonObject);
        view._toggleStateNormal = &child("Normal", *view._toggleableState.Get());
        view._toggleStateHard = &child("Hard", *view._toggleableState.Get());
        view._toggleableStatePlayButton =
            &child("TogglePlayButton", *view._toggleableState.Get()).AddComponent<engine::Button>();
        // Each face carries the button that leads to the other one: this one switches from normal
        // to hard, the next from hard back to normal.
        view._toggleNormalButton =
            &child("ToHard", *view._toggleStateNormal.Get()).AddComponent<engine::Button>();
        view._toggleHardButton =
            &child("ToNormal", *view._toggleStateHard.Get()).AddComponent<engine::Button>();
        view.Inject(&locks, &hardMode, &Passes());
        buttonObject.SetActive(true);
        game::HomeWindow& home = object.AddComponent<game::HomeWindow>();
        home._playButton = &view;
        home._hardcoreVignette = &engine::SceneObject::Create("Vignette", &object.GetTransform())
                                      .AddComponent<engine::CanvasGroup>();
        engine::SceneObject& iconHolder = engine::SceneObject::Create("ChapterIcon", &object.GetTransform());
        // The holder needs a rect of its own, since the page sizes it along with the icon.
        iconHolder.AddRectTransform();
        engine::SceneObject& iconObject = engine::SceneObject::Create("Icon", &iconHolder.GetTransform());
        iconObject.AddRectTransform();
        // Overwritten by each call, so it points to the icon of the newest page.
        chapterIcon = &iconObject.AddComponent<engine::Image>();
        home._chaptersProgressIcon = chapterIcon;
        home.Inject(module.get(), &analytics, &Passes(), nullptr, nullptr, &visuals, &loading, &Passes());
        object.SetActive(true);
        world.Frames(1);
        return home;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) names.push_back(event.name);
        return names;
    }
};

// Comparing the whole list of names, not just the first, shows that opening the page reports one
// event and nothing else.
TEST_F(HomeWindowTests, ShowingThePageReportsItOnTheDefaultNetwork) {
    Build({PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    game::HomeWindow& home = MakeHome();
    ASSERT_EQ(EventNames(), std::vector<std::string>{"ScreenOpened"});
    EXPECT_EQ(analytics.events[0].networks, game::AnalyticsNetworkType::Tenjin);
    ASSERT_EQ(analytics.events[0].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[0].second), "HomeWindow");
    EXPECT_EQ(home.PlayMode(), LevelMode::Main);
}

TEST_F(HomeWindowTests, TheToggleIsOfferedOnlyOnceTheHardModesLockOpens) {
    Build({PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    // A new page is built after each change of the lock. Closed gives the plain button and open
    // gives the toggle, never both at once.
    for (const bool open : {false, true}) {
        locks.open = open;
        game::PlayButtonView& view = *MakeHome()._playButton.Get();
        EXPECT_EQ(view._toggleableState->ActiveSelf(), open);
        EXPECT_EQ(view._defaultState->ActiveSelf(), !open);
    }
}

TEST_F(HomeWindowTests, WithNothingToSkipPlayStartsTheCampaignAtTheCheckpointAtOnce) {
    // Chapters 1 and 2 won, chapter 3 opens a new tier: checkpoint and skip are both wave 20.
    Build({PartTier::Tier1, PartTier::Tier1, PartTier::Tier2});
    Passes().OnLevelWin("Level_1", 0, true);
    Passes().OnLevelWin("Level_2", 0, true);
    // Hard mode still closed: the plain button.
    locks.open = false;
    game::HomeWindow& home = MakeHome();
    // Drops the event for opening the page, so index 0 below is the one from the press.
    analytics.events.clear();
    home._playButton->_defaultStatePlayButton->Press();
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events[0].name, "PlayButtonMeta");
    EXPECT_EQ(analytics.events[0].networks, game::AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(holder.Mode, LevelMode::Main);
    // Two chapters won with ten waves each give 2 x 10 = 20, counted over the whole campaign. That
    // is the start of the third chapter, whose index is 2 counting from 0.
    EXPECT_EQ(holder.WaveIndex, 20);
    EXPECT_EQ(holder.ChapterIndex, 2);
    EXPECT_EQ(Runs().GetRunsCount(), 1);
}

TEST_F(HomeWindowTests, AfterAHardBattleThePageStartsOnTheHardFaceAndASwitchGoesBack) {
    Build({PartTier::Tier1, PartTier::Tier1, PartTier::Tier1});
    EXPECT_EQ(MakeHome().PlayMode(), LevelMode::Main);
    // The loaded battle leaves its mode behind, and the next page starts from it. The page made
    // just before shows that the mode was Main until then.
    module->LoadCore(LevelMode::Hard, 0);
    // The page of the next visit, once the load has left the scene of this one.
    world.Frames(3);
    game::HomeWindow& home = MakeHome();
    EXPECT_EQ(home.PlayMode(), LevelMode::Hard);
    EXPECT_TRUE(home._playButton->IsToggled());
    EXPECT_FLOAT_EQ(home._hardcoreVignette->Alpha(), 1.0f);
    // The switch on the hard face flips the page's mode and the toggle's faces together.
    home._playButton->_toggleHardButton->Press();
    // The mode belongs to the page and the toggle state to the button, so both are checked after
    // the press; one changing without the other would start a battle that the button does not
    // show.
    EXPECT_EQ(home.PlayMode(), LevelMode::Main);
    EXPECT_FALSE(home._playButton->IsToggled());
    // The vignette fades out over half a second.
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(home._hardcoreVignette->Alpha(), 0.0f);
}

}  // namespace

// Each tier gets a picture with its own name and width, which tells a wrong choice of chapter
// apart from a right choice drawn at the wrong size.
TEST_F(HomeWindowTests, TheChapterIconShowsTheTierOfTheNextChapterToWinAtItsOwnSize) {
    Build({PartTier::Tier1, PartTier::Tier2, PartTier::Tier3});
    for (PartTier tier : {PartTier::Tier1, PartTier::Tier2, PartTier::Tier3}) {
        game::TierVisual visual;
        visual.Tier = tier;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "Chapter_" + std::string(engine::EnumName(tier));
        sprite->texture = "test";
        // Gives widths of 40, 50 and 60, the tiers counting as 0, 1 and 2 here. An icon kept at
        // one fixed width would fail in at least two of the cases.
        sprite->rect = {0, 0, 40.0f + 10 * static_cast<float>(tier), 50};
        visual.ChapterProgressIcon = sprite;
        visuals._tierVisuals.push_back(visual);
    }
    struct Case {
        int won;
        const char* icon;
        float width;
    };
    // A new player sees the first chapter's tier; every chapter won, the last chapter's.
    const Case cases[] = {{0, "Chapter_Tier1", 40}, {1, "Chapter_Tier2", 50}, {3, "Chapter_Tier3", 60}};
    // Kept outside the loop because a case's won is a running total: the third case goes from 1 to
    // 3 by adding wins for Level_2 and Level_3 only.
    int won = 0;
    for (const Case& c : cases) {
        for (; won < c.won; ++won) Passes().OnLevelWin("Level_" + std::to_string(won + 1), 0, true);
        // A new page for each case, as the icon is checked right after a page starts; the call
        // also moves chapterIcon to that page.
        MakeHome();
        ASSERT_NE(chapterIcon->GetSprite(), nullptr);
        EXPECT_EQ(chapterIcon->GetSprite()->name, c.icon);
        EXPECT_EQ(chapterIcon->GetObject().GetRectTransform()->SizeDelta().x, c.width);
        // The parent must follow the picture's width as well, not the icon alone.
        EXPECT_EQ(chapterIcon->GetTransform().Parent()->GetObject().GetRectTransform()->SizeDelta().x,
                  c.width);
    }
}
