/*
 * Tests how a manifest of a given version is obtained: read from the cache folder if a good copy
 * is there, otherwise downloaded, parsed and saved as the folder's only file. Tests place files in
 * the folder or texts on the local server, load a version, and compare the result with the files
 * left and the requests made.
 */
#include "game/Services/Bundles/Configuration/AssetBundleManifestCache.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "tests/game/Services/Bundles/Support/BundleWorld.h"

using bundles_test_support::BundleWorld;

class AssetBundleManifestCacheTests : public ::testing::Test {
protected:
    void ServeManifest(std::int32_t version, std::string text) {
        bundles.Server().Serve(
            "/cdn/Manifests/" + game::AssetBundleManifestCache::GetFileNameFromVersion(version),
            std::move(text));
    }
    // Gives no value when nothing could be downloaded; a manifest that cannot be parsed comes out
    // as an exception from GetResult.
    std::optional<game::BundlesManifest> Load(game::AssetBundleManifestCache& cache, std::int32_t version) {
        auto task = cache.Load(version, 5);
        EXPECT_TRUE(bundles.Finish(task));
        return task.GetResult();
    }
    // Has to match the manifest folder in the world's configuration, since tests write here what
    // the cache is meant to find.
    std::filesystem::path Folder() { return bundles.World().DataFolder() / "GameData" / "Manifests"; }

    BundleWorld bundles;
};

TEST_F(AssetBundleManifestCacheTests, NamesAndAddressesFollowTheVersion) {
    game::AssetBundleManifestCache cache(bundles.Config(), bundles.DataFolder());
    EXPECT_EQ(game::AssetBundleManifestCache::GetFileNameFromVersion(7), "BundlesManifest.7.json");
    EXPECT_EQ(cache.GetBundleManifestNetworkLoadPath(7),
              bundles.Server().BaseUrl() + "/cdn/Manifests/BundlesManifest.7.json");
    EXPECT_EQ(cache.GetLocalManifestPath(7), Folder() / "BundlesManifest.7.json");
}

TEST_F(AssetBundleManifestCacheTests, ADownloadedVersionIsCachedAloneAndReadFromTheCacheAfterwards) {
    bundles.AddBundle("env", 3, {{"Texts/A.txt", "a"}});
    ServeManifest(8, bundles.Manifest().ToJson());
    engine::Directory::CreateDirectory(Folder());
    engine::File::WriteAllText(Folder() / "BundlesManifest.7.json", "{}");
    // Not a manifest at all, yet it goes too: saving version 8 clears every other file from the
    // folder.
    engine::File::WriteAllText(Folder() / "notes.txt", "x");
    game::AssetBundleManifestCache cache(bundles.Config(), bundles.DataFolder());

    const auto manifest = Load(cache, 8);
    ASSERT_TRUE(manifest);
    EXPECT_NE(manifest->Find("env"), nullptr);
    const auto files = engine::Directory::GetFiles(Folder());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "BundlesManifest.8.json");
    EXPECT_EQ(bundles.Count(engine::LogType::Log, "Bundle Manifest of version 8 saved to cache"), 1);

    // With the file gone from the server, a second download would fail, so a result can only come
    // from the cache.
    bundles.Server().Remove("/cdn/Manifests/BundlesManifest.8.json");
    const auto again = Load(cache, 8);
    ASSERT_TRUE(again) << "read from the cache, not the server";
    EXPECT_EQ(bundles.Server().RequestCount("/cdn/Manifests/BundlesManifest.8.json"), 1);
}

TEST_F(AssetBundleManifestCacheTests, AFailedOrEmptyAnswerGivesNoneAndWritesNothing) {
    ServeManifest(2, "");
    game::AssetBundleManifestCache cache(bundles.Config(), bundles.DataFolder());
    EXPECT_FALSE(Load(cache, 2));
    EXPECT_FALSE(Load(cache, 3)) << "not on the server";
    // Two loads fail but one error is logged, so the two cases are not reported alike.
    EXPECT_EQ(bundles.Count(engine::LogType::Error, "Failed to download from url: "), 1);
    // The folder itself may have been created; what matters is that no file is in it.
    EXPECT_FALSE(engine::Directory::Exists(Folder()) && !engine::Directory::GetFiles(Folder()).empty());
}

TEST_F(AssetBundleManifestCacheTests, ABadDownloadedManifestFailsAndTheLastGoodOneStays) {
    engine::Directory::CreateDirectory(Folder());
    engine::File::WriteAllText(Folder() / "BundlesManifest.4.json", bundles.Manifest().ToJson());
    // The text breaks off after the colon, so the download succeeds and the parsing fails.
    ServeManifest(5, "{\"BundlesInfoDictionary\": ");
    game::AssetBundleManifestCache cache(bundles.Config(), bundles.DataFolder());

    auto task = cache.Load(5, 5);
    ASSERT_TRUE(bundles.Finish(task));
    EXPECT_THROW(task.GetResult(), engine::FormatException);
    // Older versions may be deleted only after the new text has parsed; otherwise a bad answer
    // would leave no usable manifest.
    EXPECT_TRUE(engine::File::Exists(Folder() / "BundlesManifest.4.json"));
}

TEST_F(AssetBundleManifestCacheTests, ABrokenCachedManifestIsDeletedAndDownloadedAgain) {
    engine::Directory::CreateDirectory(Folder());
    engine::File::WriteAllText(Folder() / "BundlesManifest.6.json", "{broken");
    bundles.AddBundle("hub", 1, {{"Texts/B.txt", "b"}});
    ServeManifest(6, bundles.Manifest().ToJson());
    game::AssetBundleManifestCache cache(bundles.Config(), bundles.DataFolder());

    const auto manifest = Load(cache, 6);
    ASSERT_TRUE(manifest);
    EXPECT_NE(manifest->Find("hub"), nullptr);
    EXPECT_EQ(bundles.Server().RequestCount("/cdn/Manifests/BundlesManifest.6.json"), 1);
    // The cached file now holds the downloaded text, so the next start does not meet the broken
    // one again.
    EXPECT_NE(engine::File::ReadAllText(Folder() / "BundlesManifest.6.json").find("hub"), std::string::npos);
}

TEST_F(AssetBundleManifestCacheTests, AManifestFolderThatWouldLetTheCleanUpEmptyTheDataFolderIsRefused) {
    // "GameData/.." shows why the path must be resolved first: it names a subfolder but ends at
    // the data folder itself, where the clean-up would delete unrelated files.
    for (const char* folder : {"", ".", "./", "..", "../elsewhere", "GameData/.."}) {
        bundles.Config().localGameConfigsCacheDirPath = folder;
        EXPECT_THROW(game::AssetBundleManifestCache(bundles.Config(), bundles.DataFolder()),
                     engine::ArgumentException)
            << folder;
    }
    // A valid folder is restored so that the next refusal can only come from the server address.
    bundles.Config().localGameConfigsCacheDirPath = "GameData/Manifests";
    bundles.Config().cdnUrl = "http://cdn.example.com";
    EXPECT_THROW(game::AssetBundleManifestCache(bundles.Config(), bundles.DataFolder()),
                 engine::ArgumentException);
}
