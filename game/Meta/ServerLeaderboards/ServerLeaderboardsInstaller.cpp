/*
 * Registers the follower and might leaderboards, with their saved states and shared services, in
 * the dependency container. Each board pairs a state type with a module type; a template per score
 * source builds the module from resolved services, and ExposeBoard publishes it under the common
 * interfaces. The config and sprite records that the factories read through IDefinitionsProvider
 * are declared separately in RegisterServerLeaderboardsTypes.
 */
#include "game/Meta/ServerLeaderboards/ServerLeaderboardsInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ByTierMightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalMightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Meta/ServerLeaderboards/LeaderboardPlayerSource.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardServices.h"
#include "game/Meta/ServerLeaderboards/SpriteMap.h"
#include "game/Meta/ServerLeaderboards/TimedLeaderboardConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// One registration answers for the concrete type and for each listed interface, so code that asks
// for any of them reaches the same singleton.
template <class TModule>
void ExposeBoard(engine::RegistrationOf<TModule>& registration) {
    registration.AsSelf()
        .template As<IModule, ILeaderboardModule, IResettablePublisher, ITimeLimited, IAfterAuthStartable,
                     engine::IDisposable>();
}

// TState must be different for each board, since the state is resolved by its type; two boards
// sharing one would share group, score and claim.
template <class TState, class TModule>
void RegisterFollowersBoard(engine::ContainerBuilder& builder) {
    // The factory runs when the container builds the module, not here, so what it resolves may be
    // registered later. The argument order must match the module's constructor.
    auto registration = builder.RegisterFactory(engine::Lifespan::Singleton, [](engine::Container& c) {
        return std::make_unique<TModule>(
            c.Resolve<LazyState<TState>>(),
            c.Resolve<IDefinitionsProvider>().Get<FollowersLeaderboardClientConfig>(TModule::ConfigId),
            c.Resolve<ServerLeaderboardServices>(), c.Resolve<IDefinitionsProvider>().Get<SpriteMap>(),
            c.Resolve<ILocksResolver>(), c.Resolve<engine::ISubscriber<GameResourceCountChanged>>(),
            c.Resolve<GameResourcesModule>());
    });
    ExposeBoard(registration);
    MetaModuleRegistration::RegisterDefaultStateProvider<TState>(builder);
}

// Differs from the followers version in its config type and in its score source: MightService and
// its change event instead of the resource module and resource count event.
template <class TState, class TModule>
void RegisterMightBoard(engine::ContainerBuilder& builder) {
    auto registration = builder.RegisterFactory(engine::Lifespan::Singleton, [](engine::Container& c) {
        return std::make_unique<TModule>(
            c.Resolve<LazyState<TState>>(),
            c.Resolve<IDefinitionsProvider>().Get<MightLeaderboardClientConfig>(TModule::ConfigId),
            c.Resolve<ServerLeaderboardServices>(), c.Resolve<IDefinitionsProvider>().Get<SpriteMap>(),
            c.Resolve<ILocksResolver>(), c.Resolve<MightService>(),
            c.Resolve<engine::ISubscriber<MightChangedEvent>>());
    });
    ExposeBoard(registration);
    MetaModuleRegistration::RegisterDefaultStateProvider<TState>(builder);
}

}  // namespace

void ServerLeaderboardsInstaller::InstallServerLeaderboards(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterDefaultStateProvider<LeaderboardOverviewState>(builder);
        builder.Register<LeaderboardPlayerSource>(engine::Lifespan::Singleton).AsInterfaces();
        // A singleton, so the boards share one bundle of services.
        builder.Register<ServerLeaderboardServices>(engine::Lifespan::Singleton).AsSelf();
        RegisterFollowersBoard<GlobalFollowersServerLeaderboardState, GlobalFollowersServerLeaderboardModule>(
            builder);
        RegisterFollowersBoard<ByTierFollowersServerLeaderboardState, ByTierFollowersServerLeaderboardModule>(
            builder);
        RegisterMightBoard<GlobalMightServerLeaderboardState, GlobalMightServerLeaderboardModule>(builder);
        RegisterMightBoard<ByTierMightServerLeaderboardState, ByTierMightServerLeaderboardModule>(builder);
    });
}

// A record type that a factory requests from the definitions belongs in this list as well; a new
// kind of board config needs an entry here besides its registration above.
void ServerLeaderboardsInstaller::RegisterServerLeaderboardsTypes(FeatureTypes& types) {
    types.Record<FollowersLeaderboardClientConfig>();
    types.Record<MightLeaderboardClientConfig>();
    types.Record<SpriteMap>();
    types.Record<FollowersLeaderboardConfig>();
}

}  // namespace game
