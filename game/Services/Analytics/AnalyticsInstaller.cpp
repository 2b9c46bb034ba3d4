/*
 * Registers the analytics services with the container in three steps: the Firebase start, the
 * remaining root services and the unique-events meta module. The services are singletons, so both
 * networks write through one AnalyticsSdk and thus one event file. The networks are registered by
 * their interfaces, and AndroidAnalyticsProvider takes them as a list of IAnalyticsNetwork and
 * passes events on to them. RegisterAnalyticsTypes is separate from this and records the settings
 * types.
 */
#include "game/Services/Analytics/AnalyticsInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Services/Analytics/AnalyticsNetworks/FirebaseAnalyticsNetwork.h"
#include "game/Services/Analytics/AnalyticsNetworks/TenjinAnalyticsNetwork.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/AnalyticsProviders/AndroidAnalyticsProvider.h"
#include "game/Services/Analytics/CloudMessagingSdk.h"
#include "game/Services/Analytics/FirebaseCloudMessaging.h"
#include "game/Services/Analytics/FirebaseService.h"
#include "game/Services/Analytics/Modules/AnalyticsUniqueEventsModule.h"
#include "game/Services/Analytics/TenjinProvider.h"
#include "game/Services/Analytics/TenjinSettings.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AnalyticsInstaller::InstallAnalytics(const FeatureRows& rows) {
    rows.Root<FirebaseStart>([](engine::ContainerBuilder& builder) {
        builder.Register<FirebaseService>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        // The remote-message registration waits for the SDK's start, so it comes after it.
        builder.Register<CloudMessagingSdk>(engine::Lifespan::Singleton).AsSelf();
        // Registered by its interfaces alone, so other code can't ask for the class itself.
        builder.Register<FirebaseCloudMessaging>(engine::Lifespan::Singleton).AsInterfaces();
    });
    rows.Root([](engine::ContainerBuilder& builder) {
        // A factory is needed because the constructor takes a plain path and two strings, which
        // can't be looked up by type. The device identifier is the value to mask and its hash the
        // text written in its place.
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 const engine::Device& device = container.Resolve<engine::Device>();
                                 return std::make_unique<AnalyticsSdk>(
                                     container.Resolve<engine::Application>().PersistentDataPath(),
                                     device.UniqueIdentifier(), device.UniqueIdentifierHash());
                             })
            .AsSelf();
        // Another network added here needs a Type() of its own: the provider's constructor throws
        // when two report the same one.
        builder.Register<TenjinAnalyticsNetwork>(engine::Lifespan::Singleton).AsInterfaces();
        builder.Register<FirebaseAnalyticsNetwork>(engine::Lifespan::Singleton).AsInterfaces();
        builder.Register<AndroidAnalyticsProvider>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<LazyAnalytics>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<TenjinProvider>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AnalyticsUniqueEventsState,
                                                                 AnalyticsUniqueEventsModule>(builder);
    });
}

void AnalyticsInstaller::InstallCustomEvents(const FeatureRows&) {}

void AnalyticsInstaller::RegisterAnalyticsTypes(FeatureTypes& types) {
    types.Record<TenjinSettings>();
    types.Record<PlatformStandInsConfig>();
}

}  // namespace game
