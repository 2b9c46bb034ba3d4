#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourcesMap.h"

namespace app {

// The data assets of a content folder, read straight from its files without an engine, for the
// content tools. Other asset kinds load as nothing. Loaded records are kept, so a name gives one object.
class ContentFolderResourceProvider final : public game::IResourceProvider {
public:
    // `mapping` lists the folder's assets; both outlive the provider.
    ContentFolderResourceProvider(std::filesystem::path root, const game::ResourcesMap& mapping);

    bool Exist(std::string_view name) override { return _mapping.Contains(name); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string name, engine::CancellationToken ct) override;
    // Throws KeyNotFoundException for an unknown name, and what the record's reader throws (naming
    // the file) for a broken data asset.
    game::AssetHandle LoadAsset(std::string_view name, const game::TypeDescriptor* requested) override;
    engine::Task<game::AssetHandle> LoadAssetAsync(std::string name, const game::TypeDescriptor* requested,
                                                   engine::CancellationToken ct) override;

    // The name a loaded record was loaded by, or empty.
    std::string NameOf(const game::IDefinition* record) const;

private:
    std::filesystem::path _root;
    const game::ResourcesMap& _mapping;
    std::map<std::string, game::AssetHandle, std::less<>> _loaded;
};

}  // namespace app
