/*
 * Builds a resources map from a content folder and checks which files are listed, with what type,
 * path and extra data, and which content makes the build fail. ContentFolder registers the small
 * record types declared here and writes the files; each test then hands its path to
 * ResourcesMapBuilder::Build. The last test goes the whole way: it saves the map into the same
 * folder, starts an engine on it and finds a group from the id of one of its parts. The extra data
 * written at build time is what makes that lookup possible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/tools/ResourcesMap/ResourcesMapBuilder.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Contexts/Installers/DefinitionsInstaller.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Definitions/IShouldBeInExtraData.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace resources_map_builder_tests {

// A part: a data asset with an id.
struct Part final : game::DataAssetById {
    // Content files name this text in "$type", so it must match them exactly.
    static constexpr std::string_view TypeName = "ToolTests.Part";
    float Power = 0;
    template <class V>
    void Visit(V& v) {
        // The name given here is both the JSON key and the word that errors start with, as in the
        // "Power:" case below.
        v("Power", Power);
    }
};

// A group of parts: each part listed gets "PartGroup" → the group's id in its extra data.
struct PartGroup final : game::DataAssetById, game::IShouldBeInExtraData {
    static constexpr std::string_view TypeName = "ToolTests.PartGroup";
    std::vector<game::AssetReference<Part>> Parts;
    std::vector<std::shared_ptr<const game::IDefinitionById>> InObjects(
        game::IResourceProvider& resources) const override {
        std::vector<std::shared_ptr<const game::IDefinitionById>> parts;
        // References are resolved through the provider passed in, so the parts must be loadable
        // from it, and they come back in the order in which they are listed.
        for (const auto& part : Parts) parts.push_back(part.Load(resources));
        return parts;
    }
    template <class V>
    void Visit(V& v) {
        v("Parts", Parts);
    }
};

// A single record without an id.
struct Settings final : game::IDefinitionSingle {
    // Being an IDefinitionSingle it has no id, so its map entry gets no DefinitionId.
    static constexpr std::string_view TypeName = "ToolTests.Settings";
    bool Loud = false;
    template <class V>
    void Visit(V& v) {
        v("Loud", Loud);
    }
};

class ContentFolder {
public:
    // The types have to be known before Build reads a "$type". Each test, and each case of the
    // failure test, makes its own folder, so registering the same types again in one process has
    // to work.
    ContentFolder() {
        game::EngineAssetTypes::Register();
        game::RegisterDefinitionType<Part>();
        game::RegisterDefinitionType<PartGroup>();
        game::RegisterDefinitionType<Settings>();
    }
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _folder.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the text byte for byte on every platform, and the temporary stream
        // closes the file before the statement ends.
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    testing_support::TempFolder _folder;
};

// Gives the message of an engine exception; a build that passes gives "<no error>", which matches
// none of the expected texts.
std::string BuildError(const ContentFolder& content) {
    try {
        app::ResourcesMapBuilder::Build(content.Path());
    } catch (const engine::Exception& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace resources_map_builder_tests

using namespace resources_map_builder_tests;

TEST(ResourcesMapBuilderTests, EveryAssetIsListedByNameWithItsTypeAndPath) {
    ContentFolder content;
    content.Write("Localization/en.json", R"({"Play": "Play"})");
    content.Write("Templates/UI/Window.json", R"({"name": "Window"})");
    content.Write("Audio/Click.wav", "RIFF");
    content.Write("Configs/Sword.json", R"({"$type": "ToolTests.Part", "Power": 3})");
    content.Write("Configs/Settings.json", R"({"$type": "ToolTests.Settings", "Loud": true})");
    // This and the next four files must stay out of the map: a definitions list, a scene, a file
    // in a hidden folder, a sprite picture and the map itself.
    content.Write("Configs/Definitions/ToolTests.Part.json", "[]");
    content.Write("Scenes/Start.json", "{}");
    content.Write(".hidden/Secret.json", "{}");
    content.Write("Sprites/Icon.png", "png");
    content.Write("ResourcesMap.json", "{}");
    const game::ResourcesMap map = app::ResourcesMapBuilder::Build(content.Path());
    std::vector<std::string> names;
    for (const auto& [name, info] : map.Entries()) names.push_back(name);
    // The order is that of the paths, not of the names: Localization/en.json comes before
    // Templates/UI/Window.json, so en precedes Window.
    EXPECT_EQ(names, (std::vector<std::string>{"Click", "Settings", "Sword", "en", "Window"}));
    EXPECT_EQ(map.Find("Click")->AssetTypeName, "Engine.AudioClip");
    EXPECT_EQ(map.Find("Window")->AssetTypeName, "Engine.SceneObject");
    // The path is relative to the content folder and has lost its extension.
    EXPECT_EQ(map.Find("Window")->Path, "Templates/UI/Window");
    // The folder decides the type of a JSON file without "$type": under Localization it is text,
    // under Templates a scene object.
    EXPECT_EQ(map.Find("en")->AssetTypeName, "Engine.TextAsset");
    const game::ResInfo& sword = *map.Find("Sword");
    EXPECT_EQ(sword.AssetTypeName, "ToolTests.Part");
    EXPECT_EQ(sword.Path, "Configs/Sword");
    // The file gives no id of its own; the id is the asset's name, Sword.
    EXPECT_EQ(sword.ExtraInfo, (game::ExtraDataMap{{"DefinitionId", "Sword"}}));
    EXPECT_TRUE(map.Find("Settings")->ExtraInfo.empty());
}

TEST(ResourcesMapBuilderTests, BadContentFailsTheBuildNamingTheFiles) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        std::string expected;
    };
    // Names must be unique across folders and extensions, hence the two Swords. Engine.TextAsset
    // shows that a known type is not enough, as a config must be a record. The cut-off
    // localization file fails although it would be listed as plain text.
    const std::vector<Case> cases = {
        {{{"A/Sword.json", "{}"}, {"B/Sword.txt", "x"}},
         "Two assets are named Sword: A/Sword.json and B/Sword.txt"},
        {{{"Configs/Axe.json", R"({"$type": "ToolTests.Axe"})"}},
         "Configs/Axe.json: the data asset names the unknown type ToolTests.Axe"},
        {{{"Configs/Axe.json", R"({"$type": "Engine.TextAsset"})"}},
         "Configs/Axe.json: Engine.TextAsset is not a configuration record type"},
        {{{"Configs/Axe.json", R"({"$type": "ToolTests.Part", "Power": "high"})"}},
         "Configs/Axe.json: Power:"},
        {{{"Localization/en.json", R"({"Play": )"}}, "Localization/en.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the files of one failure out of the next.
        ContentFolder content;
        for (const auto& [path, text] : c.files) content.Write(path, text);
        const std::string message = BuildError(content);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST(ResourcesMapBuilderTests, TheGroupOfAListedRecordIsFoundFromTheRecordsIdAfterInstallation) {
    ContentFolder content;
    content.Write("Configs/Sword.json", R"({"$type": "ToolTests.Part", "Power": 3})");
    content.Write("Configs/Axe.json", R"({"$type": "ToolTests.Part", "Power": 5})");
    // The group names its parts by asset name alone, without folder or extension.
    content.Write(
        "Configs/Blades.json",
        R"({"$type": "ToolTests.PartGroup", "Parts": [{"objectName": "Sword"}, {"objectName": "Axe"}]})");
    const game::ResourcesMap map = app::ResourcesMapBuilder::Build(content.Path());
    // The key is the group's type name without its "ToolTests." prefix and the value is the
    // group's id. The group itself gets no such entry, only its own id.
    EXPECT_EQ(map.Find("Sword")->ExtraInfo,
              (game::ExtraDataMap{{"DefinitionId", "Sword"}, {"PartGroup", "Blades"}}));
    EXPECT_EQ(map.Find("Blades")->ExtraInfo, (game::ExtraDataMap{{"DefinitionId", "Blades"}}));
    // The map has to be on disk before the engine starts on this folder and the provider is
    // created from it.
    content.Write("ResourcesMap.json", map.ToJson());

    engine::EngineOptions options;
    options.contentFolder = content.Path();
    testing_support::HeadlessWorld world(options);
    auto shipped = game::ByResourcesResourceProvider::CreateFromGennedResMap(
        {world.Engine().Assets(), world.Engine().Audio()});
    engine::ContainerBuilder builder;
    game::DefinitionsInstaller::InstallDefinitions(builder, *shipped, false);
    auto container = builder.Build();
    auto& definitions = container->Resolve<game::IDefinitionsProvider>();
    // Follows Axe's extra data, where PartGroup is Blades, and loads the record with that id.
    PartGroup& group = definitions.GetFromExtraData<PartGroup>("Axe");
    EXPECT_EQ(group.Id(), "Blades");
    // The second part listed is Axe with Power 5; the Sword would give 3.
    EXPECT_EQ(group.Parts.at(1).Load(*shipped)->Power, 5);
}
