/*
 * Packs a one-bundle source tree, env, in a temporary folder, then checks the manifest and bundle
 * file, a download of that file over loopback HTTP, and the errors for trees that cannot be
 * packed. The fixture writes the tree in its constructor, and gtest makes a new fixture for each
 * test, so a test may change its own tree freely. Pack reads Source() and writes below Server(),
 * and what it returns is the manifest that the provider later loads by.
 */
#include "app/tools/BundlesPacker/BundlesPacker.h"

#include <gtest/gtest.h>

#include "engine/bundles/AssetBundleBuilder.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Services/Bundles/BundlesResourceProvider.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"

namespace bundles_packer_tests {

void Write(const std::filesystem::path& file, std::string_view text) {
    engine::Directory::CreateDirectory(file.parent_path());
    engine::File::WriteAllText(file, text);
}

}  // namespace bundles_packer_tests

using bundles_packer_tests::Write;

class BundlesPackerTests : public ::testing::Test {
protected:
    BundlesPackerTests() {
        game::EngineAssetTypes::Register();
        Write(Source() / "BundlesList.json",
              R"({"env": {"Version": 3, "LoadOnStart": true, "Dependencies": ["core"]}})");
        Write(Source() / "env" / "Templates" / "Env_Tier2.json",
              R"({"name": "Env_Tier2", "children": [{"name": "Props"}]})");
        Write(Source() / "env" / "Texts" / "Notes.txt", "tier two notes");
    }
    std::filesystem::path Source() const { return _folder.Path() / "Bundles"; }
    std::filesystem::path Server() const { return _folder.Path() / "server" / "Bundles"; }
    // Only the text of the exception comes back, not its type, so the refusals below are told
    // apart by their messages.
    std::string ErrorOfPack() {
        try {
            app::BundlesPacker::Pack(Source(), Server());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // As a member it is built before the constructor's body runs, which already needs Source() to
    // write the files.
    testing_support::TempFolder _folder;
};

TEST_F(BundlesPackerTests, EachBundleFolderBecomesABundleOnTheServerAndAnEntryOfTheManifest) {
    const game::BundlesManifest manifest = app::BundlesPacker::Pack(Source(), Server());

    const game::BundleInfo* env = manifest.Find("env");
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->Version, 3);
    EXPECT_EQ(env->Dependencies, std::vector<std::string>{"core"});
    EXPECT_TRUE(manifest.IsLoadOnStart("env"));
    // The file name joins the bundle's name and its Version from BundlesList.json: env and 3 give
    // env.3.bundle.
    const auto file = Server() / "Android" / "env.3.bundle";
    ASSERT_TRUE(engine::File::Exists(file));
    EXPECT_EQ(engine::File::Length(file), env->Size);
    // The template and the text are counted; BundlesList.json lies beside the env folder, not in
    // it, so it is no asset.
    ASSERT_EQ(env->AssetsInfo.size(), 2u);
    // Asset names are relative to the bundle's folder and keep the extension.
    EXPECT_EQ(env->AssetsInfo[0].AssetName, "Templates/Env_Tier2.json");
    EXPECT_EQ(env->AssetsInfo[0].AssetTypeName, "Engine.SceneObject");
    EXPECT_EQ(env->AssetsInfo[1].AssetTypeName, "Engine.TextAsset");
    const std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(file);
    EXPECT_EQ(engine::AssetBundleBuilder::ChecksumOf(bytes), env->Crc);
}

TEST_F(BundlesPackerTests, APackedBundleIsDownloadedAndServesItsAssets) {
    const game::BundlesManifest manifest = app::BundlesPacker::Pack(Source(), Server());
    testing_support::HeadlessWorld world;
    testing_support::LoopbackHttpServer server;
    // This path has to equal cdnUrl, bundlesSubDir, the platform folder and the file name joined
    // together, or the provider's request finds nothing.
    server.Serve("/game/Bundles/Android/env.3.bundle",
                 engine::File::ReadAllText(Server() / "Android" / "env.3.bundle"));
    game::BundlesConfig config;
    config.cdnUrl = server.BaseUrl() + "/game";
    config.bundlesSubDir = "Bundles";
    game::BundlesResourceProvider provider(config, world.DataFolder(), manifest);

    auto loading = provider.LoadAsync<engine::SceneObject>("Env_Tier2", {});
    // The download needs frames to run, so the result is read only once the loading reports
    // completion.
    ASSERT_TRUE(world.FramesUntil([&] { return loading.IsCompleted(); }));
    auto root = loading.GetResult();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Env_Tier2");
    // Notes is in the same bundle as Env_Tier2, so this synchronous load comes after the awaited
    // one has brought the bundle in.
    EXPECT_EQ(provider.Load<engine::TextAsset>("Notes")->text, "tier two notes");
    engine::AssetBundle::UnloadAllAssetBundles(true);
}

TEST_F(BundlesPackerTests, FoldersAndListsThatDoNotMatchOrAssetsBundlesCannotHoldAreRefused) {
    Write(Source() / "hub" / "Texts" / "Hub.txt", "x");
    EXPECT_NE(ErrorOfPack().find("hub is not in BundlesList.json"), std::string::npos);
    // Each case takes its bad file away again, so that the next error can only come from the next
    // case.
    std::filesystem::remove_all(Source() / "hub");

    Write(Source() / "env" / "Audio" / "Click.wav", "RIFF");
    EXPECT_NE(ErrorOfPack().find("env/Audio/Click.wav"), std::string::npos);
    std::filesystem::remove(Source() / "env" / "Audio" / "Click.wav");

    // Without folder and extension this is Notes, the name Texts/Notes.txt already has.
    Write(Source() / "env" / "Other" / "Notes.json", "{}");
    EXPECT_NE(ErrorOfPack().find("the resource Notes"), std::string::npos);
    std::filesystem::remove(Source() / "env" / "Other" / "Notes.json");

    // env stays in the new list, so that gone is the only entry without a folder.
    Write(Source() / "BundlesList.json", R"({"env": {"Version": 3}, "gone": {"Version": 1}})");
    EXPECT_NE(ErrorOfPack().find("gone of BundlesList.json has no folder"), std::string::npos);
}
