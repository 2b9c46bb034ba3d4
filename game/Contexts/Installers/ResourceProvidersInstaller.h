#pragma once

#include <memory>
#include <string_view>

#include "engine/di/ContainerBuilder.h"

namespace game {

class ByResourcesResourceProvider;

// The root's content providers: the shipped resources (by the resources map), the bundle
// configuration read from them, the bundle resource provider, and the composite of both (bundles
// first) as the IResourceProvider every service gets; then the downloadable-content manager with the
// name provider of the loading scene. All but the shipped resources are made when first asked for.
class ResourceProvidersInstaller {
public:
    // The shipped data asset of the bundle configuration.
    static constexpr std::string_view BundlesConfigName = "BundlesConfig";

    static void Install(engine::ContainerBuilder& builder);
    // The same with the shipped resources already read (the root installs the tables from them at once).
    static void Install(engine::ContainerBuilder& builder,
                        std::unique_ptr<ByResourcesResourceProvider> shipped);
};

}  // namespace game
