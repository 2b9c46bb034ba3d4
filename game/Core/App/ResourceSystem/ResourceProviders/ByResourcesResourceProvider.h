#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourcesMap.h"
#include "game/Core/App/ResourceSystem/ShippedContent.h"

namespace game {

// The resources shipped with the game, found through the generated resources map ("ResourcesMap",
// built from the content folder by the build). A loaded asset is kept while anyone holds it, so two
// loads of one name give the same object.
class ByResourcesResourceProvider final : public IResourceProvider {
public:
    static constexpr std::string_view ResourcesMapName = "ResourcesMap";

    ByResourcesResourceProvider(ResourcesMap mapping, ShippedContent content);

    // A provider over the "ResourcesMap" of `content`. Throws FileNotFoundException when there is no
    // map or an entry of a known type points at a file the content lacks (naming the asset), and
    // FormatException for a malformed map.
    static std::unique_ptr<ByResourcesResourceProvider> CreateFromGennedResMap(ShippedContent content);

    const ResourcesMap& Mapping() const { return _mapping; }

    // The entry of `name`; throws KeyNotFoundException for a name that is not in the map.
    const ResInfo& GetInfo(std::string_view name) const;
    using IResourceProvider::Load;
    // The shipped resource `name` loaded as `type`; throws KeyNotFoundException for an unknown name.
    AssetHandle Load(std::string_view name, const TypeDescriptor& type);

    bool Exist(std::string_view name) override { return _mapping.Contains(name); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    // Completes at once: shipped resources load synchronously.
    engine::Task<void> Preload(std::string name, engine::CancellationToken ct) override;
    // By the entry's own type, else by `requested`; throws KeyNotFoundException for an unknown name.
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor* requested) override;
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                             engine::CancellationToken ct) override;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    AssetHandle LoadEntry(std::string_view name, const ResInfo& info, const TypeDescriptor& type);

    ResourcesMap _mapping;
    ShippedContent _content;
    std::unordered_map<std::string, AssetHandle::Weak, TextHash, std::equal_to<>> _loaded;
};

}  // namespace game
