/*
 * Runs the content manager against a loopback bundle server and checks what it counts as missing,
 * what it downloads and which analytics events it sends. Name providers say which resources are
 * wanted, the resource provider maps those names to bundles, and the manager adds up or downloads
 * the bundles that are not yet on the device. The fixture shares one resource provider and one
 * analytics fake within a test, so earlier downloads affect later steps. Separate cases cover the
 * bundle list task and the choice of assets for a scene's tier.
 */
#include "game/Services/Bundles/DownloadableContentManager.h"

#include <gtest/gtest.h>

#include "engine/di/ContainerBuilder.h"
#include "game/Services/Bundles/AssetBundlesToLoadProviders/AssetBundlesByLoadingSceneProvider.h"
#include "game/Services/Bundles/AssetBundlesToLoadProviders/AssetBundlesByMaxPassedTierProvider.h"
#include "game/Services/Bundles/LoadBundlesListTask.h"
#include "game/Services/Bundles/ScenesPerTierConfig.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Services/Bundles/Support/BundleWorld.h"

using bundles_test_support::BundleWorld;

namespace dlc_manager_tests {

struct RecordedProgress final : game::IProgressWithDownloadSize {
    void Report(float value) override { values.push_back(value); }
    void ReportSize(const std::string& sizeText) override { texts.push_back(sizeText); }
    std::vector<float> values;
    std::vector<std::string> texts;
};

// Only the main mode follows the settable tier; other modes report 0, so a provider that asked for
// the wrong mode would see no progress.
struct FixedTier final : game::ICurrentTierSource {
    int GetCurrentTier(game::LevelMode mode) override { return mode == game::LevelMode::Main ? tier : 0; }
    int tier = 1;
};

struct NamesHolder final : game::IAssetBundleNamesHolder {
    explicit NamesHolder(std::vector<std::string> held) : names(std::move(held)) {}
    std::vector<std::string> AssetBundleNames() const override { return names; }
    std::vector<std::string> names;
};

}  // namespace dlc_manager_tests

using namespace dlc_manager_tests;

class DownloadableContentManagerTests : public ::testing::Test {
protected:
    // Two resources live in "env" and one in "hub", so that two names can lead to the same bundle.
    // Both bundles must be added before the resource provider is built, because Manifest() returns
    // a copy of what has been added so far.
    DownloadableContentManagerTests() {
        bundles.AddBundle("env", 3, {{"Texts/EnvA.txt", std::string(3000, 'a')}, {"Texts/EnvB.txt", "b"}});
        bundles.AddBundle("hub", 1, {{"Texts/Hub.txt", std::string(2000, 'h')}});
        provider = std::make_unique<game::BundlesResourceProvider>(bundles.Config(), bundles.DataFolder(),
                                                                   bundles.Manifest());
        engine::ContainerBuilder builder;
        builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
        analyticsScope = builder.Build();
        lazyAnalytics = std::make_unique<game::LazyAnalytics>(*analyticsScope);
        // The scene names come before the tier names, and the lists the tests expect follow that
        // order.
        manager = std::make_unique<game::DownloadableContentManager>(
            *provider, bundles.Config(), *lazyAnalytics,
            std::vector<game::IAssetBundleNamesToLoadProvider*>{&sceneNames, &tierNames});
    }
    // The bundle must be in the manifest, since the looked-up info is dereferenced without a
    // check.
    std::int64_t Size(const std::string& bundle) {
        return provider->GetBundleInfoByBundleName(bundle)->BundleInfo.Size;
    }
    // Flattens each event into its name followed by " key=value" pairs, for example
    // "bundle_download bundle=EnvA status=started", so that a whole sequence can be compared at
    // once.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics.Events) {
            std::string line = event.name;
            for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
            lines.push_back(line);
        }
        return lines;
    }

    // The order of these members matters. Later ones are built from earlier ones and refer to
    // them, and destruction runs in reverse, so the manager goes first, while the providers, the
    // analytics and the configuration it was given still exist.
    BundleWorld bundles;
    std::unique_ptr<game::BundlesResourceProvider> provider;
    meta_test_support::FakeAnalyticsProvider analytics;
    std::unique_ptr<engine::Container> analyticsScope;
    std::unique_ptr<game::LazyAnalytics> lazyAnalytics;
    game::AssetBundlesByLoadingSceneProvider sceneNames;
    FixedTier tier;
    // EnvB is a resource of "env", while "Unknown" is in no bundle and shows how unresolvable
    // names are treated.
    NamesHolder environments{{"EnvB", "Unknown"}};
    NamesHolder models{{"Hub"}};
    game::AssetBundlesByMaxPassedTierProvider tierNames{tier, {&environments, &models}};
    std::unique_ptr<game::DownloadableContentManager> manager;
};

TEST_F(DownloadableContentManagerTests, MissingBundlesAreCountedOnceWhateverNamesTheirResources) {
    EXPECT_FALSE(manager->NeedToDownloadContent());
    // EnvA and EnvB both resolve to "env", so its size counts once and the list keeps the first
    // name that led to it. "Unknown" resolves to nothing and is skipped without an error.
    sceneNames.SetBundlesToDownload({"EnvA", "EnvB", "Unknown"});
    std::int64_t bytes = 0;
    const std::vector<std::string>* list = nullptr;
    ASSERT_TRUE(manager->NeedToDownloadContent(bytes, list));
    EXPECT_EQ(bytes, Size("env"));
    EXPECT_EQ(*list, std::vector<std::string>{"EnvA"});

    tier.tier = 2;  // now the tier provider names EnvB (of env again) and Hub
    ASSERT_TRUE(manager->NeedToDownloadContent(bytes, list));
    // "env" is already covered by EnvA from the scene provider, so the tier's EnvB adds nothing
    // and only Hub joins the list.
    EXPECT_EQ(bytes, Size("env") + Size("hub"));
    EXPECT_EQ(*list, (std::vector<std::string>{"EnvA", "Hub"}));

    bundles.Cache("env");
    bundles.Cache("hub");
    // A new resource provider is built after the files are in the cache, so the answer comes from
    // the data folder and not from what the first provider has already looked up.
    game::BundlesResourceProvider cached(bundles.Config(), bundles.DataFolder(), bundles.Manifest());
    game::DownloadableContentManager after(cached, bundles.Config(), *lazyAnalytics,
                                           {&sceneNames, &tierNames});
    EXPECT_FALSE(after.NeedToDownloadContent()) << "bundles on the device are no longer counted";
}

TEST_F(DownloadableContentManagerTests, TheTierProviderNamesItsContentFromTierTwoOn) {
    EXPECT_TRUE(tierNames.GetAssetBundleNames().empty());
    tier.tier = 2;
    // The names come in the order of the holders, and "Unknown" is still among them: this provider
    // does not filter, the manager does.
    EXPECT_EQ(tierNames.GetAssetBundleNames(), (std::vector<std::string>{"EnvB", "Unknown", "Hub"}));
}

TEST_F(DownloadableContentManagerTests, ADownloadReportsProgressAndTheStartAndEndOfEachBundle) {
    sceneNames.SetBundlesToDownload({"EnvA", "Hub"});
    RecordedProgress progress;
    auto download = manager->Download(&progress, {});
    ASSERT_TRUE(bundles.Finish(download));
    // GetResult throws the failure of a task that failed, so this line also checks that the
    // download succeeded.
    download.GetResult();

    EXPECT_TRUE(provider->IsBundleLoaded("env"));
    EXPECT_TRUE(provider->IsBundleLoaded("hub"));
    EXPECT_FALSE(manager->NeedToDownloadContent());
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 1.0f);
    // Each change of status is sent twice, first as BundleDownloadStatus for Tenjin and then as
    // bundle_download for Firebase. EnvA completes before Hub starts, so the bundles are
    // downloaded one after the other. Events carry the requested resource name, not the bundle
    // name "env".
    EXPECT_EQ(
        EventLines(),
        (std::vector<std::string>{
            "BundleDownloadStatus Bundle=EnvA Status=Started", "bundle_download bundle=EnvA status=started",
            "BundleDownloadStatus Bundle=EnvA Status=Completed",
            "bundle_download bundle=EnvA status=completed", "BundleDownloadStatus Bundle=Hub Status=Started",
            "bundle_download bundle=Hub status=started", "BundleDownloadStatus Bundle=Hub Status=Completed",
            "bundle_download bundle=Hub status=completed"}));
    EXPECT_EQ(analytics.Events[0].networks, game::AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(analytics.Events[1].networks, game::AnalyticsNetworkType::Firebase);
}

TEST_F(DownloadableContentManagerTests, AFailedBundleDownloadEndsTheDownloadWithTheFailure) {
    // Ten failing answers outnumber the three download attempts of the configuration, so retries
    // cannot rescue the download.
    bundles.Server().FailNext(BundleWorld::UrlPath("env", 3), 10, 500);
    auto loaded = manager->DownloadBundleAsync("EnvA", nullptr, {}, {});
    ASSERT_TRUE(bundles.Finish(loaded));
    EXPECT_THROW(loaded.GetResult(), engine::IOException);
    // One started status makes two events, one for each network. Retries add none.
    EXPECT_EQ(EventLines().size(), 2u) << "started, and no completion";
    auto unknown = manager->DownloadBundleAsync("Unknown", nullptr, {}, {});
    // A name without a bundle completes at once with 0 bytes, with no frame run and no exception.
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.GetResult(), 0);
}

TEST_F(DownloadableContentManagerTests, ABundleDownloadCountsItsSizeAndOneOnTheDeviceNothing) {
    auto downloaded = manager->DownloadBundleAsync("Hub", nullptr, {}, {});
    ASSERT_TRUE(bundles.Finish(downloaded));
    EXPECT_EQ(downloaded.GetResult(), Size("hub"));
    auto again = manager->DownloadBundleAsync("Hub", nullptr, {}, {});
    ASSERT_TRUE(bundles.Finish(again));
    // The result is the number of bytes downloaded by this call, not the size of the bundle, so a
    // bundle already on the device gives 0.
    EXPECT_EQ(again.GetResult(), 0);
    // Started and completed, each sent to two networks, make four events for the first call and
    // none for the second.
    EXPECT_EQ(EventLines().size(), 4u) << "only the download is reported";
}

TEST_F(DownloadableContentManagerTests, TheConnectionCheckAsksTheContentServer) {
    // The check requests the base address of the content server itself, which the test
    // configuration ends with "/cdn". An empty body is enough for success.
    bundles.Server().Serve("/cdn", "");
    auto reachable = manager->HasConnection(5, {});
    ASSERT_TRUE(bundles.Finish(reachable));
    EXPECT_TRUE(reachable.GetResult());

    bundles.Server().FailNext("/cdn", 1, 503);
    auto failing = manager->HasConnection(5, {});
    ASSERT_TRUE(bundles.Finish(failing));
    EXPECT_FALSE(failing.GetResult());
    EXPECT_EQ(bundles.Count(engine::LogType::Error, "Failed to connect to CDN: 503 - "), 1);

    // The stalled answer keeps the check pending, and the two frames below let it get under way,
    // so that the cancel meets a running check and not a finished one.
    bundles.Server().StallNext("/cdn", 1, 0, 5.0);
    engine::CancellationTokenSource cancel;
    auto cancelled = manager->HasConnection(5, cancel.Token());
    bundles.World().Frames(2);
    cancel.Cancel();
    ASSERT_TRUE(bundles.Finish(cancelled));
    EXPECT_TRUE(cancelled.GetResult()) << "a cancelled check counts as connected";
    // The one line counted here is the 503 logged above.
    EXPECT_EQ(bundles.Count(engine::LogType::Error, "Failed to connect to CDN"), 1) << "and logs nothing";
}

TEST_F(DownloadableContentManagerTests, AListTaskCountsBytesOfFinishedBundles) {
    // An empty list has nothing to wait for and reports full progress instead of dividing zero by
    // zero.
    game::LoadBundlesListTask empty(*provider, {});
    EXPECT_EQ(empty.GetNormalizedProgress(), 1.0f);
    EXPECT_EQ(empty.GetStatusMessage(), "0kB/0kB");

    game::LoadBundlesListTask list(
        *provider, {provider->GetBundleInfoByBundleName("env"), provider->GetBundleInfoByBundleName("hub")});
    auto loading = list.Load({});
    ASSERT_TRUE(bundles.Finish(loading));
    loading.GetResult();
    EXPECT_EQ(list.GetLoadedBytes(), Size("env") + Size("hub"));
    EXPECT_EQ(list.GetNormalizedProgress(), 1.0f);
    EXPECT_TRUE(provider->IsBundleDownloaded("hub"));
}

// The scene's group is found first, and the result is that group's scenes followed by its extra
// assets. Chapter_4 therefore brings Chapter_3 and Env_Tier2 along, a scene in no group gives an
// empty list, and the flag set to true cuts the result down to the scene itself.
TEST(ScenesPerTierConfigTests, AChapterSceneBringsItsTierGroupAndAChallengeOnlyItself) {
    game::ScenesPerTierConfig config;
    game::ScenesInTier first;
    first.Scenes = {game::SceneReference("Chapter_1"), game::SceneReference("Chapter_2")};
    game::ScenesInTier second;
    second.Scenes = {game::SceneReference("Chapter_3"), game::SceneReference("Chapter_4")};
    second.AssetsToLoadWithTier = {game::ObjectReference("Env_Tier2")};
    config._scenesInTiers = {first, second};

    EXPECT_EQ(config.GetAssetsToDownload("Chapter_4", false),
              (std::vector<std::string>{"Chapter_3", "Chapter_4", "Env_Tier2"}));
    EXPECT_EQ(config.GetAssetsToDownload("Chapter_1", false),
              (std::vector<std::string>{"Chapter_1", "Chapter_2"}));
    EXPECT_TRUE(config.GetAssetsToDownload("Chapter_9", false).empty());
    EXPECT_EQ(config.GetAssetsToDownload("Chapter_3", true), std::vector<std::string>{"Chapter_3"});
}
