/*
 * Wires rewarded ads together: provider and manager go into the root rows, the pacing module into
 * the meta rows, and the event and config types are declared separately. The manager takes both
 * the provider and the module as dependencies, so a scope that resolves it must see both rows.
 */
#include "game/Services/Advertisement/AdvertisementInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Core/App/Advertisement/IAdWatchCount.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Advertisement/AdvertisementsNoAdsConfig.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Services/Advertisement/AdvertisementModule.h"
#include "game/Services/Advertisement/CASAdvertisementProvider.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdvertisementInstaller::InstallAdvertisement(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // Registered under the abstract type as well, because AdvertisementManager asks for
        // AdvertisementProvider&; its start interfaces let the container begin initialisation.
        builder.Register<CASAdvertisementProvider>(engine::Lifespan::Singleton)
            .As<AdvertisementProvider>()
            .AsSelfAndInterfaces();
        // Scoped because the constructor fixes core or meta from its own container; a shared
        // instance would report the same stage everywhere.
        builder.Register<AdvertisementManager>(engine::Lifespan::Scoped).AsSelf().As<IAdWatchCount>();
        // A bad pacing setting fails the start, naming its field.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<AdvertisementsNoAdsConfig>().Validate(); });
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AdvertisementModuleState,
                                                                 AdvertisementModule>(builder);
    });
}

void AdvertisementInstaller::RegisterAdvertisementTypes(FeatureTypes& types) {
    types.Message<AdWatchEvent>();
    types.Message<AdFailEvent>();
    types.Record<AdvertisementsNoAdsConfig>();
}

}  // namespace game
