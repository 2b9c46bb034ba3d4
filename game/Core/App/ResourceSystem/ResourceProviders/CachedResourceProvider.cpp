/*
 * Answers loads from a cache keyed by name and turns to the wrapped provider on a miss.
 * Synchronous and asynchronous loads share that cache. A hit ignores `requested`: the handle of
 * the earlier load comes back whatever type is asked for.
 */
#include "game/Core/App/ResourceSystem/ResourceProviders/CachedResourceProvider.h"

#include <utility>

#include "engine/scene/AssetRegistry.h"

namespace game {

AssetHandle CachedResourceProvider::LoadAsset(std::string_view name, const TypeDescriptor* requested) {
    if (auto cached = _cache.find(name); cached != _cache.end()) return cached->second;
    AssetHandle loaded = _baseResourceProvider.LoadAsset(name, requested);
    _cache.emplace(std::string(name), loaded);
    return loaded;
}

engine::Task<AssetHandle> CachedResourceProvider::LoadAssetAsync(std::string name,
                                                                 const TypeDescriptor* requested,
                                                                 engine::CancellationToken ct) {
    if (auto cached = _cache.find(name); cached != _cache.end()) co_return cached->second;
    AssetHandle loaded = co_await _baseResourceProvider.LoadAssetAsync(name, requested, ct);
    _cache.insert_or_assign(std::move(name), loaded);
    co_return loaded;
}

void CachedResourceProvider::Dispose() {
    // The handles go first, or the cache itself would still hold the assets when the engine looks
    // for unused ones.
    _cache.clear();
    _assets.UnloadUnusedAssets().Forget();
}

}  // namespace game
