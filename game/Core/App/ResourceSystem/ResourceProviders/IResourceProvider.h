#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Core/App/ResourceSystem/AssetHandle.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {

// Loads assets by resource name: object templates, audio clips, localisation tables, configuration
// data assets. The loads are typed templates over the untyped operations that providers implement.
// Main thread; asynchronous loads resume there.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    // The asset `name` as T (an asset of another kind gives null). Throws when the name is unknown
    // (the message depends on the provider).
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return LoadAsset(name, TypeRegistry::Find<T>()).template As<T>();
    }

    template <class T>
    engine::Task<std::shared_ptr<T>> LoadAsync(std::string name, engine::CancellationToken ct) {
        AssetHandle asset = co_await LoadAssetAsync(std::move(name), TypeRegistry::Find<T>(), ct);
        co_return asset.template As<T>();
    }

    // Whether the provider knows the name.
    virtual bool Exist(std::string_view name) = 0;
    virtual bool CanLoadSynchronously(std::string_view name) = 0;
    // Makes a later load of `name` cheap.
    virtual engine::Task<void> Preload(std::string name, engine::CancellationToken ct) = 0;

    // The asset `name`; `requested` is the type asked for when it is registered, used when the
    // provider does not know the asset's own type. An empty handle when nothing was loaded.
    virtual AssetHandle LoadAsset(std::string_view name, const TypeDescriptor* requested) = 0;
    virtual engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* requested,
                                                     engine::CancellationToken ct) = 0;
};

}  // namespace game
