/*
 * Tests the provider that finds resources by name inside bundles and loads them from the cache or,
 * for asynchronous loads, from the content server. The fixture registers two bundles, env, which
 * is downloaded on start, and hub, which is not. Each test prepares the cache and server and then
 * creates the provider, whose construction reads the manifest and tidies the cache. Later checks
 * follow a bundle through its states: known, downloaded, loaded and unloaded. The last test puts
 * the provider in front of a second one to check the fallback.
 */
#include "game/Services/Bundles/BundlesResourceProvider.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"
#include "tests/game/Services/Bundles/Support/BundleWorld.h"

using bundles_test_support::BundleWorld;

class BundlesResourceProviderTests : public ::testing::Test {
protected:
    BundlesResourceProviderTests() {
        bundles.AddBundle(
            "env", 3,
            {{"Templates/Env_Tier2.json", R"({"name": "Env_Tier2", "children": [{"name": "Props"}]})"},
             {"Texts/Folder/Greeting.txt", "hello from env"}},
            true);
        bundles.AddBundle("hub", 1, {{"Texts/HubNotes.txt", "hub notes"}});
    }
    // Takes the manifest and cached files as they are at this moment, so a test must add bundles
    // and write the files that start-up should see before calling it.
    std::unique_ptr<game::BundlesResourceProvider> Make() {
        return std::make_unique<game::BundlesResourceProvider>(bundles.Config(), bundles.DataFolder(),
                                                               bundles.Manifest());
    }
    // Rethrows the task's failure through GetResult. Tests that expect a failure finish the task
    // themselves and wrap GetResult in their own check.
    template <class T>
    T Run(engine::Task<T>& task) {
        EXPECT_TRUE(bundles.Finish(task));
        return task.GetResult();
    }

    BundleWorld bundles;
};

TEST_F(BundlesResourceProviderTests, ResourcesAreKnownByTheirBareFileNames) {
    auto provider = Make();
    EXPECT_TRUE(provider->Exist("Greeting"));
    // "Texts/Folder/Greeting.txt" is registered as "Greeting": folders and extension are dropped,
    // so the full path finds nothing.
    EXPECT_FALSE(provider->Exist("Texts/Folder/Greeting.txt"));
    EXPECT_EQ(provider->GetBundleNameByResName("Env_Tier2"), "env");
    EXPECT_EQ(provider->GetBundleNameByResName("Nothing"), "");
    EXPECT_EQ(provider->GetBundleInfoForResource("Nothing"), nullptr);
    EXPECT_EQ(provider->GetBundleInfoByBundleName("hub")->BundleInfo.Version, 1);
    EXPECT_EQ(provider->GetBundlePathByResName("HubNotes"), bundles.CachePath("hub", 1));
    // The bundle name and info lookups answer an unknown resource with an empty or null result,
    // but the path lookup throws.
    EXPECT_THROW(provider->GetBundlePathByResName("Nothing"), engine::KeyNotFoundException);
    EXPECT_EQ(provider->GetBundleResources("env").size(), 2u);
    EXPECT_EQ(provider->BundlesInConfig().size(), 2u);
    const auto onStart = provider->GetBundlesToDownloadOnStart();
    ASSERT_EQ(onStart.size(), 1u);
    EXPECT_EQ(onStart[0]->BundleAssetName, "env");
}

TEST_F(BundlesResourceProviderTests, ABundleNotOnTheDeviceIsKnownButNotLoadableAtOnce) {
    auto provider = Make();
    EXPECT_TRUE(provider->Exist("HubNotes"));
    EXPECT_FALSE(provider->CanLoadSynchronously("HubNotes"));
    EXPECT_FALSE(provider->IsBundleDownloaded("hub"));
    // A synchronous load never waits for a download; it gives null although the resource is known.
    EXPECT_EQ(provider->Load<engine::TextAsset>("HubNotes"), nullptr);
}

TEST_F(BundlesResourceProviderTests, ACachedBundleLoadsSynchronouslyAndIsKeptUntilUnload) {
    // The file must be cached before the provider is made, so that start-up finds it and counts
    // the bundle as downloaded.
    bundles.Cache("env");
    auto provider = Make();
    ASSERT_TRUE(provider->CanLoadSynchronously("Greeting"));
    auto text = provider->Load<engine::TextAsset>("Greeting");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello from env");
    EXPECT_TRUE(provider->IsBundleLoaded("env")) << "a synchronous open is recorded";

    auto root = provider->Load<engine::SceneObject>("Env_Tier2");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Env_Tier2");
    // Two assets were loaded from env, yet one bundle is open, so the second load reused the first
    // one's.
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u) << "never opened twice";

    // Closes the bundle but leaves its cached file and the assets already loaded from it.
    provider->Unload(false);
    EXPECT_FALSE(provider->IsBundleLoaded("env"));
    EXPECT_TRUE(provider->IsBundleDownloaded("env"));
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(text->text, "hello from env") << "what was loaded stays usable";

    auto loading = provider->LoadAsync<engine::TextAsset>("Greeting", {});
    EXPECT_EQ(Run(loading)->text, "hello from env");
    // No request at all: after an unload the bundle is opened again from its cached file.
    EXPECT_EQ(bundles.Server().RequestCount(BundleWorld::UrlPath("env", 3)), 0) << "loaded from the cache";
}

TEST_F(BundlesResourceProviderTests, AnAsynchronousLoadDownloadsTheBundleOnceForEveryLoadWaitingOnIt) {
    auto provider = Make();
    // All three are started before any of them is run to its end, so the later ones meet a
    // download already under way and must join it.
    auto first = provider->LoadAsync<engine::TextAsset>("Greeting", {});
    auto second = provider->LoadAsync<engine::SceneObject>("Env_Tier2", {});
    auto preload = provider->Preload("Greeting", {});
    EXPECT_EQ(Run(first)->text, "hello from env");
    auto root = Run(second);
    ASSERT_TRUE(root);
    // The one child is "Props" from the template, so the object's hierarchy came through as well.
    EXPECT_EQ(root->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(bundles.Finish(preload));
    EXPECT_EQ(bundles.Server().RequestCount(BundleWorld::UrlPath("env", 3)), 1);
    EXPECT_TRUE(provider->IsBundleDownloaded("env"));
    EXPECT_TRUE(provider->CanLoadSynchronously("Greeting"));
    const auto info = provider->GetBundleInfoByBundleName("env");
    ASSERT_TRUE(info->LoadingResourceInfo);
    EXPECT_EQ(info->LoadingResourceInfo->Progress, 1.0f);
    EXPECT_FALSE(info->LoadingResourceInfo->InLoading);
}

TEST_F(BundlesResourceProviderTests, LoadsWaitingForADownloadThatFailsEndWithTheFailure) {
    // Ten failures outlast the three attempts, so the shared download cannot succeed.
    bundles.Server().FailNext(BundleWorld::UrlPath("hub", 1), 10, 500);
    auto provider = Make();
    auto first = provider->LoadAsync<engine::TextAsset>("HubNotes", {});
    auto second = provider->LoadAsync<engine::TextAsset>("HubNotes", {});
    ASSERT_TRUE(bundles.Finish(first));
    ASSERT_TRUE(bundles.Finish(second));
    EXPECT_THROW(first.GetResult(), engine::IOException);
    EXPECT_THROW(second.GetResult(), engine::IOException);
    // Two separate downloads would have made six requests. Three show that both loads waited on
    // one, and each still receives its failure.
    EXPECT_EQ(bundles.Server().RequestCount(BundleWorld::UrlPath("hub", 1)), 3)
        << "one download with its attempts";
    EXPECT_FALSE(provider->IsBundleDownloaded("hub"));
}

TEST_F(BundlesResourceProviderTests, AListDownloadLeavesBundlesDownloadedButNotLoaded) {
    auto provider = Make();
    auto download = provider->DownloadBundlesOnStart();
    ASSERT_TRUE(bundles.Finish(download));
    download.GetResult();
    EXPECT_TRUE(provider->IsBundleDownloaded("env"));
    EXPECT_FALSE(provider->IsBundleLoaded("env"));
    // The hub bundle is not marked for start-up, so the list download leaves it alone.
    EXPECT_FALSE(provider->IsBundleDownloaded("hub"));

    auto bundle = provider->GetOrLoadBundle("env", {});
    EXPECT_TRUE(Run(bundle)->IsLoaded());
    // The last bundle loaded is still reported here after its load has finished.
    EXPECT_EQ(provider->CurrentLoadingBundle()->BundleAssetName, "env");
    auto unknown = provider->GetOrLoadBundle("nothing", {});
    // An unknown bundle needs no frames: the task comes back complete and holds the error until
    // its result is read.
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_THROW(unknown.GetResult(), engine::Exception);
}

TEST_F(BundlesResourceProviderTests, UnknownNamesGiveNoneOrTheNotFoundErrors) {
    auto provider = Make();
    auto none = provider->LoadAsync<engine::TextAsset>("Nothing", {});
    // The typed load treats an unknown name as "no resource" and gives null, while the untyped one
    // below fails with an error.
    EXPECT_EQ(Run(none), nullptr);
    auto failed = provider->LoadResourceAsync("Nothing", nullptr, {});
    ASSERT_TRUE(failed.IsCompleted());
    try {
        failed.GetResult();
        // Reached only if no exception came, since the catch block alone would let a silent
        // success pass.
        ADD_FAILURE() << "an unknown resource loaded";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Res Nothing not found");
    }
}

TEST_F(BundlesResourceProviderTests, StartUpDropsBrokenAndUnlistedCachedFiles) {
    bundles.Cache("env");
    // The name and version are the listed ones but the content is not the bundle, so a check of
    // names alone would keep it.
    bundles.WriteCached("hub_1", "short");
    bundles.WriteCached("env_2", "old");
    bundles.WriteCached("gone_7", "unlisted");
    auto provider = Make();
    EXPECT_EQ(bundles.CachedFileNames(), std::vector<std::string>{"env_3"});
    EXPECT_TRUE(provider->IsBundleDownloaded("env"));
    EXPECT_FALSE(provider->IsBundleDownloaded("hub"));
}

TEST_F(BundlesResourceProviderTests, TwoAssetsOfOneResourceNameAreRefused) {
    // This reduces to "Greeting", the name env already uses. Lookups go by the bare name, so
    // neither a different bundle nor a different extension makes it distinct, and creating the
    // provider fails.
    bundles.AddBundle("extra", 1, {{"Other/Greeting.json", "{}"}});
    EXPECT_THROW(Make(), engine::FormatException);
}

TEST_F(BundlesResourceProviderTests, TheCompositeTakesBundledResourcesFirstAndFallsBackToShippedOnes) {
    // The shipped content has its own "Greeting".
    struct ShippedSource final : engine::IAssetSource {
        std::optional<std::string> ReadText(std::string_view path) override {
            // The resource is asked for as "Greeting"; the registry adds the extension before it
            // reaches this source.
            if (path == "Greeting.txt") return std::string("shipped greeting");
            return std::nullopt;
        }
        std::vector<std::string> List(std::string_view) override { return {}; }
    };
    engine::AssetRegistry::Current().AddSource(std::make_unique<ShippedSource>());
    class Shipped final : public game::IResourceProvider {
    public:
        bool Exist(std::string_view name) override { return name == "Greeting"; }
        bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
        engine::Task<void> Preload(std::string, engine::CancellationToken) override {
            return engine::CompletedTask();
        }
        game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor*) override {
            return game::AssetHandle::Of(engine::AssetRegistry::Current().TryLoadText(name), nullptr);
        }
        engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor* type,
                                                       engine::CancellationToken) override {
            co_return LoadAsset(name, type);
        }
    } shipped;
    auto provider = Make();
    // The order sets the priority, bundles first. The composite is given raw pointers, so both
    // providers are declared before it and outlive it.
    game::CompositeResourceProvider composite({provider.get(), &shipped});

    EXPECT_EQ(composite.Load<engine::TextAsset>("Greeting")->text, "shipped greeting")
        << "env is not downloaded";
    auto loading = composite.LoadAsync<engine::TextAsset>("Greeting", {});
    EXPECT_EQ(Run(loading)->text, "hello from env") << "an asynchronous load goes to the bundles";
    // The same synchronous call that gave the shipped text now gives the bundled one, because the
    // asynchronous load has put env on the device.
    EXPECT_EQ(composite.Load<engine::TextAsset>("Greeting")->text, "hello from env");
    try {
        // Only the bundles know this name and hub is not downloaded, so there is nothing to fall
        // back to and the load throws.
        composite.Load<engine::TextAsset>("HubNotes");
        ADD_FAILURE() << "loaded a resource of a bundle that is not downloaded";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Resource with name HubNotes exist in resource system, but can not load synchronously!");
    }
}
