/*
 * Tests the manifest's JSON form and its name rules. One manifest is written and read back to
 * compare its fields, a table of faulty texts is parsed to check the error messages, and a list of
 * names is tried against the rule for plain file names.
 */
#include "game/Services/Bundles/Configuration/BundlesManifest.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"

namespace {

// Catches only FormatException, so any other exception type fails the test. An accepted text gives
// "", which contains none of the expected messages.
std::string ParseError(std::string_view text) {
    try {
        game::BundlesManifest::Parse(text, "BundlesManifest.9.json");
    } catch (const engine::FormatException& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(BundlesManifestTests, TheJsonFormReadsBackAsItWasWritten) {
    // Asset types are stored by name, so they must be registered before parsing can turn
    // "Engine.SceneObject" back into a type.
    game::EngineAssetTypes::Register();
    // The checksum 4000000000 is above 2147483647, so it survives only if it is handled as an
    // unsigned 32-bit number.
    game::BundleInfo env{"env", 3, 4000000000u, 4567, {}, {"core"}};
    env.AssetsInfo.emplace_back("Templates/Env_Tier2.json", "Engine.SceneObject",
                                game::ExtraDataMap{{"Tier", "2"}});
    game::BundleInfo core{"core", 1, 7, 10, {}, {}};
    const game::BundlesManifest manifest({{"env", env}, {"core", core}}, {"core"});

    const game::BundlesManifest read = game::BundlesManifest::Parse(manifest.ToJson());

    ASSERT_EQ(read.BundlesInfoDictionary().size(), 2u);
    // Sorting by name would put core before env, so env in first place proves that the written
    // order was kept.
    EXPECT_EQ(read.BundlesInfoDictionary()[0].first, "env") << "manifest order is kept";
    const game::BundleInfo* info = read.Find("env");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Version, 3);
    EXPECT_EQ(info->Crc, 4000000000u);
    EXPECT_EQ(info->Size, 4567);
    ASSERT_EQ(info->AssetsInfo.size(), 1u);
    EXPECT_EQ(info->AssetsInfo[0].AssetName, "Templates/Env_Tier2.json");
    EXPECT_NE(info->AssetsInfo[0].AssetType, nullptr);
    EXPECT_EQ(info->AssetsInfo[0].ExtraInfo.at("Tier"), "2");
    EXPECT_EQ(info->Dependencies, std::vector<std::string>{"core"});
    EXPECT_TRUE(read.IsLoadOnStart("core"));
    EXPECT_FALSE(read.IsLoadOnStart("env"));
    EXPECT_EQ(read.Find("missing"), nullptr);
    EXPECT_TRUE(game::BundlesManifest::CreateEmpty().BundlesInfoDictionary().empty());
}

TEST(BundlesManifestTests, BadManifestsFailNamingTheDocumentAndTheFault) {
    const std::string bundle = R"({"BundleName": "env", "Version": 1, "Crc": 1, "Size": 1})";
    struct Case {
        std::string text;
        std::string expected;
    };
    // Both the dictionary key and the inner BundleName are checked, each with its own bad name.
    // The checksum 4294967296 is 2^32, one more than 32 bits can hold.
    const Case cases[] = {
        {"{not json", "BundlesManifest.9.json"},
        {R"({"BundlesInfoDictionary": {"env": )" + bundle + R"(, "env": )" + bundle + "}}",
         "env is listed twice"},
        {R"({"BundlesInfoDictionary": {"../env": )" + bundle + "}}", "not a plain file name"},
        {R"({"BundlesInfoDictionary": {"env": {"BundleName": "a/b", "Version": 1, "Crc": 1, "Size": 1}}})",
         "not a plain file name"},
        {R"({"BundlesInfoDictionary": {"env": {"BundleName": "env", "Version": 1, "Crc": 1, "Size": -5}}})",
         "negative"},
        {R"({"BundlesInfoDictionary": {"env": {"BundleName": "env", "Version": 1, "Crc": 4294967296, "Size": 1}}})",
         "32 bits"},
        {R"({"BundlesInfoDictionary": {"env": {"Version": 1, "Crc": 1, "Size": 1}}})", "BundleName"},
        {R"([1, 2])", "BundlesManifest.9.json"},
    };
    for (const Case& c : cases) {
        const std::string error = ParseError(c.text);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
        // Every message must also name the document, so a reader of the log knows which manifest
        // is at fault.
        EXPECT_NE(error.find("BundlesManifest.9.json"), std::string::npos) << error;
    }
}

TEST(BundlesManifestTests, OnlyPlainNamesCanNameCachedFiles) {
    for (const char* name : {"env", "env_big", "env.v2", "Env-1"})
        EXPECT_TRUE(game::BundlesManifest::IsPlainName(name)) << name;
    // The backslash is refused as well as the slash, since it separates folders on Windows.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "../x"})
        EXPECT_FALSE(game::BundlesManifest::IsPlainName(name)) << name;
    // The constructor applies the same rule as parsing, so a manifest built in code cannot carry
    // such a name either, though the exception type differs.
    EXPECT_THROW(game::BundlesManifest({{"x/..", {}}}, {}), engine::ArgumentException);
}
