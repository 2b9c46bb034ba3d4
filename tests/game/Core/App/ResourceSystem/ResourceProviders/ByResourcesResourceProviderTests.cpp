/*
 * Checks the provider that finds shipped assets through ResourcesMap.json, and the map's own
 * reading and writing. Each provider test builds a world holding the map and the files it points
 * to, then creates the provider from the shipped content; some break a file first, because
 * creation is where a bad map or a missing file is reported. After that, lookups go by asset name:
 * an unknown name throws, while a known name asked for as the wrong kind gives null. The last test
 * needs no files and sends a map through its JSON text and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "tests/game/Core/App/Support/ContentWorld.h"
#include "tests/game/Core/App/Support/TestDefinitions.h"

using content_test_support::ContentWorld;
using definitions_test::ITagged;
using definitions_test::TaggedAsset;

namespace by_resources_tests {

// The entries differ on purpose: "Gold" spells its members in other letter cases, and "Mystery"
// names a type that is not registered and leaves out ExtraInfo, which is accepted.
constexpr std::string_view Map = R"({
  "en": {"AssetName": "en", "AssetType": "Engine.TextAsset", "ExtraInfo": {}, "Path": "Localization/en"},
  "Gold": {"assetname": "Gold", "ASSETTYPE": "Tests.TaggedAsset", "extraInfo": {"DefinitionId": "Gold"}, "path": "Configs/Gold"},
  "Mystery": {"AssetName": "Mystery", "AssetType": "Tests.NoSuchType", "Path": "Configs/Mystery"}
})";

// Registers the test types and writes the files before a test creates its provider, since creation
// already reads the map. A test that needs broken content changes the files after this constructor
// and before that call.
class ByResourcesWorld : public ContentWorld {
public:
    ByResourcesWorld() {
        definitions_test::RegisterTestTypes();
        Write("ResourcesMap.json", Map);
        Write("Localization/en.json", R"({"Play": "Play"})");
        Write("Configs/Gold.json", R"({"$type": "Tests.TaggedAsset", "Label": "shiny"})");
        // Even the entry of unknown type needs its file, because creation fails for an entry
        // without one.
        Write("Configs/Mystery.json", "{}");
    }
};

}  // namespace by_resources_tests

using by_resources_tests::ByResourcesWorld;

TEST(ByResourcesResourceProviderTests, TheGeneratedMapIsReadWithMembersInAnyLetterCaseAndInFileOrder) {
    ByResourcesWorld world;
    auto provider = game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped());
    const auto& entries = provider->Mapping().Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Sorting by character code would put "Gold" and "Mystery" before "en", since capitals come
    // first; "en" at index 0 shows that the file's order is kept.
    EXPECT_EQ(entries[0].first, "en");
    EXPECT_EQ(entries[1].first, "Gold");
    const game::ResInfo& gold = provider->GetInfo("Gold");
    EXPECT_EQ(gold.AssetName, "Gold");
    EXPECT_EQ(gold.Path, "Configs/Gold");
    // Compares descriptor pointers, so the name in the map must lead to the very descriptor
    // registered for the type.
    EXPECT_EQ(gold.AssetType, game::TypeRegistry::Find<TaggedAsset>());
    EXPECT_EQ(gold.ExtraInfo.at("DefinitionId"), "Gold");
    EXPECT_TRUE(provider->Exist("en"));
    EXPECT_TRUE(provider->CanLoadSynchronously("en"));
    EXPECT_FALSE(provider->Exist("Silver"));
}

TEST(ByResourcesResourceProviderTests, AnUnknownTypeNameIsKeptWithoutATypeAndWarnedAbout) {
    ByResourcesWorld world;
    auto provider = game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped());
    EXPECT_EQ(provider->GetInfo("Mystery").AssetType, nullptr);
    EXPECT_EQ(world.Count(engine::LogType::Warning, "Cant find type Tests.NoSuchType"), 1);
    // Asked for as a registered type, it loads as that type.
    EXPECT_NE(provider->Load<engine::TextAsset>("Mystery"), nullptr);
}

TEST(ByResourcesResourceProviderTests, AssetsLoadAsTheirTypeOrAsAnInterfaceAndOfAnotherKindAsNothing) {
    ByResourcesWorld world;
    auto provider = game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped());
    auto table = provider->Load<engine::TextAsset>("en");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text, R"({"Play": "Play"})");
    auto gold = provider->Load<TaggedAsset>("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Label, "shiny");
    // The file holds only a type and a label, so the id has to come from outside its text.
    EXPECT_EQ(gold->Id(), "Gold");
    // The same object while anyone holds it, whatever it is asked for as.
    EXPECT_EQ(provider->Load<ITagged>("Gold").get(), static_cast<ITagged*>(gold.get()));
    // Both names exist but hold another kind of asset: the answer is null, not an exception.
    EXPECT_EQ(provider->Load<engine::TextAsset>("Gold"), nullptr);
    EXPECT_EQ(provider->Load<TaggedAsset>("en"), nullptr);
}

TEST(ByResourcesResourceProviderTests, AnUnknownNameIsNotFoundAndPreloadCompletesAtOnce) {
    ByResourcesWorld world;
    auto provider = game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped());
    EXPECT_THROW(provider->Load<engine::TextAsset>("Silver"), engine::KeyNotFoundException);
    EXPECT_THROW(provider->GetInfo("Silver"), engine::KeyNotFoundException);
    engine::Task<void> preload = provider->Preload("Gold", {});
    EXPECT_TRUE(preload.IsCompleted());
    // The asynchronous load does not throw at the call. It returns a task that has already ended,
    // and the exception comes out of GetResult.
    auto load = provider->LoadAsync<TaggedAsset>("Silver", {});
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_THROW(load.GetResult(), engine::KeyNotFoundException);
}

TEST(ByResourcesResourceProviderTests, AMapEntryWhoseFileIsMissingStopsTheStartNamingTheAsset) {
    ByResourcesWorld world;
    // One missing file fails the whole creation, although the other entries are intact and nobody
    // has asked for "Gold" yet.
    world.Remove("Configs/Gold.json");
    try {
        game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped());
        FAIL() << "a missing file was accepted";
    } catch (const engine::FileNotFoundException& e) {
        // The quotes are part of the search: a message that only gave the path Configs/Gold would
        // not pass.
        EXPECT_NE(std::string(e.what()).find("\"Gold\""), std::string::npos) << e.what();
    }
}

TEST(ByResourcesResourceProviderTests, AMissingOrMalformedMapStopsTheStart) {
    ByResourcesWorld world;
    // Valid JSON of the wrong shape: the ExtraInfo value is the number 3 where the other maps have
    // text, and AssetType and Path are absent. The next map is not even complete JSON.
    world.Write("ResourcesMap.json", R"({"en": {"AssetName": "en", "ExtraInfo": {"DefinitionId": 3}}})");
    EXPECT_THROW(game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped()),
                 engine::FormatException);
    world.Write("ResourcesMap.json", "[1, 2");
    // Lets go of loaded assets that nobody holds, so that the next creation reads the file as it
    // is now and not a map text loaded earlier.
    engine::AssetRegistry::Current().UnloadUnusedAssets().Forget();
    EXPECT_THROW(game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped()),
                 engine::FormatException);
    world.Remove("ResourcesMap.json");
    engine::AssetRegistry::Current().UnloadUnusedAssets().Forget();
    EXPECT_THROW(game::ByResourcesResourceProvider::CreateFromGennedResMap(world.Shipped()),
                 engine::FileNotFoundException);
}

TEST(ResourcesMapTests, TheWrittenMapReadsBackEntryForEntry) {
    definitions_test::RegisterTestTypes();
    game::ResourcesMap map;
    map.Add("Gold", game::ResInfo("Gold", "Tests.TaggedAsset",
                                  {{"DefinitionId", "Gold"}, {"Group", "Metals"}}, "Configs/Gold"));
    map.Add("en", game::ResInfo("en", "Engine.TextAsset", {}, "Localization/en"));
    // A second entry under the same name is refused, and the size of 2 below shows that it left
    // nothing behind.
    EXPECT_THROW(map.Add("en", game::ResInfo()), engine::ArgumentException);
    const game::ResourcesMap read = game::ResourcesMap::Parse(map.ToJson());
    ASSERT_EQ(read.Size(), 2u);
    EXPECT_EQ(read.Entries()[0].first, "Gold");
    EXPECT_EQ(read.Entries()[1].first, "en");
    const game::ResInfo* gold = read.Find("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->ExtraInfo, (game::ExtraDataMap{{"DefinitionId", "Gold"}, {"Group", "Metals"}}));
    EXPECT_EQ(gold->AssetTypeName, "Tests.TaggedAsset");
    // Writing the parsed map again must give the same text, which also covers what the checks
    // above do not look at, such as the paths.
    EXPECT_EQ(read.ToJson(), map.ToJson());
}
