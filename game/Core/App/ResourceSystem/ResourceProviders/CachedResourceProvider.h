#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/IDisposable.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace engine {
class AssetRegistry;
}

namespace game {

// Wraps a provider and keeps what it loaded, by name: the base is asked once per name, also when it
// gave nothing. Two asynchronous loads of one name that overlap both ask the base; the cache keeps
// the result of the one that finishes last.
class CachedResourceProvider final : public IResourceProvider, public engine::IDisposable {
public:
    // `baseProvider` and `assets` outlive this one.
    CachedResourceProvider(IResourceProvider& baseProvider, engine::AssetRegistry& assets)
        : _baseResourceProvider(baseProvider), _assets(assets) {}

    bool Exist(std::string_view name) override { return _baseResourceProvider.Exist(name); }
    bool CanLoadSynchronously(std::string_view name) override {
        return _baseResourceProvider.CanLoadSynchronously(name);
    }
    engine::Task<void> Preload(std::string name, engine::CancellationToken ct) override {
        return _baseResourceProvider.Preload(std::move(name), ct);
    }
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor* requested) override;
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                             engine::CancellationToken ct) override;

    // Empties the cache and asks the engine to release the assets nobody uses any more.
    void Dispose() override;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, AssetHandle, TextHash, std::equal_to<>> _cache;
    IResourceProvider& _baseResourceProvider;
    engine::AssetRegistry& _assets;
};

}  // namespace game
