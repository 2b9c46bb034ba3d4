/*
 * Turns a folder of content files into a resources map in two stages. The first lists the files,
 * gives each a type from its extension or JSON content, and makes a provisional map without extra
 * information. The second reads the data assets through a provider over that map: first the
 * grouping records, to learn which records they list, then every data asset, to fill in its extra
 * information. Both passes share one provider, and the group entries are keyed by record address,
 * so the provider has to live through both.
 */
#include "app/tools/ResourcesMap/ResourcesMapBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tools/ResourcesMap/ContentFolderResourceProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/serialization/JsonValue.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IShouldBeInExtraData.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/ResourceSystem/ResourceExtraInfoManager.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw engine::IOException("Cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

bool IsListed(const std::string& relative) {
    if (relative == ResourcesMapBuilder::MapFileName) return false;
    if (relative.starts_with("Configs/Definitions/") || relative.starts_with("Scenes/")) return false;
    // Hidden folders count too: "UI/.cache/a.json" is left out because of its middle part.
    for (const auto& part : fs::path(relative)) {
        if (part.string().starts_with(".")) return false;
    }
    return true;
}

// The type name of a JSON asset: its "$type" when it has one, else a template or a text asset.
std::string JsonAssetType(const std::string& relative, const std::string& text) {
    // Parsed even when it ends up as a plain text asset, so malformed JSON in a listed file stops
    // the build.
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, relative);
    const engine::JsonValue root = document.Root();
    if (root.IsObject()) {
        // The tag is looked at before the folder, so a tagged file under "Templates/" is still a
        // data asset. A root that is not an object cannot have a tag and goes by its folder.
        if (auto tag = root.Find("$type")) {
            const std::string name(tag->AsString());
            const game::TypeDescriptor* type = game::TypeRegistry::FindEither(name, name);
            if (!type)
                throw engine::FormatException(relative + ": the data asset names the unknown type " + name);
            if (!dynamic_cast<const game::DefinitionType*>(type)) {
                throw engine::FormatException(relative + ": " + name + " is not a configuration record type");
            }
            return type->FullName();
        }
    }
    if (relative.starts_with("Templates/")) return std::string(game::EngineAssetTypes::SceneObject);
    return std::string(game::EngineAssetTypes::TextAsset);
}

// Gives every record a grouping record lists the entry "<group key> → <group id>".
class GroupingExtraInfoProvider final : public game::IResourceExtraInfoProvider {
public:
    explicit GroupingExtraInfoProvider(std::map<const game::IDefinition*, game::ExtraDataMap> entries)
        : _entries(std::move(entries)) {}

    bool CanProvideFor(const game::AssetHandle& object) const override {
        return _entries.contains(object.Definition());
    }
    void Provide(const game::AssetHandle& object, game::ExtraDataMap& data) const override {
        // at throws for a record without entries, so CanProvideFor must have said yes first. A key
        // already in data is overwritten.
        for (const auto& [key, value] : _entries.at(object.Definition())) data.insert_or_assign(key, value);
    }

private:
    std::map<const game::IDefinition*, game::ExtraDataMap> _entries;
};

// Registers a provider for as long as it lives.
class ScopedExtraInfoProvider {
public:
    explicit ScopedExtraInfoProvider(std::shared_ptr<game::IResourceExtraInfoProvider> provider)
        : _provider(std::move(provider)) {
        game::ResourceExtraInfoManager::Register(_provider);
    }
    // Takes the provider off the shared list even when the build throws; left there, it would meet
    // later builds with the addresses of this build's records.
    ~ScopedExtraInfoProvider() { std::erase(game::ResourceExtraInfoManager::InfoProviders(), _provider); }
    // A copy's destructor would end the registration while the original still lives.
    ScopedExtraInfoProvider(const ScopedExtraInfoProvider&) = delete;
    ScopedExtraInfoProvider& operator=(const ScopedExtraInfoProvider&) = delete;

private:
    std::shared_ptr<game::IResourceExtraInfoProvider> _provider;
};

}  // namespace

game::ResourcesMap ResourcesMapBuilder::Build(const fs::path& contentRoot) {
    if (!fs::is_directory(contentRoot))
        throw engine::IOException("No content folder " + contentRoot.string());
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(contentRoot)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), contentRoot).generic_string();
        if (IsListed(relative)) files.push_back(std::move(relative));
    }
    // Directory iteration has no set order; sorting makes the order of processing, and so which
    // name clash is reported first, repeatable.
    std::sort(files.begin(), files.end());

    game::ResourcesMap listed;
    std::map<std::string, std::string> fileOfName;
    for (const std::string& relative : files) {
        const fs::path file(relative);
        const std::string extension = file.extension().string();
        std::string type;
        if (extension == ".json") {
            type = JsonAssetType(relative, ReadFile(contentRoot / file));
        } else if (extension == ".txt" || extension == ".bytes") {
            type = game::EngineAssetTypes::TextAsset;
        } else if (extension == ".wav") {
            type = game::EngineAssetTypes::AudioClip;
        } else {
            continue;
        }
        // The folder is not part of the name, so "Units/Tank.json" and "Texts/Tank.txt" clash.
        // emplace leaves the first entry in place and hands it back for the message.
        const std::string name = file.stem().string();
        if (auto [taken, added] = fileOfName.emplace(name, relative); !added) {
            throw engine::ArgumentException("Two assets are named " + name + ": " + taken->second + " and " +
                                            relative);
        }
        std::string path = (file.parent_path() / file.stem()).generic_string();
        listed.Add(name, game::ResInfo(name, std::move(type), {}, std::move(path)));
    }

    // Every data asset is read: its id, the groups it is listed in, the extra information of the providers.
    ContentFolderResourceProvider provider(contentRoot, listed);
    std::map<const game::IDefinition*, game::ExtraDataMap> groupEntries;
    for (const auto& [name, info] : listed.Entries()) {
        const auto* type = dynamic_cast<const game::DefinitionType*>(info.AssetType);
        if (!type || !type->IsA<game::IShouldBeInExtraData>()) continue;
        const auto* group =
            dynamic_cast<const game::IShouldBeInExtraData*>(provider.LoadAsset(name, type).Definition());
        for (const auto& member : group->InObjects(provider)) {
            // Looked up by address later, so members have to be the very objects the provider
            // hands out. If two groups share a key for one record, the group visited last wins.
            groupEntries[member.get()].insert_or_assign(group->ExtraDataKey(), group->Id());
        }
    }
    // Has to stand after the loop that fills the entries and before the pass that calls Process.
    ScopedExtraInfoProvider grouping(std::make_shared<GroupingExtraInfoProvider>(std::move(groupEntries)));

    // The provider still looks names up in listed, so the finished entries go into a map of their
    // own.
    game::ResourcesMap map;
    for (const auto& [name, info] : listed.Entries()) {
        game::ExtraDataMap extraInfo;
        if (dynamic_cast<const game::DefinitionType*>(info.AssetType)) {
            const game::AssetHandle asset = provider.LoadAsset(name, info.AssetType);
            // A record without an id gets no id entry; one with an id has the entry before the
            // providers run.
            if (auto* byId = dynamic_cast<const game::IDefinitionById*>(asset.Definition())) {
                extraInfo.emplace(std::string(game::IDefinitionById::IdKeyResMap), byId->Id());
            }
            game::ResourceExtraInfoManager::Process(asset, extraInfo);
        }
        map.Add(name, game::ResInfo(info.AssetName, info.AssetTypeName, std::move(extraInfo), info.Path));
    }
    return map;
}

}  // namespace app
