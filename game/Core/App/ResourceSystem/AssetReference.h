#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"

namespace game {

// A reference to an asset by resource name, kept in configuration records and data assets. The asset
// is loaded through a provider on first use and kept until Clear(); a direct object, when set, is used
// as is and nothing is loaded.
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string objectName) : _objectName(std::move(objectName)) {}

    const std::string& ObjectName() const { return _objectName; }
    // The asset's name in the authoring tool; not read at run time.
    const std::string& AssetDbName() const { return _assetDbName; }

    // The direct object, or the loaded one, or a new load (null when the provider gives nothing of
    // type T). Throws what the provider throws for an unknown name.
    std::shared_ptr<T> Load(IResourceProvider& resProvider) const {
        if (_object) return _object;
        if (_cached) return _cached;
        _cached = resProvider.Load<T>(_objectName);
        return _cached;
    }

    engine::Task<std::shared_ptr<T>> LoadAsync(IResourceProvider& resProvider,
                                               engine::CancellationToken token) const {
        if (_object) co_return _object;
        if (_cached) co_return _cached;
        std::shared_ptr<T> loaded = co_await resProvider.LoadAsync<T>(_objectName, token);
        _cached = loaded;
        co_return loaded;
    }

    // Forgets the loaded object; the next Load loads again.
    void Clear() { _cached.reset(); }

    // Sets the direct object (null: none).
    void SetObject(std::shared_ptr<T> object) { _object = std::move(object); }
    // The direct object, or null.
    const std::shared_ptr<T>& Object() const { return _object; }

    template <class V>
    void Visit(V& v) {
        v("objectName", _objectName);
        v("assetDbName", _assetDbName);
    }

private:
    std::string _objectName;
    std::string _assetDbName;
    std::shared_ptr<T> _object;
    mutable std::shared_ptr<T> _cached;
};

}  // namespace game
