/*
 * Exercises the bundle loader against a local content server and a real cache folder, both
 * supplied by the bundle world. A typical test registers a bundle, makes the server or the cached
 * file misbehave, runs the loader's task to its end, and then checks the file on disk, the number
 * of requests and the logged errors. The bundle's shared info object carries the download progress
 * and the opened bundle from the loader back to the test.
 */
#include "game/Services/Bundles/AssetsBundlesLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "tests/game/Services/Bundles/Support/BundleWorld.h"

using bundles_test_support::BundleWorld;

namespace {

// Letters advance by 31 % 26 = 5 places, giving "afkpu...", rather than one repeated letter. Bytes
// that are lost or written at a wrong offset therefore normally change the text.
std::string Payload(std::size_t size) {
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 31) % 26);
    return text;
}

}  // namespace

class AssetsBundlesLoaderTests : public ::testing::Test {
protected:
    std::shared_ptr<game::BundleAssetInfo> Env() {
        const game::BundleInfo info = bundles.AddBundle("env", 3, {{"Texts/Big.txt", Payload(200'000)}});
        return std::make_shared<game::BundleAssetInfo>("env", info);
    }
    // Runs the task to its end and gives its failure's text ("" for none).
    template <class T>
    std::string Run(engine::Task<T>& task) {
        // The task has to be complete before its result is read, because GetResult is also what
        // rethrows its failure.
        EXPECT_TRUE(bundles.Finish(task));
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    BundleWorld bundles;
    // Declared after the bundle world because it is built from that world's configuration and data
    // folder.
    game::AssetsBundlesLoader loader{bundles.Config(), bundles.DataFolder()};
};

TEST_F(AssetsBundlesLoaderTests, CachedFilesAndAddressesAreNamedAfterBundleAndVersion) {
    EXPECT_EQ(loader.CachedBundlesDir(), bundles.World().DataFolder().string() + "/GameData/Ab");
    EXPECT_EQ(loader.GetBundlePath("env", 3), bundles.CachePath("env", 3));
    EXPECT_EQ(loader.GetDownloadUrl("env", 3),
              bundles.Server().BaseUrl() + "/cdn/Bundles/Android/env.3.bundle");
    // A name with a path in it could lead outside the cache folder, so it is refused before a path
    // is made.
    EXPECT_THROW(loader.GetBundlePath("../env", 3), engine::ArgumentException);
}

TEST_F(AssetsBundlesLoaderTests, ValidationWantsTheExactSizeAndDeletesOnlyThatBundlesVersions) {
    game::BundleInfo env{"env", 3, 0, 10, {}, {}};
    // Nine bytes against the ten in the bundle's info: one byte short is enough to make the file
    // invalid.
    bundles.WriteCached("env_3", std::string(9, 'x'));
    bundles.WriteCached("env_2", "old");
    // This name also begins with "env_", so deleting by that prefix alone would take another
    // bundle's file with it.
    bundles.WriteCached("env_big_4", "other bundle");
    EXPECT_FALSE(loader.ValidateAssetBundle("env", env));
    EXPECT_EQ(bundles.CachedFileNames(), std::vector<std::string>{"env_big_4"});

    bundles.WriteCached("env_3", std::string(10, 'x'));
    EXPECT_TRUE(loader.ValidateAssetBundle("env", env));
    // The hub bundle is listed but has no cached file, so only env may be reported as downloaded.
    const game::BundlesManifest manifest({{"env", env}, {"hub", {"hub", 1, 0, 5, {}, {}}}}, {});
    const auto valid = loader.GetDownloadedBundles(manifest);
    ASSERT_EQ(valid.size(), 1u);
    EXPECT_TRUE(valid.contains("env"));
}

TEST_F(AssetsBundlesLoaderTests, TheCleanUpKeepsOnlyCurrentVersionsOfListedBundles) {
    // Two names are current, env_2 is an older version, old_5 belongs to no listed bundle, and the
    // last two carry no version number. All but the first two must go.
    for (const char* name : {"env_3", "hub_1", "env_2", "old_5", "notes.txt", "hub_x"})
        bundles.WriteCached(name, "x");
    const game::BundlesManifest manifest(
        {{"env", {"env", 3, 0, 1, {}, {}}}, {"hub", {"hub", 1, 0, 1, {}, {}}}}, {});
    loader.ClearCacheFromUnused(manifest);
    EXPECT_EQ(bundles.CachedFileNames(), (std::vector<std::string>{"env_3", "hub_1"}));
}

TEST_F(AssetsBundlesLoaderTests, CachedVersionsAreListedAndBadlyNamedFilesFailTheListing) {
    bundles.WriteCached("env_3", "x");
    bundles.WriteCached("env_4", "x");
    const auto cached = loader.GetAllCachedBundles();
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0].first, "env");
    EXPECT_EQ(cached[0].second, (std::vector<std::int32_t>{3, 4}));
    // Listing throws on a name whose version is not a number, whereas the clean-up simply deletes
    // such a file.
    bundles.WriteCached("env_x", "x");
    EXPECT_THROW(loader.GetAllCachedBundles(), engine::FormatException);
}

TEST_F(AssetsBundlesLoaderTests, ADownloadStreamsTheFileAndEndsWithProgressComplete) {
    auto info = Env();
    auto task = loader.DownloadBundleFileIfNotValid(info, {});
    // Checked before the task is run to its end: the progress element has to exist as soon as the
    // call returns, so a caller can show it at once.
    ASSERT_TRUE(info->DownloadingBundleInfo);
    EXPECT_TRUE(info->DownloadingBundleInfo->InLoading);
    EXPECT_EQ(info->DownloadingBundleInfo->BytesToLoad, info->BundleInfo.Size);
    EXPECT_EQ(Run(task), "");
    EXPECT_FALSE(info->DownloadingBundleInfo->InLoading);
    EXPECT_EQ(engine::File::Length(bundles.CachePath("env", 3)), info->BundleInfo.Size);

    // A valid file is not downloaded again; its element reads as finished.
    auto again = loader.DownloadBundleFileIfNotValid(info, {});
    EXPECT_EQ(Run(again), "");
    // Still one request after two calls, so the second was answered from the cached file. Its
    // element then reads progress 1 with -1 loaded bytes, as nothing was transferred.
    EXPECT_EQ(bundles.Server().RequestCount(BundleWorld::UrlPath("env", 3)), 1);
    EXPECT_EQ(info->DownloadingBundleInfo->Progress, 1.0f);
    EXPECT_EQ(info->DownloadingBundleInfo->LoadedBytes, -1);
}

TEST_F(AssetsBundlesLoaderTests, AnInterruptedDownloadResumesWhereItStopped) {
    auto info = Env();
    const std::string path = BundleWorld::UrlPath("env", 3);
    // Only the first answer is cut short, so the second request can deliver the rest.
    bundles.Server().CutShortNext(path, 1, 120'000);
    auto task = loader.DownloadBundleFile(info, {});
    EXPECT_EQ(Run(task), "");

    EXPECT_EQ(engine::File::ReadAllText(bundles.CachePath("env", 3)), bundles.BytesOf("env"));
    const auto ranges = bundles.Server().RangeHeaders(path);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], "");
    EXPECT_TRUE(ranges[1].starts_with("bytes=")) << ranges[1];
    // A range from byte 0 would mean the download started over; the second request has to ask from
    // a later byte.
    EXPECT_NE(ranges[1], "bytes=0-");
    EXPECT_EQ(bundles.Count(engine::LogType::Error, bundles.Server().BaseUrl() + path), 1)
        << "the failed attempt is logged";
}

TEST_F(AssetsBundlesLoaderTests, AServerThatKeepsFailingEndsTheDownloadAfterTheAttemptsWithoutAFile) {
    auto info = Env();
    const std::string path = BundleWorld::UrlPath("env", 3);
    // Ten failures are queued, more than the three attempts, so only the loader's own limit can
    // end the download.
    bundles.Server().FailNext(path, 10, 503);
    auto task = loader.DownloadBundleFile(info, {});
    const std::string error = Run(task);
    EXPECT_NE(error.find("env could not be downloaded in 3 attempts"), std::string::npos) << error;
    EXPECT_EQ(bundles.Server().RequestCount(path), 3);
    EXPECT_FALSE(info->DownloadingBundleInfo->InLoading);
    EXPECT_FALSE(engine::File::Exists(bundles.CachePath("env", 3)));
}

TEST_F(AssetsBundlesLoaderTests, AStalledTransferIsGivenUpAndTriedAgain) {
    auto info = Env();
    const std::string path = BundleWorld::UrlPath("env", 3);
    // Only one answer stalls. The attempt is given up with one logged error, and the next one has
    // to yield the complete file.
    bundles.Server().StallNext(path, 1, 50'000, 5.0);
    auto task = loader.DownloadBundleFile(info, {});
    EXPECT_EQ(Run(task), "");
    EXPECT_EQ(engine::File::ReadAllText(bundles.CachePath("env", 3)), bundles.BytesOf("env"));
    EXPECT_EQ(bundles.Count(engine::LogType::Error, "stalled"), 1);
}

TEST_F(AssetsBundlesLoaderTests, CancellingADownloadDeletesThePartialFileAndEndsQuietly) {
    auto info = Env();
    const std::string path = BundleWorld::UrlPath("env", 3);
    bundles.Server().StallNext(path, 1, 50'000, 5.0);
    engine::CancellationTokenSource cancel;
    auto task = loader.DownloadBundleFile(info, cancel.Token());
    // Cancelling waits until the partial file is on disk; otherwise its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(
        bundles.World().FramesUntil([&] { return engine::File::Exists(bundles.CachePath("env", 3)); }));
    cancel.Cancel();
    // An empty text means that cancelling ends the task without an exception.
    EXPECT_EQ(Run(task), "");
    EXPECT_FALSE(engine::File::Exists(bundles.CachePath("env", 3)));
    EXPECT_FALSE(info->DownloadingBundleInfo->InLoading);
}

TEST_F(AssetsBundlesLoaderTests, AFileFailingItsChecksumIsDownloadedAgain) {
    auto info = Env();
    std::string damaged = bundles.BytesOf("env");
    // Flipping one bit keeps the file's size the same, so the size check passes and only the
    // checksum can find the damage.
    damaged[damaged.size() / 2] ^= 1;
    bundles.WriteCached("env_3", damaged);
    auto task = loader.DownloadAndLoadAssetBundle(info, {});
    EXPECT_EQ(Run(task), "");
    ASSERT_TRUE(info->Bundle);
    EXPECT_TRUE(info->Bundle->IsLoaded());
    EXPECT_EQ(bundles.Server().RequestCount(BundleWorld::UrlPath("env", 3)), 1);
}

TEST_F(AssetsBundlesLoaderTests, ABundleWhoseChecksumNeverMatchesStopsWithAnError) {
    auto info = Env();
    std::string damaged = bundles.BytesOf("env");
    damaged[damaged.size() / 2] ^= 1;
    // The server itself now holds the damaged bytes, so every download completes and then fails
    // its checksum. The loader must stop after three instead of fetching forever.
    bundles.Server().Serve(BundleWorld::UrlPath("env", 3), damaged);
    auto task = loader.DownloadAndLoadAssetBundle(info, {});
    const std::string error = Run(task);
    EXPECT_NE(error.find("did not pass its checksum check in 3 downloads"), std::string::npos) << error;
    EXPECT_EQ(bundles.Server().RequestCount(BundleWorld::UrlPath("env", 3)), 3);
    EXPECT_FALSE(info->Bundle);
}

TEST_F(AssetsBundlesLoaderTests, ASynchronousOpenOfABrokenFileDeletesIt) {
    const game::BundleInfo info = bundles.AddBundle("env", 3, {{"Texts/A.txt", "a"}});
    bundles.WriteCached("env_3", "not a bundle at all, but long enough");
    // A synchronous open cannot download a replacement, so it gives null, and the bad file is
    // deleted so that it is not taken for a cached bundle later.
    EXPECT_EQ(loader.LoadBundleFromFile("env", info), nullptr);
    EXPECT_FALSE(engine::File::Exists(bundles.CachePath("env", 3)));
    EXPECT_EQ(bundles.Count(engine::LogType::Error, "file was removed"), 1);
    bundles.Cache("env");
    auto bundle = loader.LoadBundleFromFile("env", info);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset("A").text->text, "a");
}
