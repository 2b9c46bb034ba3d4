/*
 * Registers the advertisement services with the root container and the advertisement module with
 * the meta modules, and separately declares the feature's message, record and component types. The
 * container creates the services from these registrations, so nothing is constructed here. The
 * no-ads settings are checked as soon as the root container is built, before an ad depends on
 * them.
 */
#include "game/Core/Advertisement/AdvertisementInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/Advertisement/Abstractions/AdvertisementEvents.h"
#include "game/Core/Advertisement/Abstractions/IAdWatchCount.h"
#include "game/Core/Advertisement/AdvertisementManager.h"
#include "game/Core/Advertisement/AdvertisementModule.h"
#include "game/Core/Advertisement/CASAdvertisementProvider.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Advertisement/AdvertisementsNoAdsConfig.h"
#include "game/IdleMonetization/Subscriptions/Core/DevelopmentSubscriptions.h"
#include "game/UI/Idle/PopUps/NoAdPopUp.h"
#include "game/UI/ModalBlockerWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdvertisementInstaller::InstallAdvertisement(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // One provider instance answers for the base class, its own type and its interfaces.
        builder.Register<CASAdvertisementProvider>(engine::Lifespan::Singleton)
            .As<AdvertisementProvider>()
            .AsSelfAndInterfaces();
        // Scoped, unlike the singletons around it: each scope that resolves the manager gets its
        // own, and within a scope IAdWatchCount leads to that same manager.
        builder.Register<AdvertisementManager>(engine::Lifespan::Scoped).AsSelf().As<IAdWatchCount>();
        // No subscription exists until the offers are built; a development build takes an offer the
        // player opens.
        builder.Register<DevelopmentSubscriptions>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        // A bad pacing setting fails the start, naming its field.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<AdvertisementsNoAdsConfig>().Validate(); });
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // Pairs the module with its state type; the default state provider supplies that state.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AdvertisementModuleState,
                                                                 AdvertisementModule>(builder);
    });
}

void AdvertisementInstaller::RegisterAdvertisementTypes(FeatureTypes& types) {
    types.Message<AdWatchEvent>();
    types.Message<AdFailEvent>();
    types.Record<AdvertisementsNoAdsConfig>();
    types.Component<ModalBlockerWindow>();
    types.Component<NoAdPopUp>();
}

}  // namespace game
