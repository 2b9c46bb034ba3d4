/*
 * Loads shipped assets by name through a resources map that gives each name a content path and a
 * type. CreateFromGennedResMap reads the map and checks it against the content before it makes a
 * provider. Loads then look up their entry with GetInfo, which throws for an unknown name, and
 * pass it to LoadEntry. That method remembers results weakly, so callers can share an object while
 * one of them holds it, without the provider keeping it alive.
 */
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/ResourceSystem/TypeDescriptor.h"

namespace game {

ByResourcesResourceProvider::ByResourcesResourceProvider(ResourcesMap mapping, ShippedContent content)
    : _mapping(std::move(mapping)), _content(content) {}

std::unique_ptr<ByResourcesResourceProvider> ByResourcesResourceProvider::CreateFromGennedResMap(
    ShippedContent content) {
    auto text = content.assets.TryLoadText(ResourcesMapName);
    if (!text) {
        throw engine::FileNotFoundException("The content has no resources map \"" +
                                            std::string(ResourcesMapName) + "\"");
    }
    ResourcesMap mapping = ResourcesMap::Parse(text->text, text->path);
    for (const auto& [name, info] : mapping.Entries()) {
        // An entry whose type name was not resolved passes unchecked, because only a descriptor
        // knows which files to look for.
        if (info.AssetType && !info.AssetType->ShippedExists(content, info.Path)) {
            throw engine::FileNotFoundException("The resources map lists the asset \"" + name + "\" at \"" +
                                                info.Path + "\", but the content has no such file");
        }
    }
    return std::make_unique<ByResourcesResourceProvider>(std::move(mapping), content);
}

const ResInfo& ByResourcesResourceProvider::GetInfo(std::string_view name) const {
    if (const ResInfo* info = _mapping.Find(name)) return *info;
    throw engine::KeyNotFoundException("The resources map has no asset \"" + std::string(name) + "\"");
}

AssetHandle ByResourcesResourceProvider::Load(std::string_view name, const TypeDescriptor& type) {
    return LoadEntry(name, GetInfo(name), type);
}

engine::Task<void> ByResourcesResourceProvider::Preload(std::string, engine::CancellationToken) {
    // The name is not looked up, so an unknown one fails at its load and not here.
    return engine::CompletedTask();
}

AssetHandle ByResourcesResourceProvider::LoadAsset(std::string_view name, const TypeDescriptor* requested) {
    const ResInfo& info = GetInfo(name);
    // The map's type wins over the requested one, which serves only entries with an unresolved
    // type; with neither, the handle is empty. Load, in contrast, uses the caller's type.
    const TypeDescriptor* type = info.AssetType ? info.AssetType : requested;
    if (!type) return {};
    return LoadEntry(name, info, *type);
}

engine::Task<AssetHandle> ByResourcesResourceProvider::LoadAssetAsync(std::string name,
                                                                      const TypeDescriptor* requested,
                                                                      engine::CancellationToken) {
    // A coroutine, so that a failure reaches the awaiter.
    co_return LoadAsset(name, requested);
}

AssetHandle ByResourcesResourceProvider::LoadEntry(std::string_view name, const ResInfo& info,
                                                   const TypeDescriptor& type) {
    auto cached = _loaded.find(name);
    if (cached != _loaded.end()) {
        // The type must match too, as another descriptor may make a different object from the same
        // name. In that case the new object takes over the entry below.
        if (AssetHandle alive = cached->second.Lock(); alive && alive.Type() == &type) return alive;
    }
    AssetHandle loaded = type.LoadShipped(
        _content, info.AssetName.empty() ? name : std::string_view(info.AssetName), info.Path);
    // An empty result is not remembered, so the next call tries to load again.
    if (loaded) {
        if (cached != _loaded.end()) {
            cached->second = loaded.Downgrade();
        } else {
            _loaded.emplace(std::string(name), loaded.Downgrade());
        }
    }
    return loaded;
}

}  // namespace game
