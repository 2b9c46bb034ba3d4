/*
 * Wires the game resources feature into the program in two separate steps. InstallGameResources
 * adds the services, row by row: a check of the tables at the root, the modules with their saved
 * states, and the scaling services of the scenes. RegisterGameResourcesTypes announces the
 * messages, the definition records and the item types found in saves. A new module belongs in the
 * first, while a new message, resource type or saved item type belongs in the second.
 */
#include "game/Progress/GameResources/GameResourcesInstaller.h"

#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/Customization/CustomizationWithVariableIdResourceData.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/FollowerRewardScaleConfig.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ResourceScalingConfig.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Data/Idle/Pets/PetsVisualConfig.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourceRefundModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/GameResourcesStateBuilder.h"
#include "game/Progress/GameResources/ResourceScaling/FollowerResourceScaler.h"
#include "game/Progress/GameResources/ResourceScaling/ResScalerCoinsByRadar.h"
#include "game/Progress/GameResources/ResourceScaling/ResScalerFollowersByLeaderboard.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"
#include "game/Progress/GameResources/ResourceTablesCheck.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// A scene's scaling: its service, the factory and the scalers, read anew at every scaling.
void InstallSceneScaling(engine::ContainerBuilder& builder) {
    using engine::Lifespan;
    // Everything in this function is Scoped, so each scope builds its own set and nothing is
    // shared between the meta and the battle scene. ResourceScalingModule, registered with the
    // modules below, is a Singleton instead.
    builder.Register<ResourceScalerFactory>(Lifespan::Scoped).AsSelf();
    builder.Register<ResourceScalingService>(Lifespan::Scoped).AsSelfAndInterfaces();
    // The three scalers are registered by interface only, so code reaches them through that
    // interface and not by class. A further scaler needs its own line here to take part in both
    // scenes.
    builder.Register<FollowerResourceScaler>(Lifespan::Scoped).AsInterfaces();
    builder.Register<ResScalerCoinsByRadar>(Lifespan::Scoped).AsInterfaces();
    builder.Register<ResScalerFollowersByLeaderboard>(Lifespan::Scoped).AsInterfaces();
}

}  // namespace

void GameResourcesInstaller::InstallGameResources(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // Registered as a build callback, so the check runs when the root container is built and
        // not at this call.
        builder.RegisterBuildCallback(&ResourceTablesCheck::Check);
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<ResourceScalingModule>(engine::Lifespan::Singleton).AsSelf();
        // The wallet's state comes from a builder of its own, GameResourcesStateBuilder, unlike
        // the two states below, which use the default provider.
        MetaModuleRegistration::RegisterWithStateProvider<GameResourcesState, GameResourcesModule,
                                                          GameResourcesStateBuilder>(builder);
    });
    rows.MetaModules<UnSeen>([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<UnSeenGameResourcesState,
                                                                 UnSeenResourcesModule>(builder);
    });
    rows.MetaModules<Refund>([](engine::ContainerBuilder& builder) {
        // The default provider is enough here: the refund record may start out empty, since
        // GameResourceRefundModule adds the zero entries itself on first use.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<GameResourceRefundState,
                                                                 GameResourceRefundModule>(builder);
    });
    // The same function serves both scene rows, so a change to it reaches the meta and the battle
    // scene alike.
    rows.MetaScene(&InstallSceneScaling);
    rows.BattleScene(&InstallSceneScaling);
}

void GameResourcesInstaller::RegisterGameResourcesTypes(FeatureTypes& types) {
    types.Message<GameResourceCountChanged>();
    types.Message<UnStackableResourceCountChanged>();
    types.Message<UnSeenChangedEvent>();
    types.Message<UniqueItemReceivedEvent>();
    // The message GameResourceRefundModule subscribes to; it carries both spends and refunds, told
    // apart by its Refund flag.
    types.Message<RefundableGameResourceCountChanged>();
    types.Message<ShowGameResourceCountChanged>();
    // From here on come the record types: the resources themselves, then pets, customization and
    // the scaling and offline reward configs.
    types.Record<GameResource>();
    types.Record<CoinsResource>();
    types.Record<CrystalsResource>();
    types.Record<ExperienceResource>();
    types.Record<FollowersResources>();
    types.Record<PrismResource>();
    types.Record<CoffeeResource>();
    types.Record<ArtifactsRouletteResource>();
    types.Record<TicketResource>();
    types.Record<EventResource>();
    types.Record<TicketSkipResource>();
    types.Record<TreeProgressionCoinsResource>();
    types.Record<CoinsScaledByRadarResource>();
    types.Record<FollowersScaledByLeaderboardResource>();
    types.Record<ChestResourceData>();
    types.Record<PetConfig>();
    types.Record<PetsVisualConfig>();
    types.Record<PetSkinResource>();
    types.Record<CustomizationResourceData>();
    types.Record<CustomizationWithVariableIdResourceData>();
    types.Record<DefaultInventoryData>();
    types.Record<FollowerRewardScaleConfig>();
    types.Record<ResourceScalingConfig>();
    types.Record<OfflineRewardConfig>();
    // The item records the wallet's save holds under their type tags; the tags are the save format.
    engine::RegisterSubtype<IInventoryData, PartInventoryData>();
    // These calls do not go through the types object, so their effect lies outside it. Each
    // concrete class is tied to IInventoryData because the wallet's items are held through that
    // base, and a save can only be turned back into the right class if that class is listed. A new
    // kind of saved item needs a line here, and removing one affects saves that already hold such
    // items.
    engine::RegisterSubtype<IInventoryData, BodyPartInventoryData>();
    engine::RegisterSubtype<IInventoryData, ChestInventoryData>();
    engine::RegisterSubtype<IInventoryData, PetInventoryData>();
}

}  // namespace game
