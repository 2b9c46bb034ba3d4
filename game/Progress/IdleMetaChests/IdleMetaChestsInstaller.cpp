/*
 * Registers the chest queue with its saved state, the chest helper for two kinds of scene, and the
 * messages and records the feature uses. The rows receive callbacks that fill a container builder,
 * while the types are declared in a separate call.
 */
#include "game/Progress/IdleMetaChests/IdleMetaChestsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Idle/Chests/ChestModuleConfig.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Chests/ChestSpeedUpConfig.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleMetaChestsInstaller::InstallIdleMetaChests(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<IdleMetaChestsState, IdleChestsModule>(
            builder);
        // Broken chest settings fail the start, named, rather than the first chest granted.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // The config is optional: when the container has none, the check is skipped and the
            // start goes on.
            if (const auto* config = c.TryResolve<ChestModuleConfig>()) config->Validate();
        });
    });
    // One callback serves both scenes, so the meta and battle registrations cannot drift apart.
    // The scoped lifespan gives each container scope its own helper.
    const FeatureRows::Rows helper = [](engine::ContainerBuilder& builder) {
        builder.Register<IdleChestHelper>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    };
    rows.MetaScene(helper);
    rows.BattleScene(helper);
}

void IdleMetaChestsInstaller::RegisterIdleMetaChestsTypes(FeatureTypes& types) {
    types.Message<ChestOpenedEvent>();
    types.Message<MetaChestClaimedEvent>();
    types.Message<ChestQueueChanged>();
    types.Message<ChestSpeedUpAvailableEvent>();
    types.Message<ReplacedChestEvent>();
    types.Record<ChestResourceData>();
    types.Record<ChestModuleConfig>();
    types.Record<ChestSpeedUpConfig>();
}

}  // namespace game
