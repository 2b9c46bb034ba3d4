/*
 * Registers where content is loaded from, as a chain in which a later provider is built from
 * earlier ones. Shipped resources go in as a finished instance; the bundle configuration is loaded
 * from them, the bundle provider is made from that configuration, and the composite joins the two
 * providers. The factories run on the first request, so a fault in the content shows up then and
 * not during Install.
 */
#include "game/Contexts/Installers/ResourceProvidersInstaller.h"

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/CompositeResourceProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"
#include "game/Services/Bundles/AssetBundlesToLoadProviders/AssetBundlesByLoadingSceneProvider.h"
#include "game/Services/Bundles/BundlesResourceProvider.h"
#include "game/Services/Bundles/DownloadableContentManager.h"

namespace game {

using engine::Lifespan;

// The asset registry and the audio system must already be current when this is called, because the
// shipped resources are created at once and not inside a factory.
void ResourceProvidersInstaller::Install(engine::ContainerBuilder& builder) {
    Install(builder, ByResourcesResourceProvider::CreateFromGennedResMap(
                         {engine::AssetRegistry::Current(), engine::AudioSystem::Current()}));
}

void ResourceProvidersInstaller::Install(engine::ContainerBuilder& builder,
                                         std::unique_ptr<ByResourcesResourceProvider> shipped) {
    // Ownership passes to the container here, so the caller's pointer is empty afterwards and the
    // shipped resources must be reached by resolving them.
    builder.RegisterInstance(std::move(shipped)).AsSelf();
    builder
        .RegisterFactory(
            Lifespan::Singleton,
            [](engine::Container& container) {
                // Asks the shipped provider directly and not IResourceProvider. The composite
                // needs the bundle provider, which needs this configuration, so going through the
                // composite would make a circle.
                std::shared_ptr<BundlesConfig> config =
                    container.Resolve<ByResourcesResourceProvider>().Load<BundlesConfig>(BundlesConfigName);
                if (!config)
                    throw engine::FileNotFoundException(
                        "The content has no bundle configuration \"BundlesConfig\"");
                // The container owns a copy of its own, so its lifetime does not hang on the
                // shared asset that Load returned.
                return std::make_unique<BundlesConfig>(*config);
            })
        .AsSelf();
    builder
        .RegisterFactory(
            Lifespan::Singleton,
            [](engine::Container& container) {
                BundlesManifest manifest =
                    BundlesResourceProvider::ShippedManifest(container.Resolve<engine::AssetRegistry>());
                return std::make_unique<BundlesResourceProvider>(
                    container.Resolve<BundlesConfig>(),
                    container.Resolve<engine::Application>().PersistentDataPath(), std::move(manifest));
            })
        .AsSelf();
    builder
        .RegisterFactory(Lifespan::Singleton,
                         [](engine::Container& container) {
                             // The order is the order of preference, bundles before shipped
                             // resources. The pointers do not own: both providers are singletons
                             // of the container, and resolving them here builds them before the
                             // composite that refers to them.
                             std::vector<IResourceProvider*> providers{
                                 &container.Resolve<BundlesResourceProvider>(),
                                 &container.Resolve<ByResourcesResourceProvider>()};
                             return std::make_unique<CompositeResourceProvider>(std::move(providers));
                         })
        .AsSelfAndInterfaces();
    // The object pools of the scene scopes load their prototypes through the providers.
    builder.Register<ResourcePrototypeProvider>(Lifespan::Singleton).AsInterfaces();
    builder.Register<AssetBundlesByLoadingSceneProvider>(Lifespan::Singleton).AsSelfAndInterfaces();
    // AssetBundlesByMaxPassedTierProvider joins here with the chapter progress module it reads.
    builder.Register<DownloadableContentManager>(Lifespan::Singleton).AsSelf();
}

}  // namespace game
