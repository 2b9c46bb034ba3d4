/*
 * Packs a source folder, with one subfolder per bundle and a list file, into bundle files and
 * returns the manifest that describes them. Pack reads the list, checks it against the subfolders,
 * then takes each bundle in turn: FilesUnder gives its files, KindOf classifies each one, and the
 * builder makes the bytes that are written and measured. Bundles are written one by one, so an
 * exception in a later bundle leaves the earlier files on disk.
 */
#include "app/tools/BundlesPacker/BundlesPacker.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundleBuilder.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/serialization/JsonValue.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Services/Bundles/AssetsBundlesLoader.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct ListedBundle {
    std::int32_t version = 0;
    bool loadOnStart = false;
    std::vector<std::string> dependencies;
};

// The map sorts by bundle name, so the order of packing and of the manifest does not depend on the
// order in the list file. LoadOnStart and Dependencies may be left out and then mean false and
// none.
std::map<std::string, ListedBundle> ReadList(const fs::path& file) {
    const std::string text = engine::File::ReadAllText(file);
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, file.string());
    const engine::JsonValue root = document.Root();
    if (!root.IsObject()) root.FailExpected("an object of bundles");
    std::map<std::string, ListedBundle> bundles;
    for (const engine::JsonMember& member : root.Members()) {
        ListedBundle bundle;
        const std::int64_t version = member.value.Get("Version").AsInt64();
        // Checked while still 64 bits wide: 0x7FFFFFFF is the largest int32, so the cast below
        // keeps the value.
        if (version < 0 || version > 0x7FFFFFFF)
            member.value.Get("Version").Fail("a version is a whole number from 0");
        bundle.version = static_cast<std::int32_t>(version);
        if (auto flag = member.value.Find("LoadOnStart")) bundle.loadOnStart = flag->AsBool();
        if (auto dependencies = member.value.Find("Dependencies")) {
            for (engine::JsonValue dependency : dependencies->Elements())
                bundle.dependencies.emplace_back(dependency.AsString());
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated key
        // shows.
        if (!bundles.emplace(std::string(member.key), std::move(bundle)).second) {
            member.value.Fail("the bundle " + std::string(member.key) + " is listed twice");
        }
    }
    return bundles;
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), folder);
        // One part starting with a dot hides the file, so "a/.cache/b.txt" is skipped. The path is
        // relative, so dots in the folders above do not count.
        const bool hidden = std::any_of(relative.begin(), relative.end(),
                                        [](const fs::path& part) { return part.string().starts_with("."); });
        if (!hidden) files.push_back(relative);
    }
    // Directory iteration has no specified order; sorting adds the same files to the builder in
    // the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The kind goes to the bundle builder, the type name to the manifest.
struct PackedAsset {
    engine::BundleAssetKind kind;
    std::string typeName;
};

// The order of the tests decides: plain text returns before the JSON parser sees it, and the
// Templates and Scenes folders win over a "$type" tag. Elsewhere an object tagged "$type": "X" is
// stored as text with the type name X, and untagged JSON is a plain text asset.
PackedAsset KindOf(const std::string& path, const std::string& text, const std::string& where) {
    const std::string extension = fs::path(path).extension().string();
    if (extension == ".txt" || extension == ".bytes")
        return {engine::BundleAssetKind::Text, std::string(game::EngineAssetTypes::TextAsset)};
    if (extension != ".json")
        throw engine::FormatException(where + ": bundles hold JSON, .txt and .bytes assets only");
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, where);
    if (path.starts_with("Templates/"))
        return {engine::BundleAssetKind::Template, std::string(game::EngineAssetTypes::SceneObject)};
    if (path.starts_with("Scenes/")) return {engine::BundleAssetKind::Scene, "Engine.Scene"};
    if (document.Root().IsObject()) {
        if (auto tag = document.Root().Find("$type"))
            return {engine::BundleAssetKind::Text, std::string(tag->AsString())};
    }
    return {engine::BundleAssetKind::Text, std::string(game::EngineAssetTypes::TextAsset)};
}

}  // namespace

game::BundlesManifest BundlesPacker::Pack(const fs::path& sourceFolder, const fs::path& serverFolder) {
    const std::map<std::string, ListedBundle> listed = ReadList(sourceFolder / ListFileName);
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(sourceFolder)) {
        if (entry.is_directory() && !entry.path().filename().string().starts_with("."))
            folders.insert(entry.path().filename().string());
    }
    // Folders and list must agree both ways. This direction is checked before the output folder is
    // made, the other one in the loop below.
    for (const std::string& folder : folders) {
        if (!listed.contains(folder))
            throw engine::FormatException("The bundle folder " + folder + " is not in " + ListFileName);
    }
    const fs::path output = serverFolder / game::AssetsBundlesLoader::PlatformFolder;
    engine::Directory::CreateDirectory(output);
    std::map<std::string, std::string> resources;  // resource name → bundle
    std::vector<game::BundlesManifest::Entry> entries;
    std::vector<std::string> loadOnStart;
    for (const auto& [name, bundle] : listed) {
        if (!folders.contains(name))
            throw engine::FormatException("The bundle " + name + " of " + ListFileName + " has no folder");
        if (!game::BundlesManifest::IsPlainName(name))
            throw engine::FormatException("The bundle name \"" + name + "\" is not plain");
        engine::AssetBundleBuilder builder(name);
        game::BundleInfo info;
        info.BundleName = name;
        info.Version = bundle.version;
        info.Dependencies = bundle.dependencies;
        for (const fs::path& relative : FilesUnder(sourceFolder / name)) {
            // Forward slashes on every platform, which the folder tests in KindOf rely on.
            const std::string path = relative.generic_string();
            const std::string where = name + "/" + path;
            const std::string text = engine::File::ReadAllText(sourceFolder / name / relative);
            const PackedAsset asset = KindOf(path, text, where);
            // The resource name drops the folder and the last extension: "Scenes/Main.json"
            // becomes "Main".
            const std::string resource = relative.stem().string();
            // Resource names are unique across all bundles, not just within one. A failed emplace
            // returns the entry already there, so the message can name the bundle that holds it.
            if (auto [it, added] = resources.emplace(resource, name); !added) {
                throw engine::FormatException(where + ": the resource " + resource + " is in the bundle " +
                                              it->second + " already");
            }
            builder.Add(path, asset.kind, text);
            info.AssetsInfo.emplace_back(path, asset.typeName, game::ExtraDataMap{});
        }
        const std::vector<std::uint8_t> file = builder.Build();
        // The version is part of the file name: a bundle "ui" at version 3 gets a name starting
        // "ui.3.", so a new version does not overwrite the old file.
        engine::File::WriteAllBytes(output / (name + "." + std::to_string(bundle.version) + "." +
                                              std::string(game::AssetsBundlesLoader::BundleFileExtension)),
                                    file);
        // Checksum and size come from the same bytes that were written, and must be set before
        // info is moved into the entries.
        info.Crc = engine::AssetBundleBuilder::ChecksumOf(file);
        info.Size = static_cast<std::int64_t>(file.size());
        entries.emplace_back(name, std::move(info));
        if (bundle.loadOnStart) loadOnStart.push_back(name);
    }
    return game::BundlesManifest(std::move(entries), std::move(loadOnStart));
}

}  // namespace app
