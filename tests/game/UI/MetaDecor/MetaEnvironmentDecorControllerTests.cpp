/*
 * Builds a three-chapter campaign and a set of environment templates in code, then checks which
 * copies the decor controller leaves active. The constructor fills the configs and builds the
 * scope that hands them to the controller; Make then creates the component, and Init, called by
 * the test, puts the copies under it. Tests switch environments through the controller's methods
 * or by pressing meta screen tabs, and Shown lists the active copies by name. The templates stay
 * in the scene for the whole test, so the expected names carry the "(Clone)" suffix of the copies.
 */
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::MetaScreenTabType;
using game::PartTier;

// The meta scene's decor over a campaign of three chapters (two of Tier1, one of Tier2), each tier with
// its own environment template, and one template per other environment, built in code.
struct MetaEnvironmentDecorControllerTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    // Declared before the configs, so it is destroyed after them, and the level records that the
    // chapters point to outlive the chapters.
    economy_test::EconomyScope scope;
    game::MainChaptersConfig main;
    game::LoadingConfig loading;
    game::TiersVisualConfig visuals;
    std::vector<engine::SceneObject*> templates;

    MetaEnvironmentDecorControllerTests() {
        const PartTier tiers[] = {PartTier::Tier1, PartTier::Tier1, PartTier::Tier2};
        for (int i = 0; i < 3; ++i) {
            game::IdleLevelData level;
            level.Waves.resize(10);
            // Add returns the stored record and the chapter keeps its address, so the record must
            // not move when further levels are added.
            const auto& added = scope.Records().Add(std::move(level), "Level_" + std::to_string(i + 1));
            game::MainChapterData chapter;
            chapter.LevelData = &added;
            // The first two chapters share a tier, so the expected environment changes only after
            // the second win.
            chapter._dropsTier = tiers[i];
            main.Chapters.push_back(chapter);
        }
        loading.MainChapters = &main;
        for (PartTier tier : {PartTier::Tier1, PartTier::Tier2}) {
            game::TierVisual visual;
            visual.Tier = tier;
            visual.MetaEnvironment.SetObject(
                TierTemplate("Environment_" + std::string(engine::EnumName(tier))));
            visuals._tierVisuals.push_back(std::move(visual));
        }
        // Must be set before Build, which uses it to register the configs. The chapters need no
        // registration of their own, as the loading config points to them.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(visuals);
            builder.RegisterInstance(loading);
        };
        scope.Build({&game::LevelPassStatisticInstaller::InstallLevelPassStatistic});
    }
    // The body runs before the members are destroyed, so the world still exists while the
    // templates are removed.
    ~MetaEnvironmentDecorControllerTests() override {
        for (engine::SceneObject* object : templates) engine::DestroyImmediate(*object);
    }

    // Ground, props and the back part, in that order.
    std::shared_ptr<engine::SceneObject> TierTemplate(const std::string& name) {
        // The asset reference takes a shared pointer, but the scene owns this object and the
        // destructor destroys it through the templates list. The empty deleter prevents a second
        // destruction.
        auto root = std::shared_ptr<engine::SceneObject>(&engine::SceneObject::Create(name),
                                                         [](engine::SceneObject*) {});
        templates.push_back(root.get());
        // The tests address these by index: 1 is the props and 2 the back part.
        for (const char* child : {"Ground", "Props", "Back"})
            engine::SceneObject::Create(child, &root->GetTransform());
        return root;
    }
    engine::SceneObject& Template(const std::string& name) {
        engine::SceneObject& root = engine::SceneObject::Create(name);
        templates.push_back(&root);
        return root;
    }
    // Fills in the prefab fields and leaves Init to the caller, so a test can change the configs
    // in between or expect Init to throw.
    game::MetaEnvironmentDecorController& Make() {
        engine::SceneObject& object = engine::SceneObject::Create("Decor");
        auto& decor = object.AddComponent<game::MetaEnvironmentDecorController>();
        decor._mirrekPrefab = Template("Character");
        decor._collectablesPrefab = Template("Collectables");
        decor._artifactsPrefab = Template("Artifacts");
        engine::SceneObject& overview = Template("PetsOverview");
        auto& overviewDecor = overview.AddComponent<game::MetaPetsOverviewDecor>();
        // Looping over the addresses of the fields gives each spawn point an object of its own.
        // GetPetsSpawnPoints later returns these three.
        for (auto* point :
             {&overviewDecor.CenterSpawnPoint, &overviewDecor.LeftSpawnPoint, &overviewDecor.RightSpawnPoint})
            *point = engine::SceneObject::Create("Point", &overview.GetTransform()).GetTransform();
        decor._petsOverviewPrefab = overview;
        engine::SceneObject& info = Template("PetInfo");
        info.AddComponent<game::MetaPetInfoDecor>().SpawnPoint =
            engine::SceneObject::Create("Point", &info.GetTransform()).GetTransform();
        decor._petInfoDecor = info;
        // SpawnPoint stays unset on this stage, unlike on the pet info template, and Init runs
        // without it.
        engine::SceneObject& skin = Template("PetSkin");
        skin.AddComponent<game::MetaPetInfoDecor>();
        decor._petSkinDecor = skin;
        decor._gymPrefab = Template("Gym");
        decor._skinPreviewPrefab = Template("SkinPreview");
        decor._combatMasteryEnvPrefab = Template("CombatMastery");
        return decor;
    }
    // Collects the active direct children in sibling order, so expected lists must name them in
    // the order the controller created them.
    static std::vector<std::string> Shown(const game::MetaEnvironmentDecorController& decor) {
        std::vector<std::string> shown;
        const engine::Transform& root = decor.GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            const engine::SceneObject& child = root.GetChild(i).GetObject();
            if (child.ActiveSelf()) shown.push_back(child.Name());
        }
        return shown;
    }
    game::LevelPassStatisticModule& Passes() { return scope.Resolve<game::LevelPassStatisticModule>(); }
};

TEST_F(MetaEnvironmentDecorControllerTests, TheTierEnvironmentFollowsTheNextChapterToWin) {
    struct Case {
        int won;
        std::string environment;
    };
    // A new player sees the first chapter's tier; after two wins the third chapter's; with every chapter
    // won, the last one's.
    const Case cases[] = {
        {0, "Environment_Tier1(Clone)"}, {2, "Environment_Tier2(Clone)"}, {3, "Environment_Tier2(Clone)"}};
    int won = 0;
    for (const Case& c : cases) {
        // The passes are kept between cases, so only the missing wins are added: none for the
        // first case, Level_1 and Level_2 for the second, Level_3 for the third.
        for (; won < c.won; ++won) Passes().OnLevelWin("Level_" + std::to_string(won + 1), 0, true);
        // A new controller for each case, because the tier is chosen during Init.
        game::MetaEnvironmentDecorController& decor = Make();
        decor.Init(scope.Root());
        EXPECT_EQ(Shown(decor), std::vector<std::string>{c.environment}) << c.won;
        // Nine copies of the prefabs set in Make plus one tier environment, so the other tier's
        // template is not copied.
        EXPECT_EQ(decor.GetTransform().ChildCount(), 10);
        engine::DestroyImmediate(decor.GetObject());
    }
}

TEST_F(MetaEnvironmentDecorControllerTests, ExactlyOneEnvironmentIsShownAfterEverySwitch) {
    game::MetaEnvironmentDecorController& decor = Make();
    decor.Init(scope.Root());
    // The skin preview and the pet skin stage are their users' to show.
    decor.SkinPreview()->SetActive(true);
    // Switching to the gym must leave the skin preview as it was, so two names are expected.
    decor.GymDecor();
    EXPECT_EQ(Shown(decor), (std::vector<std::string>{"Gym(Clone)", "SkinPreview(Clone)"}));
    decor.PetsOverviewDecor();
    EXPECT_EQ(Shown(decor), (std::vector<std::string>{"PetsOverview(Clone)", "SkinPreview(Clone)"}));
    decor.SkinPreview()->SetActive(false);
    // The skin preview is off again, so the environment just switched to should be the only active
    // child. The member pointers can share this list because the methods have the same signature.
    for (auto show : {&game::MetaEnvironmentDecorController::MirrekDecor,
                      &game::MetaEnvironmentDecorController::CollectablesDecor,
                      &game::MetaEnvironmentDecorController::ArtifactsDecor,
                      &game::MetaEnvironmentDecorController::PetsInfoDecor,
                      &game::MetaEnvironmentDecorController::CombatMasteryDecor}) {
        (decor.*show)();
        EXPECT_EQ(Shown(decor).size(), 1u);
        // What the controller reports must match what is active in the scene.
        EXPECT_EQ(decor.ShownEnvironment()->Name(), Shown(decor).front());
    }
    // The combat mastery environment is showing by now, so the spawn points must be available
    // while their own stages are hidden.
    EXPECT_EQ(decor.GetPetsSpawnPoints().size(), 3u);
    EXPECT_NE(decor.GetPetSpawnPoint(), nullptr);
}

TEST_F(MetaEnvironmentDecorControllerTests, TheDefaultDecorShowsOrHidesTheBackPartAndComesBack) {
    game::MetaEnvironmentDecorController& decor = Make();
    decor.Init(scope.Root());
    decor.GymDecor();
    // Forget leaves the returned task unawaited, and no frame runs before the checks, so the
    // switch has to be complete when the call returns.
    decor.DefaultDecor(false, false).Forget();
    engine::SceneObject* tier = decor.TierEnvironment();
    EXPECT_TRUE(tier->ActiveSelf());
    EXPECT_FALSE(tier->GetTransform().GetChild(2).GetObject().ActiveSelf());
    // Only the back part follows the flags. The props stay visible.
    EXPECT_TRUE(tier->GetTransform().GetChild(1).GetObject().ActiveSelf());
    // Called while the tier environment is already showing, so the back part has to be updated
    // even without a change of environment.
    decor.DefaultDecor(true, true).Forget();
    EXPECT_TRUE(tier->GetTransform().GetChild(2).GetObject().ActiveSelf());
}

TEST_F(MetaEnvironmentDecorControllerTests, ATierWithoutAnEnvironmentFailsTheStartNamingTheField) {
    // Edited after the scope was built, yet Init is expected to notice, so the scope must refer to
    // this very config and not to a copy. Entry 0 is Tier1, the tier a new player needs.
    visuals._tierVisuals[0].MetaEnvironment = game::AssetReference<engine::SceneObject>();
    game::MetaEnvironmentDecorController& decor = Make();
    try {
        decor.Init(scope.Root());
        // Reached only if Init returned normally, which would otherwise let the test pass without
        // checking the message.
        ADD_FAILURE() << "no failure";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("TiersVisualConfig: the field _tierVisuals[0].MetaEnvironment"),
                  std::string::npos)
            << e.what();
    }
    // Now the tier has no entry at all, where before it had one with an empty reference. Both must
    // fail the start.
    visuals._tierVisuals.erase(visuals._tierVisuals.begin());
    EXPECT_THROW(decor.Init(scope.Root()), engine::InvalidOperationException);
}

TEST_F(MetaEnvironmentDecorControllerTests, MetaScreenTabsSwitchTheDecor) {
    game::MetaEnvironmentDecorController& decor = Make();
    decor.Init(scope.Root());
    meta_test_support::FakeAnalyticsProvider analytics;
    engine::SceneObject& object = engine::SceneObject::Create("MetaScreen");
    // The screen must not start before its tabs, its default index and the decor are set.
    object.SetActive(false);
    game::MetaScreen& screen = object.AddComponent<game::MetaScreen>();
    for (MetaScreenTabType type : {MetaScreenTabType::Shop, MetaScreenTabType::Main, MetaScreenTabType::Modes,
                                   MetaScreenTabType::Gym}) {
        game::MetaScreenTab& tab = screen._tabs.emplace_back();
        tab._type = type;
        tab._button =
            &engine::SceneObject::Create("Tab", &object.GetTransform()).AddComponent<engine::Button>();
        tab._controlledHolder = &engine::SceneObject::Create("Page", &object.GetTransform());
    }
    // Main is second in this shorter list, so the index is 1.
    screen._defaultTabIndex = 1;
    screen.Inject(&analytics, nullptr, &decor);
    object.SetActive(true);
    // Taken from the controller's copy, not from the template, which is why Init has to come
    // first.
    engine::SceneObject* back = &decor.TierEnvironment()->GetTransform().GetChild(2).GetObject();
    screen.GetTab(MetaScreenTabType::Gym)->_button->Press();
    EXPECT_EQ(decor.ShownEnvironment()->Name(), "Gym(Clone)");
    screen.GetTab(MetaScreenTabType::Modes)->_button->Press();
    // Modes returns to the tier environment but hides its back part. Shop, pressed next, brings
    // that part back.
    EXPECT_EQ(decor.ShownEnvironment(), decor.TierEnvironment());
    EXPECT_FALSE(back->ActiveSelf());
    screen.GetTab(MetaScreenTabType::Shop)->_button->Press();
    EXPECT_TRUE(back->ActiveSelf());
}

}  // namespace
