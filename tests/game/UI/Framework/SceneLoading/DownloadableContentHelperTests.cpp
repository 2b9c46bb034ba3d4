/*
 * Checks the question a player gets before a level whose content is not yet on the device. The
 * helper writes the wanted names into the shared sceneNames, the download manager reads them there
 * to find the missing bundles, and a window shows their size. Agreeing fills the level data holder
 * and starts loading; declining or cancelling loads nothing. The fixture joins the real helper,
 * manager and window to a recorded level loader and fake analytics, so tests read the outcome from
 * calls and events.
 */
#include "game/UI/Framework/SceneLoading/DownloadableContentHelper.h"

#include <gtest/gtest.h>

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/CoreUiInstaller.h"
#include "game/Services/Bundles/AssetBundlesToLoadProviders/AssetBundlesByLoadingSceneProvider.h"
#include "game/UI/Framework/SceneLoading/DownloadableContentWindow.h"
#include "game/UI/Framework/SceneLoading/SceneLoadingUiInstaller.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Services/Bundles/Support/BundleWorld.h"
#include "tests/game/Utils/Support/RegistryTemplates.h"

using bundles_test_support::BundleWorld;

namespace dlc_helper_tests {

// Stands in for level loading and writes every request down as text. The mode is stored as its
// number, so Main with wave 40 becomes "LoadCore 0 40".
struct RecordedLevelLoading final : game::ILevelLoading {
    void LoadCore(game::LevelMode mode, int waveIndex) override {
        calls.push_back("LoadCore " + std::to_string(static_cast<int>(mode)) + " " +
                        std::to_string(waveIndex));
    }
    void LoadMeta() override { calls.push_back("LoadMeta"); }
    void LoadMetaOrCore() override { calls.push_back("LoadMetaOrCore"); }
    std::vector<std::string> calls;
};

}  // namespace dlc_helper_tests

using namespace dlc_helper_tests;

class DownloadableContentHelperTests : public ::testing::Test {
protected:
    DownloadableContentHelperTests() {
        game::FeatureTypes types;
        game::CoreUiInstaller::RegisterCoreUiTypes(types);
        game::SceneLoadingUiInstaller::RegisterSceneLoadingUiTypes(types);
        // The window is built in code when the manager asks for this name. Its three fields must
        // be wired here, since the tests press the buttons and read the size text.
        engine::AssetRegistry::Current().RegisterTemplateBuilder(
            "DownloadableContentWindow", [](engine::SceneObject& root) {
                auto& window = root.AddComponent<game::DownloadableContentWindow>();
                engine::SceneObject& later = engine::SceneObject::Create("Later", &root.GetTransform());
                engine::SceneObject& agree = engine::SceneObject::Create("Agree", &root.GetTransform());
                engine::SceneObject& size = engine::SceneObject::Create("Size", &root.GetTransform());
                window._laterButton = &later.AddComponent<engine::Button>();
                window._agreeButton = &agree.AddComponent<engine::Button>();
                window._fileSizeText = &size.AddComponent<engine::Text>();
            });
        // Both Chapter_3 and Env_Tier2 live in this one bundle, while Chapter_4 is in none. A
        // request for the whole tier therefore comes down to this single bundle, and its size is
        // what the window must show.
        bundles.AddBundle("chapters", 2,
                          {{"Texts/Chapter_3.txt", std::string(1536, 'c')}, {"Texts/Env_Tier2.txt", "e"}});
        provider = std::make_unique<game::BundlesResourceProvider>(bundles.Config(), bundles.DataFolder(),
                                                                   bundles.Manifest());
        engine::ContainerBuilder builder;
        builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
        scope = builder.Build();
        lazyAnalytics = std::make_unique<game::LazyAnalytics>(*scope);
        // The manager gets the address of the same sceneNames that the helper receives below. That
        // shared object is how names chosen by the helper reach the manager.
        manager = std::make_unique<game::DownloadableContentManager>(
            *provider, bundles.Config(), *lazyAnalytics,
            std::vector<game::IAssetBundleNamesToLoadProvider*>{&sceneNames});
        engine::SceneObject& ui = engine::SceneObject::Create("UiWindowsManager");
        windows = &ui.AddComponent<game::UiWindowsManager>();
        windows->Inject(templates, *scope, analytics);
        // One tier with two scenes and one extra asset. Asking for either scene in the main mode
        // brings in all three names.
        game::ScenesInTier tier;
        tier.Scenes = {game::SceneReference("Chapter_3"), game::SceneReference("Chapter_4")};
        tier.AssetsToLoadWithTier = {game::ObjectReference("Env_Tier2")};
        scenesPerTier._scenesInTiers = {tier};
        helper = std::make_unique<game::DownloadableContentHelper>(scenesPerTier, levels, *windows, *manager,
                                                                   dataHolder, analytics, sceneNames);
    }
    // Gives the window as the manager knows it, or null when none was opened.
    game::DownloadableContentWindow* Window() { return windows->Get<game::DownloadableContentWindow>(); }
    // Fires the button's event directly, so it has an effect only after the window has bound its
    // listeners.
    void Click(const engine::Ref<engine::Button>& button) { button->OnClick().Invoke(); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.Events) names.push_back(event.name);
        return names;
    }

    BundleWorld bundles;
    std::unique_ptr<game::BundlesResourceProvider> provider;
    meta_test_support::FakeAnalyticsProvider analytics;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<game::LazyAnalytics> lazyAnalytics;
    game::AssetBundlesByLoadingSceneProvider sceneNames;
    std::unique_ptr<game::DownloadableContentManager> manager;
    game::test::RegistryTemplates templates;
    game::UiWindowsManager* windows = nullptr;
    game::ScenesPerTierConfig scenesPerTier;
    RecordedLevelLoading levels;
    game::IdleLevelDataHolder dataHolder;
    // Depends on nearly everything above it, and as the last member it is destroyed first.
    std::unique_ptr<game::DownloadableContentHelper> helper;
};

TEST_F(DownloadableContentHelperTests, AgreeingStartsTheLevelThroughTheLoadingScene) {
    ASSERT_TRUE(helper->TryShowDownloadableContentWindow("Chapter_3", game::LevelMode::Main, {}, 40));
    // One scene was asked for, but the main mode collects its whole tier: the scenes first, then
    // the tier's assets.
    EXPECT_EQ(sceneNames.GetAssetBundleNames(),
              (std::vector<std::string>{"Chapter_3", "Chapter_4", "Env_Tier2"}));
    game::DownloadableContentWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetObject().ActiveInHierarchy());
    // The two names found in the same bundle count its size once, not twice.
    EXPECT_EQ(window->Parameters().Bytes, provider->GetBundleInfoByBundleName("chapters")->BundleInfo.Size);
    EXPECT_NE(window->_fileSizeText->GetText().find("<style=\"Accent\">"), std::string::npos);
    EXPECT_EQ(bundles.Count(engine::LogType::Log, "Need to download "), 1);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"WindowOpened"});

    bundles.World().Frames(1);  // the window starts and binds its buttons
    Click(window->_agreeButton);

    EXPECT_FALSE(window->GetObject().ActiveInHierarchy());
    // The main mode goes straight to the level with the wave it was asked for.
    EXPECT_EQ(levels.calls, std::vector<std::string>{"LoadCore 0 40"});
    EXPECT_EQ(dataHolder.Mode, game::LevelMode::Main);
    // This flag and the mode carry the choice over to the next scene, so they must be set when the
    // player agrees.
    EXPECT_TRUE(dataHolder.AfterLoadingBundles);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"WindowOpened"}) << "agreeing reports nothing more here";
}

TEST_F(DownloadableContentHelperTests, AChallengeAsksForItsSceneAloneAndReopensTheMetaSceneAfterAgreeing) {
    ASSERT_TRUE(helper->TryShowDownloadableContentWindow("Chapter_3", game::LevelMode::BossRush, {}, 0));
    EXPECT_EQ(sceneNames.GetAssetBundleNames(), std::vector<std::string>{"Chapter_3"});
    // Called on the window itself, so no frame is needed here for the buttons to be bound.
    Window()->Agree();
    // Unlike the main mode, a challenge returns to the meta scene; only the mode kept in the
    // holder tells which challenge was wanted.
    EXPECT_EQ(levels.calls, std::vector<std::string>{"LoadMeta"});
    EXPECT_EQ(dataHolder.Mode, game::LevelMode::BossRush);
}

TEST_F(DownloadableContentHelperTests, DecliningReportsTheNamesAndLeavesThePlayerWhereTheyWere) {
    // These names are set by hand because the call below takes its size and bundle names directly
    // and skips the tier lookup. They differ from "a" and "b" so that the last check can tell the
    // two lists apart.
    sceneNames.SetBundlesToDownload({"Chapter_3", "Env_Tier2"});
    auto asking = helper->ShowDownloadableContentWindow(100, {"a", "b"}, game::LevelMode::Main, {}, 0);
    // The task stays open until the player answers.
    EXPECT_FALSE(asking.IsCompleted());
    bundles.World().Frames(1);
    Click(Window()->_laterButton);
    // Must hold before the result is read, hence an assertion that ends the test.
    ASSERT_TRUE(asking.IsCompleted());
    EXPECT_FALSE(asking.GetResult());

    EXPECT_TRUE(levels.calls.empty());
    EXPECT_FALSE(dataHolder.AfterLoadingBundles);
    ASSERT_EQ(analytics.Events.size(), 3u);
    EXPECT_EQ(analytics.Events[1].name, "BundleCancelled");
    // Declining sends two events whose keys differ in case, "Bundle" and "bundle". Both join the
    // names with a semicolon.
    EXPECT_EQ(analytics.Events[1].parameters.at("Bundle"), "a;b");
    EXPECT_EQ(analytics.Events[2].name, "bundle_download");
    EXPECT_EQ(analytics.Events[2].parameters.at("bundle"), "a;b");
    EXPECT_EQ(analytics.Events[2].parameters.at("status"), "closed");
    EXPECT_EQ(sceneNames.GetAssetBundleNames().size(), 2u) << "the names stay for the next scene change";
}

TEST_F(DownloadableContentHelperTests, NothingToDownloadShowsNoWindow) {
    // The provider and manager are built anew after the bundle is cached, so they start from a
    // state where it is already on the device.
    bundles.Cache("chapters");
    game::BundlesResourceProvider cached(bundles.Config(), bundles.DataFolder(), bundles.Manifest());
    game::DownloadableContentManager nothingMissing(cached, bundles.Config(), *lazyAnalytics, {&sceneNames});
    game::DownloadableContentHelper quiet(scenesPerTier, levels, *windows, nothingMissing, dataHolder,
                                          analytics, sceneNames);
    EXPECT_FALSE(quiet.TryShowDownloadableContentWindow("Chapter_3", game::LevelMode::Main, {}, 0));
    // A scene that belongs to no configured tier gives a plain false as well, not an error.
    EXPECT_FALSE(quiet.TryShowDownloadableContentWindow("Elsewhere", game::LevelMode::Main, {}, 0));
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(DownloadableContentHelperTests, ACancelledQuestionEndsWithTheCancellation) {
    engine::CancellationTokenSource cancel;
    auto asking = helper->ShowDownloadableContentWindow(100, {"a"}, game::LevelMode::Main, cancel.Token(), 0);
    // Nobody presses a button; the token alone has to end the wait.
    cancel.Cancel();
    ASSERT_TRUE(bundles.Finish(asking));
    // Cancelling is kept apart from declining: the task ends as cancelled and carries no false
    // result.
    EXPECT_TRUE(asking.IsCanceled());
    EXPECT_TRUE(levels.calls.empty());
}
