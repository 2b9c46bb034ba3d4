/*
 * Picks a provider for a name by walking the list in order and hands the call on to it. Preloads
 * and asynchronous loads take the first provider that has the name, while a synchronous load goes
 * on to the next one when a provider has the name but cannot load it at once. The two kinds of
 * load can therefore be served by different providers for one name.
 */
#include "game/Core/App/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"

#include <utility>

#include "engine/core/Exceptions.h"

namespace game {

CompositeResourceProvider::CompositeResourceProvider(std::vector<IResourceProvider*> providers)
    : _resourcesProviders(std::move(providers)) {}

bool CompositeResourceProvider::Exist(std::string_view name) {
    return FirstWith(name) != nullptr;
}

bool CompositeResourceProvider::CanLoadSynchronously(std::string_view name) {
    for (IResourceProvider* provider : _resourcesProviders) {
        if (provider->CanLoadSynchronously(name)) return true;
    }
    return false;
}

engine::Task<void> CompositeResourceProvider::Preload(std::string name, engine::CancellationToken ct) {
    IResourceProvider* provider = FirstWith(name);
    if (!provider) Fail(ResourceDoesNotExistExceptionPattern, name);
    co_await provider->Preload(std::move(name), ct);
}

AssetHandle CompositeResourceProvider::LoadAsset(std::string_view name, const TypeDescriptor* requested) {
    // Remembers that some provider had the name, so that the failure can tell "not synchronously"
    // from "not there at all".
    bool exists = false;
    for (IResourceProvider* provider : _resourcesProviders) {
        if (!provider->Exist(name)) continue;
        // The choice is final: an empty handle from this provider is returned as it is, and later
        // providers are not tried.
        if (provider->CanLoadSynchronously(name)) return provider->LoadAsset(name, requested);
        exists = true;
    }
    Fail(exists ? CanNotLoadSynchronouslyExceptionPattern : ResourceDoesNotExistExceptionPattern, name);
}

engine::Task<AssetHandle> CompositeResourceProvider::LoadAssetAsync(std::string name,
                                                                    const TypeDescriptor* requested,
                                                                    engine::CancellationToken ct) {
    IResourceProvider* provider = FirstWith(name);
    if (!provider) Fail(ResourceDoesNotExistExceptionPattern, name);
    co_return co_await provider->LoadAssetAsync(std::move(name), requested, ct);
}

IResourceProvider* CompositeResourceProvider::FirstWith(std::string_view name) const {
    for (IResourceProvider* provider : _resourcesProviders) {
        if (provider->Exist(name)) return provider;
    }
    return nullptr;
}

// `pattern` must contain "{0}": without it `find` gives npos and `replace` throws
// std::out_of_range instead of the intended error.
void CompositeResourceProvider::Fail(std::string_view pattern, std::string_view name) {
    std::string message(pattern);
    message.replace(message.find("{0}"), 3, name);
    throw engine::Exception(message);
}

}  // namespace game
