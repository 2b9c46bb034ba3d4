/*
 * These tests write small bundles into the world's data folder and load them back by path and
 * checksum. Loaded bundles are registered process-wide by name, so a name can be open once at a
 * time and each test has to leave the registry empty. The cases follow a bundle through its life:
 * building, opening, finding assets by name, loading them at once or over frames, and unloading
 * with or without the objects made from it. Damaged files must be refused without leaving a
 * registration behind.
 */
#include "engine/bundles/AssetBundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>

#include "engine/bundles/AssetBundleBuilder.h"
#include "engine/bundles/AssetBundleRequest.h"
#include "engine/bundles/Crc32.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessWorld.h"

namespace {

constexpr std::string_view kEnvTemplate = R"({"name": "Env_Tier2", "children": [{"name": "Props"}]})";

// What a load needs: where the file is, and the checksum the builder returned when writing it.
struct BuiltBundle {
    std::filesystem::path path;
    std::uint32_t crc;
};

// Writes the bundle most tests share. Two of its assets are both called Notes.txt in different
// folders, to make that short name ambiguous. The file name gets a suffix, which shows that the
// bundle's name comes from its contents and not from its path.
BuiltBundle WriteEnvBundle(const std::filesystem::path& folder, std::string name = "env") {
    engine::AssetBundleBuilder builder(name);
    builder.Add("Templates/Env_Tier2.json", engine::BundleAssetKind::Template, kEnvTemplate);
    builder.Add("Texts/Greeting.txt", engine::BundleAssetKind::Text, std::string_view("hello from a bundle"));
    builder.Add("Texts/Notes.txt", engine::BundleAssetKind::Text, std::string_view("first notes"));
    builder.Add("Other/Notes.txt", engine::BundleAssetKind::Text, std::string_view("other notes"));
    const std::filesystem::path path = folder / (name + "_1");
    return {path, builder.WriteToFile(path)};
}

// Returns the message of whatever standard exception the action throws. If nothing is thrown there
// is no text to match, so the caller's search for the expected message fails.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

class AssetBundleTests : public ::testing::Test {
protected:
    // The registry outlives a test, so a bundle still loaded would make the next test's load of
    // the same name throw. This body runs before the world is destroyed, while the template
    // objects can still be taken down in it.
    ~AssetBundleTests() override { engine::AssetBundle::UnloadAllAssetBundles(true); }

    testing_support::HeadlessWorld world;
};

TEST_F(AssetBundleTests, AssetsAreFoundByPathByPathWithoutExtensionAndByAnUnambiguousFileName) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    auto bundle = engine::AssetBundle::LoadFromFile(built.path, built.crc);

    EXPECT_EQ(bundle->Name(), "env");
    EXPECT_EQ(bundle->Crc(), built.crc);
    EXPECT_FALSE(bundle->IsStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Templates/Env_Tier2.json", "Texts/Greeting.txt", "Texts/Notes.txt",
                                        "Other/Notes.txt"}));
    // The full path, the path without its extension and the bare file name lead to the same asset,
    // which reports its full path each time.
    for (std::string_view name : {"Texts/Greeting.txt", "Texts/Greeting", "Greeting"}) {
        engine::BundleAsset asset = bundle->LoadAsset(name);
        ASSERT_TRUE(asset.text) << name;
        EXPECT_EQ(asset.text->text, "hello from a bundle");
        EXPECT_EQ(asset.text->path, "Texts/Greeting.txt");
    }
    // Two assets named Notes: only their paths find them.
    EXPECT_FALSE(bundle->LoadAsset("Notes"));
    EXPECT_EQ(bundle->LoadAsset("Other/Notes").text->text, "other notes");
    // An ambiguous or unknown name gives an empty asset, not an exception.
    EXPECT_FALSE(bundle->LoadAsset("Missing"));
}

TEST_F(AssetBundleTests, ATemplateIsBuiltOnceAndKeptWhileHeldAfterAnUnloadWithoutItsObjects) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    auto bundle = engine::AssetBundle::LoadFromFile(built.path, built.crc);

    engine::BundleAsset asset = bundle->LoadAsset("Env_Tier2");
    ASSERT_TRUE(asset.templateRoot);
    EXPECT_EQ(asset.kind, engine::BundleAssetKind::Template);
    EXPECT_EQ(asset.templateRoot->Name(), "Env_Tier2");
    EXPECT_EQ(asset.templateRoot->GetTransform().ChildCount(), 1);
    // Asking under another spelling returns the same object, so the template is not built a second
    // time.
    EXPECT_EQ(bundle->LoadAsset("Templates/Env_Tier2.json").templateRoot, asset.templateRoot);

    // The Ref observes the object without keeping it alive; the asset held in the test is what
    // does that.
    engine::Ref<engine::SceneObject> root(*asset.templateRoot);
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(root.IsAlive()) << "still held by the test";
    // Dropping the last holder does not have to destroy the template on the spot, so a frame is
    // run before checking.
    asset = {};
    world.Frames(1);
    EXPECT_FALSE(root.IsAlive()) << "nobody holds it any more";
}

TEST_F(AssetBundleTests, UnloadingWithItsObjectsDestroysTheTemplatesAtOnce) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    auto bundle = engine::AssetBundle::LoadFromFile(built.path, built.crc);
    engine::BundleAsset asset = bundle->LoadAsset("Env_Tier2");
    engine::Ref<engine::SceneObject> root(*asset.templateRoot);

    // Unlike Unload(false), this destroys the template even though the asset above still holds it,
    // and without waiting for a frame.
    bundle->Unload(true);

    EXPECT_FALSE(root.IsAlive());
    EXPECT_FALSE(bundle->LoadAsset("Greeting")) << "an unloaded bundle serves nothing";
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTests, ABundleNameIsLoadedOnceAtATime) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    auto bundle = engine::AssetBundle::LoadFromFile(built.path, built.crc);

    EXPECT_THROW(engine::AssetBundle::LoadFromFile(built.path, built.crc), engine::InvalidOperationException);
    // The refused load neither replaced nor removed the bundle already open. Once that one is
    // unloaded its name is free again, even though the old handle still exists.
    ASSERT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    bundle->Unload(false);
    auto again = engine::AssetBundle::LoadFromFile(built.path, built.crc);
    EXPECT_TRUE(again->IsLoaded());
}

TEST_F(AssetBundleTests, AFileThatIsNotTheExpectedIntactBundleIsRefused) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    const std::vector<std::uint8_t> good = engine::File::ReadAllBytes(built.path);
    const std::filesystem::path bad = world.DataFolder() / "bad";

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint32_t expected;
        const char* message;
    };
    std::vector<std::uint8_t> flipped = good;
    // Changes a single bit in the middle of the file, which the checksum must notice.
    flipped[flipped.size() / 2] ^= 0x40;
    // Losing the last 10 bytes also loses the stored checksum, so the four bytes now at the end do
    // not match the rest.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 10);
    // These 24 bytes are long enough to pass the length check, so the file is refused for what it
    // contains and not as too short.
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', ' ',
                                            'o', 'f', ' ', 'b', 'y', 't', 'e', 's', '!', '!', '!', '!'};
    // An asset count of four billion under a checksum that matches: refused before room is made for
    // the entries.
    std::vector<std::uint8_t> hugeCount = good;
    // The asset count sits in bytes 12 to 15; all ones make it 4294967295.
    for (std::size_t i = 12; i < 16; ++i) hugeCount[i] = 0xFF;
    // The file's last four bytes hold the checksum of everything before them. It has to be
    // computed anew after the count is changed, or the file would be refused as damaged before its
    // count is looked at.
    const std::uint32_t hugeCrc =
        engine::Crc32::Compute(std::span<const std::uint8_t>(hugeCount.data(), hugeCount.size() - 4));
    // Stored lowest byte first: i = 1 shifts by 8 and writes the second lowest byte.
    for (std::size_t i = 0; i < 4; ++i)
        hugeCount[hugeCount.size() - 4 + i] = static_cast<std::uint8_t>(hugeCrc >> (8 * i));
    // In the first case the file is intact and the expectation is wrong: flipping the lowest bit
    // of the checksum guarantees a different number. The count case passes its own new checksum,
    // so that the count itself is what gets refused.
    const Case cases[] = {
        {"another checksum expected", good, built.crc ^ 1u, "not the expected"},
        {"a count past the file", hugeCount, hugeCrc, "lists more assets than it could hold"},
        {"a changed byte", flipped, built.crc, "damaged"},
        {"cut short", truncated, built.crc, "damaged"},
        {"not a bundle", text, built.crc, "not a bundle file"},
        {"empty", {}, built.crc, "too short"},
    };
    for (const Case& c : cases) {
        engine::File::WriteAllBytes(bad, c.bytes);
        // Each file is loaded twice, first for the text of the error and then for its type. A
        // refused load must not register the bundle, which the check after the loop confirms.
        const std::string error = ErrorOf([&] { (void)engine::AssetBundle::LoadFromFile(bad, c.expected); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_THROW((void)engine::AssetBundle::LoadFromFile(bad, c.expected), engine::FormatException)
            << c.what;
    }
    EXPECT_THROW((void)engine::AssetBundle::LoadFromFile(world.DataFolder() / "absent", built.crc),
                 engine::FileNotFoundException);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTests, OpeningAndLoadingAsynchronouslyEndOnTheMainThreadWithTheSameAssets) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    auto opening = engine::AssetBundle::LoadFromFileAsync(built.path, built.crc);
    // The task completes as the world runs frames, so the test has to advance them instead of
    // blocking on the result.
    ASSERT_TRUE(world.FramesUntil([&] { return opening.IsCompleted(); }));
    auto bundle = opening.GetResult();

    engine::AssetBundleRequest text = bundle->LoadAssetAsync("Greeting");
    engine::AssetBundleRequest env = bundle->LoadAssetAsync("Env_Tier2");
    engine::AssetBundleRequest missing = bundle->LoadAssetAsync("Missing");
    // A name that is not in the bundle is settled at once, with nothing to load. The request for
    // the template is still open because no frame has run since it was made.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(env.IsDone());
    EXPECT_EQ(env.Progress(), 0.0f);
    ASSERT_TRUE(world.FramesUntil([&] { return text.IsDone() && env.IsDone(); }));

    EXPECT_EQ(text.Progress(), 1.0f);
    EXPECT_EQ(text.Asset().text->text, "hello from a bundle");
    ASSERT_TRUE(env.Asset().templateRoot);
    EXPECT_EQ(env.Asset().templateRoot, bundle->LoadAsset("Env_Tier2").templateRoot)
        << "one template per asset";
    EXPECT_FALSE(missing.Asset());
}

TEST_F(AssetBundleTests, AnAsynchronousOpenOfADamagedFileFailsItsTask) {
    const BuiltBundle built = WriteEnvBundle(world.DataFolder());
    // A wrong checksum does not make this call throw; the error is kept in the task and comes out
    // of GetResult.
    auto opening = engine::AssetBundle::LoadFromFileAsync(built.path, built.crc + 1);
    ASSERT_TRUE(world.FramesUntil([&] { return opening.IsCompleted(); }));
    EXPECT_THROW(opening.GetResult(), engine::FormatException);
}

TEST_F(AssetBundleTests, ASceneBundleHoldsOnlyScenesAndServesThemToSceneLoadingOnly) {
    engine::AssetBundleBuilder builder("chapters");
    builder.Add("Scenes/Chapter_5.json", engine::BundleAssetKind::Scene,
                std::string_view(R"({"objects": []})"));
    // The scene added first settles what the bundle may hold, so a text asset is refused.
    EXPECT_THROW(builder.Add("Texts/Intro.txt", engine::BundleAssetKind::Text, std::string_view("x")),
                 engine::ArgumentException);
    const auto path = world.DataFolder() / "chapters_1";
    // The file is written while the arguments are evaluated, so it exists by the time LoadFromFile
    // runs.
    auto bundle = engine::AssetBundle::LoadFromFile(path, builder.WriteToFile(path));

    EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle());
    // Asking a scene bundle for an asset throws even though the name is there, while ReadScene
    // answers an unknown scene with nullopt.
    EXPECT_THROW(bundle->LoadAsset("Chapter_5"), engine::InvalidOperationException);
    EXPECT_EQ(bundle->ReadScene("Chapter_5"), std::optional<std::string>(R"({"objects": []})"));
    EXPECT_EQ(bundle->ReadScene("Chapter_6"), std::nullopt);
}

TEST_F(AssetBundleTests, TheBuilderRefusesPathsThatAreNotPlainOrTakenAlready) {
    engine::AssetBundleBuilder builder("env");
    builder.Add("Texts/A.txt", engine::BundleAssetKind::Text, std::string_view("a"));
    // Refused in turn: an empty path, an absolute one, two that step to a parent folder, a doubled
    // slash, a backslash, and finally the path already added above.
    for (const char* path :
         {"", "/etc/passwd", "../A.txt", "Texts/../A.txt", "Texts//A.txt", "Texts\\A.txt", "Texts/A.txt"}) {
        EXPECT_THROW(builder.Add(path, engine::BundleAssetKind::Text, std::string_view("b")),
                     engine::ArgumentException)
            << path;
    }
    // The refused paths left nothing behind in the builder.
    EXPECT_EQ(builder.AssetCount(), 1u);
    EXPECT_THROW(engine::AssetBundleBuilder(""), engine::ArgumentException);
}
