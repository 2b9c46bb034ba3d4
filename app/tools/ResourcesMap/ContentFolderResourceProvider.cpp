/*
 * Finds a named asset through the mapping, reads its JSON file and turns it into a record through
 * the asset's definition type. Each record read is kept under its name, which both spares later
 * reads and lets NameOf go from a record back to its name.
 */
#include "app/tools/ResourcesMap/ContentFolderResourceProvider.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/DefinitionType.h"

namespace app {

ContentFolderResourceProvider::ContentFolderResourceProvider(std::filesystem::path root,
                                                             const game::ResourcesMap& mapping)
    : _root(std::move(root)), _mapping(mapping) {}

engine::Task<void> ContentFolderResourceProvider::Preload(std::string, engine::CancellationToken) {
    return engine::CompletedTask();
}

game::AssetHandle ContentFolderResourceProvider::LoadAsset(std::string_view name,
                                                           const game::TypeDescriptor*) {
    if (auto loaded = _loaded.find(name); loaded != _loaded.end()) return loaded->second;
    const game::ResInfo* info = _mapping.Find(name);
    if (!info) throw engine::KeyNotFoundException("The content has no asset \"" + std::string(name) + "\"");
    const auto* type = dynamic_cast<const game::DefinitionType*>(info->AssetType);
    // An asset of another kind gives an empty handle, which is not kept.
    if (!type) return {};
    // Map paths have no extension: "Units/Tank" is read from "Units/Tank.json" under the root.
    const std::filesystem::path file = _root / (info->Path + ".json");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw engine::FileNotFoundException("Cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    game::AssetHandle handle = game::AssetHandle::OfDefinition(
        type->ReadDataAsset(text.str(), info->AssetName, info->Path + ".json"), *type);
    // Reached only after a successful read, so a name that threw is tried afresh next time.
    _loaded.emplace(std::string(name), handle);
    return handle;
}

engine::Task<game::AssetHandle> ContentFolderResourceProvider::LoadAssetAsync(
    std::string name, const game::TypeDescriptor* requested, engine::CancellationToken) {
    co_return LoadAsset(name, requested);
}

std::string ContentFolderResourceProvider::NameOf(const game::IDefinition* record) const {
    // Compares addresses, so an equal record from elsewhere gives an empty name.
    for (const auto& [name, handle] : _loaded) {
        if (handle.Definition() == record) return name;
    }
    return {};
}

}  // namespace app
