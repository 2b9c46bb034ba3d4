#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/CancellationToken.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Services/Bundles/Configuration/BundleAssetInfo.h"

namespace game {

// A resource provider over content bundles: what the loading flow and the content downloads need of
// one beyond loading resources. Main thread.
class AbstractBundleResourceProvider : public IResourceProvider {
public:
    // Unloads every loaded bundle; without `unloadAllLoadedObjects` what was loaded from them stays usable.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
    // The bundle that holds the resource, downloaded when needed and loaded.
    virtual engine::Task<std::shared_ptr<engine::AssetBundle>> LoadBundleByResourceName(
        std::string resourceName, engine::CancellationToken ct) = 0;
    // The state of the bundle that holds the resource; null for an unknown resource.
    virtual std::shared_ptr<BundleAssetInfo> GetBundleInfoForResource(std::string_view resourceName) = 0;
    // Downloads the bundle's file unless a valid one is cached; does not load it.
    virtual engine::Task<void> DownloadBundle(std::shared_ptr<BundleAssetInfo> info,
                                              engine::CancellationToken ct) = 0;
};

}  // namespace game
