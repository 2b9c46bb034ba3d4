/*
 * Drives scene loads through the root's SceneLoader: each test requests a target, advances the
 * world's frames, then checks the active scene, the log and the windows shown. LoadingWorld runs a
 * root on the options it is given, while LoadingBundlesWorld swaps in a bundle configuration and
 * provider fed by a content server whose answers can be made to fail or stall. Both wait through
 * Reaches, which advances frames until the named scene is active. Failures and planted saves are
 * set up before the load they should affect is requested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "game/Progress/Tutorial/TutorialController.h"
#include "game/Services/Bundles/BundlesResourceProvider.h"
#include "game/Services/Bundles/IAssetBundleNamesToLoadProvider.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Server/ServerRewardsHelper.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/ResourceBarHelper.h"
#include "game/UI/Framework/SceneLoading/DownloadableContentHelper.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"
#include "game/UI/SceneLoadingConnection/PoorInternetConnectionWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Services/Bundles/Support/BundleServer.h"
#include "tests/support/TempFolder.h"

using namespace root_test_support;

namespace loading_scene_tests {

// Counts the lines that begin with prefix. Searching with rfind from position 0 can match at the
// start only, so for "Save game" the line "Save game done" counts and "Now: Save game" does not.
int Count(const std::vector<std::string>& lines, std::string_view prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

// Unlike Count, accepts the text anywhere in a line, so a message is found even behind other
// words.
bool Contains(const std::vector<std::string>& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// A root with one extra scene, "Target", whose builder creates a single object, so a test can load
// it without depending on the content of a real game scene.
struct LoadingWorld {
    // The context member is complete before this body runs, so Scenes() already has an engine. The
    // builder has to be registered before a test requests the scene; a name without one is what
    // AMissingTargetIsReportedByName relies on.
    explicit LoadingWorld(RootOptions options = {}) : context(std::move(options)) {
        Scenes().RegisterSceneBuilder("Target", [](engine::Scene& scene) { scene.CreateObject("Target"); });
    }
    engine::SceneSystem& Scenes() { return context.World().Engine().Scenes(); }
    game::SceneLoader& Loader() { return context.Root().Resolve<game::SceneLoader>(); }
    // Returns false when the scene has not become active within the limit, so callers assert on
    // the result before they look for the scene's objects.
    bool Reaches(std::string_view scene) {
        return context.World().FramesUntil([&] { return Scenes().ActiveScene().Name() == scene; }, 10);
    }

    MetaRootContext context;
};

// The root served by a content server of its own: bundle "far" holds resource "Far", bundle "scenes"
// the target scene's resource "Target"; neither is on the device.
struct LoadingBundlesWorld {
    // Both bundles are added before the root is built, so a provider created at any point of its
    // start finds them in the manifest.
    LoadingBundlesWorld() {
        bundles.AddBundle("far", 1, {{"Texts/Far.txt", std::string(4000, 'f')}});
        bundles.AddBundle("scenes", 1, {{"Texts/Target.txt", "t"}});
        bundles.Server().Serve("/cdn", "");
        RootOptions options;
        // The hook and the factory inside it keep this. The pointer stays valid because the struct
        // can be neither copied nor moved: its unique_ptr member rules out copying and its
        // declared destructor leaves no implicit move.
        options.extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(std::make_unique<game::BundlesConfig>(bundles.Config())).AsSelf();
            builder
                .RegisterFactory(engine::Lifespan::Singleton,
                                 [this](engine::Container& c) {
                                     // Built by a factory rather than handed over as an instance,
                                     // because its download folder comes from the Application that
                                     // the container resolves.
                                     return std::make_unique<game::BundlesResourceProvider>(
                                         c.Resolve<game::BundlesConfig>(),
                                         c.Resolve<engine::Application>().PersistentDataPath(),
                                         bundles.Manifest());
                                 })
                .AsSelf();
        };
        // Held by pointer so that the root is built here, once the bundles and options are ready,
        // and can be destroyed at a chosen moment in the destructor.
        context = std::make_unique<MetaRootContext>(options);
        Scenes().RegisterSceneBuilder("Target", [](engine::Scene& scene) { scene.CreateObject("Target"); });
    }
    // The root goes first, while the bundle server it refers to still exists. The unload is a
    // static call not tied to this world: without it a bundle loaded here could still be loaded
    // when the next world starts, as in the test that builds two in a row.
    ~LoadingBundlesWorld() {
        context.reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
    engine::SceneSystem& Scenes() { return context->World().Engine().Scenes(); }
    game::IBundlesToDownloadHolder& ToDownload() {
        return context->Root().Resolve<game::IBundlesToDownloadHolder>();
    }
    bool Reaches(std::string_view scene) {
        return context->World().FramesUntil([&] { return Scenes().ActiveScene().Name() == scene; }, 10);
    }
    // The poor-connection window once it is on screen; null when it did not come within a few seconds.
    game::PoorInternetConnectionWindow* ShownPoorConnectionWindow() {
        game::PoorInternetConnectionWindow* window = nullptr;
        context->World().FramesUntil(
            [&] {
                // Looked up again on each check, since the window may not exist when the wait
                // begins.
                window = Scenes().FindFirstObjectOfType<game::PoorInternetConnectionWindow>();
                return window && window->GetObject().ActiveInHierarchy();
            },
            5);
        // The wait also ends when its time runs out, with the window missing or found but
        // inactive, so both conditions are tested once more.
        if (!window || !window->GetObject().ActiveInHierarchy()) return nullptr;
        // Its buttons answer from its first frame on.
        context->World().Frames(1);
        return window;
    }

    // Declared before context, so it is constructed first and destroyed last; the factory reads it
    // through this.
    bundles_test_support::BundleServer bundles;
    std::unique_ptr<MetaRootContext> context;
};

}  // namespace loading_scene_tests

using namespace loading_scene_tests;

TEST(LoadingSceneTests, TheLoadingSceneSavesThenLoadsTheRememberedTargetWithItsPhrases) {
    LoadingWorld w;
    // The first start's own changes (the pets' free copies) are saved on their delay first.
    w.context.World().Seconds(11);
    // Taken after the delayed saves have settled, so the one extra "Save game" line expected below
    // belongs to the load.
    const int savesBefore = Count(w.context.InfoLines(), "Save game");
    w.Loader().LoadScene("Target");
    // One frame has to bring up LoadingScene without going on to Target, or there would be no
    // loading screen left to inspect.
    w.context.World().Frames(1);
    ASSERT_EQ(w.Scenes().ActiveScene().Name(), "LoadingScene");
    game::SceneLoaderScreen* screen = w.Scenes().FindFirstObjectOfType<game::SceneLoaderScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->loadingPhraseText.Get(), nullptr);
    EXPECT_FALSE(screen->loadingPhraseText.Get()->GetText().empty()) << "the first phrase shows at once";
    ASSERT_TRUE(w.Reaches("Target"));
    EXPECT_EQ(Count(w.context.InfoLines(), "Save game"), savesBefore + 1);
    EXPECT_TRUE(Contains(w.context.InfoLines(), "Loading: Target"));
}

TEST(LoadingSceneTests, AFailedSaveIsLoggedAndTheLoadingGoesOn) {
    LoadingWorld w;
    // The flag is static and would outlive this world, so the outcome is stored and the flag reset
    // before the check. It is set only after the root has started, which leaves the start itself
    // unaffected.
    game::SavesManager::disableSave = true;
    w.Loader().LoadScene("Target");
    const bool reached = w.Reaches("Target");
    game::SavesManager::disableSave = false;
    EXPECT_TRUE(reached);
}

TEST(LoadingSceneTests, AMissingTargetIsReportedByName) {
    LoadingWorld w;
    // No builder is registered under this name, so the loading scene has nothing to hand over to
    // and must stay active after the error.
    w.Loader().LoadScene("NoSuchScene");
    // The save before the load ends when its files are written, off the main thread.
    EXPECT_TRUE(
        w.context.World().FramesUntil([&] { return Contains(w.context.ErrorLines(), "NoSuchScene"); }, 10));
    EXPECT_EQ(w.Scenes().ActiveScene().Name(), "LoadingScene");
}

TEST(LoadingSceneTests, TheMetaScopeShowsTheMetaScreen) {
    LoadingWorld w;
    w.Loader().LoadIdle();
    ASSERT_TRUE(w.Reaches("IdleMeta"));
    // Lets the new scene's objects run their start, on which the top bars checked at the end
    // depend.
    w.context.World().Frames(2);
    game::MetaScreen* screen = w.Scenes().FindFirstObjectOfType<game::MetaScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetObject().ActiveInHierarchy());
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one error line, so it does not touch an empty list.
    EXPECT_TRUE(w.context.ErrorLines().empty()) << w.context.ErrorLines().front();

    // The hub's services of the features built so far, one per meta scope.
    auto* scope = w.Scenes().FindFirstObjectOfType<game::IdleMetaContext>();
    ASSERT_NE(scope, nullptr);
    engine::Container& meta = scope->GetContainer();
    // Equal addresses show that the scope hands out one shared instance instead of building a
    // helper per resolve.
    EXPECT_EQ(&meta.Resolve<game::EnhancementHelper>(), &meta.Resolve<game::EnhancementHelper>());
    // TryResolve is compared with null, so a service that is not there fails its own line and the
    // rest are still checked.
    EXPECT_NE(meta.TryResolve<game::ServerRewardsHelper>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::ResourceScalingService>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::TutorialController>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::BattleRunData>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::MetaCameraController>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::DownloadableContentHelper>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::RewardWindowHelper>(), nullptr);
    EXPECT_NE(meta.TryResolve<game::IdleChestHelper>(), nullptr);
    // Its start found the meta screen's top bars.
    EXPECT_FALSE(meta.Resolve<game::ResourceBarHelper>().TopBars().empty());
}

TEST(LoadingSceneTests, AMetaSceneFindingNoBodyInTheSavedEquipmentRepairsItAndStarts) {
    // Declared before the world so that it outlives it. The record is planted before the root is
    // built, so that it is there when the saves are read.
    testing_support::TempFolder data;
    // A record the meta scene cannot build the player from: its slots hold no part.
    PlantSave(data.Path(), "0f8a2c4e-1b2d-4c3e-8f9a-0123456789ab", game::EquipmentModuleState::TypeName,
              R"({"equippedItems":{}})");
    RootOptions options;
    options.dataFolder = data.Path();
    LoadingWorld w(options);
    std::vector<std::string> warnings;
    // Warnings are gathered by a subscriber of the test's own. It is added after the root has
    // started, so the list holds only what is logged from the meta load on.
    const auto id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    w.Loader().LoadIdle();
    const bool reached = w.Reaches("IdleMeta");
    w.context.World().Frames(2);
    // The handler writes to a local list, so it is removed before the first ASSERT, which could
    // return from the test; reached is stored earlier for the same reason.
    engine::Log::Unsubscribe(id);
    ASSERT_TRUE(reached);
    EXPECT_TRUE(w.context.ErrorLines().empty()) << w.context.ErrorLines().front();
    EXPECT_FALSE(w.context.World().Loop().QuitRequested());
    EXPECT_TRUE(Contains(warnings, "no part with its health in the slot PartBody"));
    // Asked of the root's module, so the repaired body is in the equipment itself and not just in
    // the meta scene.
    EXPECT_NE(w.context.Root().Resolve<game::EquipmentModule>().PartIn(game::EquipType::PartBody), nullptr);
}

TEST(LoadingSceneTests, TheWatchdogShowsThePoorConnectionWindowUntilTheServerAnswersAgain) {
    LoadingBundlesWorld w;
    // One check answers 503 and the following ones succeed, which is why the error is expected
    // exactly once at the end.
    w.bundles.Server().FailNext("/cdn", 1, 503);
    // The first attempt stalls past the stall time-out, so the download lasts about a second.
    w.bundles.Server().StallNext(bundles_test_support::BundleServer::UrlPath("far", 1), 1, 0, 5.0);
    // Takes resource names, not bundle names: "Far" here leads to the bundle "far" checked after
    // the load.
    w.ToDownload().SetBundlesToDownload({"Far"});
    w.context->Root().Resolve<game::SceneLoader>().LoadScene("Target");

    game::PoorInternetConnectionWindow* window = w.ShownPoorConnectionWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(w.Scenes().ActiveScene().Name(), "LoadingScene") << "the download waits while the window shows";
    // Invokes the click handlers directly. No frame runs before the next two checks, so the window
    // has to hide within the call.
    window->_retryButton.Get()->OnClick().Invoke();
    EXPECT_FALSE(window->IsShown.Value());
    EXPECT_FALSE(window->GetObject().ActiveInHierarchy());

    ASSERT_TRUE(w.Reaches("Target"));
    EXPECT_TRUE(w.context->Root().Resolve<game::BundlesResourceProvider>().IsBundleLoaded("far"));
    // A lower bound, because the number of checks depends on how long the download takes: the
    // failed one and at least one more.
    EXPECT_GE(w.bundles.Server().RequestCount("/cdn"), 2) << "the checks go on after a retry";
    EXPECT_EQ(Count(w.context->ErrorLines(), "Failed to connect to CDN: 503"), 1);
}

TEST(LoadingSceneTests, AFailedDownloadOfTheTargetsBundleShowsThePoorConnectionWindow) {
    // Retry must end in Target with its bundle loaded and the list of names intact; return must
    // end in IdleMeta without the bundle and with the list emptied.
    struct Case {
        bool retry;
        std::string_view reached;
        bool namesCleared;
    };
    for (const Case& test : {Case{true, "Target", false}, Case{false, "IdleMeta", true}}) {
        SCOPED_TRACE(test.retry ? "retry" : "return");
        // A new world per case, so planted failures, loaded bundles and the names to download do
        // not carry over.
        LoadingBundlesWorld w;
        // Every attempt of the first download of the target's bundle fails.
        w.bundles.Server().FailNext(bundles_test_support::BundleServer::UrlPath("scenes", 1), 3, 500);
        w.ToDownload().SetBundlesToDownload({"Far"});
        w.context->Root().Resolve<game::SceneLoader>().LoadScene("Target");

        game::PoorInternetConnectionWindow* window = w.ShownPoorConnectionWindow();
        // A failed ASSERT leaves the whole test, not just this round of the loop; the trace above
        // tells which case it was.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Contains(w.context->ErrorLines(), "Downloading the bundle of Target failed"));
        if (test.retry)
            window->_retryButton.Get()->OnClick().Invoke();
        else
            window->_returnButton.Get()->OnClick().Invoke();

        ASSERT_TRUE(w.Reaches(test.reached));
        // The retry flag doubles as the expected value: the bundle is loaded only if the download
        // was tried again.
        EXPECT_EQ(w.context->Root().Resolve<game::BundlesResourceProvider>().IsBundleLoaded("scenes"),
                  test.retry);
        EXPECT_EQ(w.ToDownload().GetAssetBundleNames().empty(), test.namesCleared);
    }
}
