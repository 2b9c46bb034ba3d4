/*
 * Writes a small content folder, installs the definitions from it into a root container, and
 * checks what the provider and the container then hand out. A test first changes the folder as it
 * needs, because Install reads the tables at once, while data assets are read on first request.
 * Table rows and data assets come out of the same provider, but they differ in when they are
 * created and in what the container injects. The world is declared before the container in each
 * test, so the resource provider it owns outlives the container built over it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonErrors.h"
#include "game/Contexts/Installers/DefinitionsInstaller.h"
#include "game/Core/App/Definitions/AssetsCacheHelper.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/DefinitionsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "tests/game/Core/App/Support/ContentWorld.h"
#include "tests/game/Core/App/Support/ErrorMessage.h"
#include "tests/game/Core/App/Support/TestDefinitions.h"

using namespace definitions_test;

namespace definitions_installer_tests {

// The key order matters: Gold stands before Amber, and the tests expect data assets in this order,
// not sorted by name. "en" is a text asset and must not turn up among the definitions.
constexpr std::string_view Map = R"({
  "Gold": {"AssetName": "Gold", "AssetType": "Tests.TaggedAsset", "ExtraInfo": {"DefinitionId": "Gold"}, "Path": "Configs/Gold"},
  "Steps": {"AssetName": "Steps", "AssetType": "Tests.SingleAsset", "ExtraInfo": {}, "Path": "Configs/Steps"},
  "en": {"AssetName": "en", "AssetType": "Engine.TextAsset", "ExtraInfo": {}, "Path": "Localization/en"},
  "Amber": {"AssetName": "Amber", "AssetType": "Tests.TaggedAsset", "ExtraInfo": {"DefinitionId": "Amber"}, "Path": "Configs/Amber"}
})";

// A content folder with two tables, three data assets and a text asset.
class InstallerWorld : public content_test_support::ContentWorld {
public:
    InstallerWorld() {
        RegisterTestTypes();
        Write("ResourcesMap.json", Map);
        // Gold names its type in its own file and Amber does not; both must load, since the map
        // above already gives their type.
        Write("Configs/Gold.json", R"({"$type": "Tests.TaggedAsset", "Label": "gold"})");
        Write("Configs/Amber.json", R"({"Label": "amber"})");
        Write("Configs/Steps.json", R"({"Steps": [0.5, 1]})");
        Write("Localization/en.json", "{}");
        // A table has no entry in the map: its file name is the name of its record type, so
        // renaming the file changes which type its rows are read as.
        Write("Configs/Definitions/Tests.TaggedItem.json",
              R"([{"Id": "a", "Cost": 1, "Label": "row a"}, {"Id": "b", "Cost": 2, "Label": "row b"}])");
        // The three rows cover the three forms of a polymorphic member: no type tag gives the
        // declared type, a tag gives the named subtype, and null gives no object.
        Write(
            "Configs/Definitions/Tests.EffectRow.json",
            R"([{"Name": "plain", "Extra": {"Power": 1}}, {"Name": "fire", "Extra": {"$type": "Tests.BurnEffect", "Power": 2, "Seconds": 3}}, {"Name": "none", "Extra": null}])");
    }

    // Installs the definitions, from the tables' JSON or binary form, into a new root container.
    std::unique_ptr<engine::Container> Install(bool binary = false) {
        // Kept in a member because the installer takes it by reference and data assets are loaded
        // long after this call returns. A second Install replaces it, so read what you need from
        // an earlier container before installing again.
        _provider = game::ByResourcesResourceProvider::CreateFromGennedResMap(Shipped());
        engine::ContainerBuilder builder;
        game::DefinitionsInstaller::InstallDefinitions(builder, *_provider, binary);
        return builder.Build();
    }

    // Writes the binary form of the JSON table of `type` beside it.
    void WriteBinaryForm(std::string_view typeName) {
        // The name must belong to a registered record type: the result of Find is dereferenced
        // unchecked, and the cast throws std::bad_cast for a type that is no DefinitionType.
        const auto& type = dynamic_cast<const game::DefinitionType&>(*game::TypeRegistry::Find(typeName));
        const std::string json = "Configs/Definitions/" + std::string(typeName) + ".json";
        // The bytes are made from the JSON file as it is at this moment, so a test that changes
        // the table has to do so before calling this.
        const std::vector<std::uint8_t> bytes = type.WriteBinaryTable(type.ReadJsonTable(Read(json), json));
        Write("Configs/Definitions/" + std::string(typeName) + ".bytes",
              std::string(bytes.begin(), bytes.end()));
    }

    // Opened in binary mode so that no line ending is translated. The stream is not checked: a
    // file that does not exist reads as an empty string.
    std::string Read(std::string_view path) const {
        std::ifstream stream(Content() / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

private:
    std::unique_ptr<game::ByResourcesResourceProvider> _provider;
};

}  // namespace definitions_installer_tests

using definitions_installer_tests::InstallerWorld;

TEST(DefinitionsInstallerTests, TablesAreReadAtStartAndDataAssetsOnlyWhenFirstAskedFor) {
    InstallerWorld world;
    auto container = world.Install();
    auto& provider =
        dynamic_cast<game::DefinitionsProvider&>(container->Resolve<game::IDefinitionsProvider>());
    // Two TaggedItem rows, three EffectRow rows and the three data assets Gold, Steps and Amber
    // make 8; the text asset is not counted.
    EXPECT_EQ(provider.GetAll().size(), 2u + 3u + 3u);
    // This has to come before the Get calls below, which create the assets. GetAllOfLazy hands out
    // the holders without loading what they hold.
    for (game::ILazyDefinition* asset : provider.GetAllOfLazy<TaggedAsset>())
        EXPECT_FALSE(asset->IsCreated());
    EXPECT_EQ(provider.Get<TaggedItem>("b").Cost, 2);
    EXPECT_EQ(provider.Get<TaggedAsset>("Gold").Label, "gold");
    EXPECT_EQ(provider.Get<TaggedAsset>("Amber").Id(), "Amber");
    // The row order of the tables comes first (tables in content order), then the assets in map order.
    std::vector<std::string> tags;
    // Asking by interface mixes sources: rows of a table and data assets both implement ITagged,
    // while the effect rows and Steps do not appear.
    for (ITagged* tagged : provider.GetAllOf<ITagged>()) tags.push_back(tagged->Tag());
    EXPECT_EQ(tags, (std::vector<std::string>{"row a", "row b", "gold", "amber"}));
}

TEST(DefinitionsInstallerTests, TheTwoTimingLinesAreLogged) {
    InstallerWorld world;
    world.Install();
    std::vector<std::string> lines;
    // The log may hold other lines as well, so the count below is taken over those with this
    // prefix.
    for (std::string& line : world.Lines(engine::LogType::Log)) {
        if (line.starts_with("INSTALL")) lines.push_back(std::move(line));
    }
    // Stops the test here if a line is missing, since lines[0] and lines[1] are read next. The
    // tables' line comes first because they are installed before the data assets.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("INSTALL DEFINITIONS: from Google in ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" ms")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("INSTALL DEFINITIONS: from Resources in ")) << lines[1];
}

TEST(DefinitionsInstallerTests, RowsKeepTheSubtypeTheirTypeTagNames) {
    InstallerWorld world;
    auto container = world.Install();
    const auto& rows = container->Resolve<game::IDefinitionsProvider>().GetAllOf<EffectRow>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(dynamic_cast<BurnEffect*>(rows[0]->Extra.get()), nullptr);
    auto* burn = dynamic_cast<BurnEffect*>(rows[1]->Extra.get());
    // A failed cast would make the next line read through a null pointer, hence ASSERT and not
    // EXPECT.
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->Seconds, 3);
    EXPECT_EQ(rows[2]->Extra, nullptr);
}

TEST(DefinitionsInstallerTests,
     DataAssetsAreInjectedAsThemselvesAndTheirInterfacesAsOneObjectMadeOnFirstRequest) {
    InstallerWorld world;
    auto container = world.Install();
    auto& provider =
        dynamic_cast<game::DefinitionsProvider&>(container->Resolve<game::IDefinitionsProvider>());
    // The holder is fetched without creating the asset, so the two IsCreated checks around Resolve
    // show that it is the container's request that loads it.
    game::ILazyDefinition* steps = provider.GetAllOfLazy<SingleAsset>().at(0);
    EXPECT_FALSE(steps->IsCreated());
    SingleAsset& resolved = container->Resolve<SingleAsset>();
    EXPECT_TRUE(steps->IsCreated());
    // Addresses are compared, not contents: a second object with equal values would let the
    // container and the provider drift apart once one of them is changed.
    EXPECT_EQ(&resolved, &provider.Get<SingleAsset>());
    EXPECT_EQ(&container->Resolve<SingleAsset>(), &resolved);
    EXPECT_EQ(resolved.Steps, (std::vector<float>{0.5f, 1.0f}));
    // A list of an interface holds every data asset implementing it, in map order.
    std::vector<ITagged*> tagged = container->ResolveAll<ITagged>();
    // Two, where the provider's GetAllOf<ITagged> gives four in the first test: the container
    // injects data assets by interface, but not the rows of tables.
    ASSERT_EQ(tagged.size(), 2u);
    EXPECT_EQ(tagged[0]->Tag(), "gold");
    // The cast makes both sides point to the ITagged part of the object, whose address may differ
    // from that of the whole TaggedAsset.
    EXPECT_EQ(tagged[1], static_cast<ITagged*>(&provider.Get<TaggedAsset>("Amber")));
}

TEST(DefinitionsInstallerTests, AMissingTableIsSimplyNotInstalled) {
    InstallerWorld world;
    // The constructor wrote this file, so it is removed between construction and Install, which is
    // when tables are looked for.
    world.Remove("Configs/Definitions/Tests.EffectRow.json");
    auto container = world.Install();
    auto& provider = container->Resolve<game::IDefinitionsProvider>();
    // Absence shows in two ways: a list of a type without records is empty, while asking for the
    // single record of such a type throws.
    EXPECT_TRUE(provider.GetAllOf<EffectRow>().empty());
    EXPECT_THROW(provider.Get<SingleConfig>(), engine::KeyNotFoundException);
}

TEST(DefinitionsInstallerTests, BadTablesStopTheStartNamingTheTable) {
    struct Case {
        std::string file;
        std::string text;
        std::string expected;
    };
    // Each message is a part of the full text. The path inside a table counts rows from zero: in
    // the first case row "x" is good and the bad Cost of row "y" is reported as [1].Cost. The last
    // two cases differ in that Tests.Unknown is no known type at all, while Engine.TextAsset is
    // known but holds no records.
    const std::vector<Case> cases = {
        {"Tests.Item.json", R"([{"Id": "x", "Cost": 1}, {"Id": "y", "Cost": "many"}])",
         "Configs/Definitions/Tests.Item.json: [1].Cost: expected an integer, got a string"},
        {"Tests.Item.json", R"([{"Id": "x"})", "Configs/Definitions/Tests.Item.json: not valid JSON"},
        {"Tests.Item.json", "null", "Configs/Definitions/Tests.Item.json: the table holds no list"},
        {"Tests.EffectRow.json", R"([{"Name": "x", "Extra": {"$type": "Tests.Frost", "Power": 1}}])",
         "Configs/Definitions/Tests.EffectRow.json: [0].Extra: the type tag \"Tests.Frost\" is not a "
         "registered subtype"},
        {"Tests.Unknown.json", "[]",
         "The table Configs/Definitions/Tests.Unknown.json is named by no known record type"},
        {"Engine.TextAsset.json", "[]", "which is not a configuration record type"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that the bad file of one case cannot cause the failure of
        // the next.
        InstallerWorld world;
        world.Write("Configs/Definitions/" + c.file, c.text);
        const std::string message = content_test_support::ErrorMessageOf([&] { world.Install(); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.file << ": " << message;
    }
}

TEST(DefinitionsInstallerTests, ATableOfAnUnknownTypeLogsTheMissingType) {
    InstallerWorld world;
    world.Write("Configs/Definitions/Tests.Unknown.json", "[]");
    // The start fails with an exception and the missing type is also logged, exactly once.
    EXPECT_THROW(world.Install(), engine::InvalidOperationException);
    EXPECT_EQ(world.Count(engine::LogType::Error, "Cant find type Tests.Unknown"), 1);
}

namespace definitions_installer_tests {

// Every definition as its JSON row, in install order.
std::vector<std::string> RowsAsJson(game::IDefinitionsProvider& provider) {
    std::vector<std::string> rows;
    for (game::ILazyDefinition* definition : provider.GetAll()) {
        // Data assets not yet asked for are skipped, because GetOrCreate would load them. After a
        // plain install this leaves just the rows of the tables.
        if (!definition->IsCreated()) continue;
        // Each record is written as a table of one row, so a difference shows up at its own place
        // in the list.
        game::DefinitionTable table;
        table.rows.push_back(definition->GetOrCreate());
        rows.push_back(definition->Type().WriteJsonTable(table, 0));
    }
    return rows;
}

}  // namespace definitions_installer_tests

TEST(DefinitionsInstallerTests, TheBinaryFormOfTheTablesInstallsTheSameRecordsAsTheirJson) {
    InstallerWorld world;
    // The binary form holds polymorphic members only of the subtypes with a union tag.
    world.Write(
        "Configs/Definitions/Tests.EffectRow.json",
        R"([{"Name": "fire", "Extra": {"$type": "Tests.BurnEffect", "Power": 2, "Seconds": 3}}, {"Name": "none", "Extra": null}])");
    // These calls must follow the rewrite of the effect table above, since they convert whatever
    // JSON is in the folder.
    world.WriteBinaryForm("Tests.TaggedItem");
    world.WriteBinaryForm("Tests.EffectRow");
    auto fromJson = world.Install(false);
    // Turned into text now, because the second Install replaces the resource provider under this
    // first container.
    const std::vector<std::string> jsonRows =
        definitions_installer_tests::RowsAsJson(fromJson->Resolve<game::IDefinitionsProvider>());
    // With the binary setting the JSON files are not read at all.
    world.Write("Configs/Definitions/Tests.TaggedItem.json", "not json");
    auto fromBinary = world.Install(true);
    auto& provider = fromBinary->Resolve<game::IDefinitionsProvider>();
    EXPECT_EQ(definitions_installer_tests::RowsAsJson(provider), jsonRows);
    // Two TaggedItem rows and two EffectRow rows. Without this check the comparison above would
    // also hold for two empty lists.
    ASSERT_EQ(jsonRows.size(), 4u);
    EXPECT_EQ(provider.Get<TaggedItem>("b").Label, "row b");
    auto* burn = dynamic_cast<BurnEffect*>(provider.GetAllOf<EffectRow>().at(0)->Extra.get());
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->Seconds, 3);
}

TEST(DefinitionsInstallerTests, ABinaryTableThatIsNoListOfItsRecordsStopsTheStartNamingIt) {
    // The lengths are given explicitly because a std::string made from the bare literal would end
    // at its first zero byte.
    for (const std::string& bytes :
         {std::string("\x05\x00\x00\x00", 4), std::string("\x01\x00\x00\x00\x09", 5)}) {
        InstallerWorld world;
        world.Write("Configs/Definitions/Tests.Item.bytes", bytes);
        const std::string message = content_test_support::ErrorMessageOf([&] { world.Install(true); });
        EXPECT_NE(message.find("Configs/Definitions/Tests.Item.bytes: "), std::string::npos) << message;
    }
}

TEST(AssetsCacheHelperTests, EverySceneLoadAfterTheStartClearsTheCachesOfTheAssetsThatKeepThem) {
    InstallerWorld world;
    auto container = world.Install();
    auto& provider = container->Resolve<game::IDefinitionsProvider>();
    engine::SceneSystem& scenes = world.World().Engine().Scenes();
    scenes.RegisterSceneBuilder("Empty", [](engine::Scene&) {});
    // Building the helper is not enough to make it act: the scene load below happens before Start
    // and must leave the assets uncreated.
    game::AssetsCacheHelper helper(provider, scenes);
    scenes.LoadScene("Empty");
    world.World().Frames(1);
    for (game::ILazyDefinition* asset :
         dynamic_cast<game::DefinitionsProvider&>(provider).GetAllOfLazy<TaggedAsset>()) {
        EXPECT_FALSE(asset->IsCreated()) << "nothing is loaded before the start";
    }
    helper.Start();
    // The second Start must add nothing. With two loads to follow, a helper listening twice would
    // count 4 clears and not 2.
    helper.Start();
    scenes.LoadScene("Empty");
    world.World().Frames(1);
    scenes.LoadScene("Empty");
    world.World().Frames(1);
    // The count is kept in the asset itself, so the helper has to create the asset by the first of
    // these loads for both clears to be seen.
    EXPECT_EQ(provider.Get<TaggedAsset>("Gold").Clears, 2);
    EXPECT_EQ(provider.Get<TaggedAsset>("Amber").Clears, 2);
    // After Dispose a further load must leave the count at 2.
    helper.Dispose();
    scenes.LoadScene("Empty");
    world.World().Frames(1);
    EXPECT_EQ(provider.Get<TaggedAsset>("Gold").Clears, 2);
}

TEST(DefinitionsInstallerTests, ReferencesFindTheRecordsTheyNameWhateverWasReadFirst) {
    InstallerWorld world;
    // This table is read before the one its rows name, and names a data asset loaded only on use.
    world.Write(
        "Configs/Definitions/Tests.RefRow.json",
        R"([{"Asset": "Gold", "Row": "b"}, {"Asset": "", "Row": "missing"}, {"Asset": "a", "Row": ""}])");
    // Installing succeeds although "missing" names nothing and "a" is of the wrong type: a
    // reference is checked when it is followed, not when its table is read.
    auto container = world.Install();
    auto& provider = container->Resolve<game::IDefinitionsProvider>();
    const auto& rows = provider.GetAllOf<RefRow>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Asset->Label, "gold");
    EXPECT_EQ(rows[0]->Asset.Get(), &provider.Get<TaggedAsset>("Gold"));
    EXPECT_EQ(rows[0]->Row->Cost, 2);
    // An empty id is no reference; an unknown id and a record of another type are errors naming the id.
    EXPECT_FALSE(rows[1]->Asset.IsSet());
    EXPECT_EQ(rows[1]->Asset.Get(), nullptr);
    EXPECT_THAT([&] { rows[1]->Row.Get(); }, testing::ThrowsMessage<engine::KeyNotFoundException>(
                                                 testing::HasSubstr("\"missing\" does not exist")));
    EXPECT_THAT([&] { rows[2]->Asset.Get(); }, testing::ThrowsMessage<game::InvalidCastException>(
                                                   testing::HasSubstr("\"a\" is a Tests.TaggedItem")));
    // TryGet answers the same wrong type with null where Get throws.
    EXPECT_EQ(rows[2]->Asset.TryGet(), nullptr);
    // Written back, a reference is its id.
    const auto& type = dynamic_cast<const game::DefinitionType&>(*game::TypeRegistry::Find<RefRow>());
    // The type reads and writes rows by itself here, without a provider, so the ids pass through
    // as plain text and "Gold" comes back as "Gold".
    game::DefinitionTable table = type.ReadJsonTable(R"([{"Asset": "Gold", "Row": "b"}])", "rows");
    EXPECT_EQ(type.WriteJsonTable(table, 0), R"([{"Asset":"Gold","Row":"b"}])");
}
