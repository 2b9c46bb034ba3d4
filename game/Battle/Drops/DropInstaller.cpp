/*
 * Registers the drop services for the battle scene and the drop data and component types for the
 * game. The two methods are independent: one fills the scene's container, the other the type
 * lists.
 */
#include "game/Battle/Drops/DropInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Drops/ClickableResourceObject.h"
#include "game/Battle/Drops/DropSpawnController.h"
#include "game/Battle/Drops/GameResourceObject.h"
#include "game/Battle/Drops/PlayerPickUpHelper.h"
#include "game/Battle/Drops/ResourceHeapController.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Drop/DropData.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void DropInstaller::InstallDrop(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // Scoped lifetime gives each scene container its own controller, so the drop accumulators
        // are not carried from one battle to the next.
        builder.Register<DropSpawnController>(engine::Lifespan::Scoped).AsSelf();
        // Nothing asks for the drop controller: it listens to the kills from the scene's start.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<DropSpawnController>(); });
        builder.Register<PlayerPickUpHelper>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<ResourceHeapController>(engine::Lifespan::Scoped).AsSelf();
    });
}

void DropInstaller::RegisterDropTypes(FeatureTypes& types) {
    types.Record<DropData>();
    types.Record<DropSet>();
    types.Record<DropSpawnSettings>();
    // DropItem is abstract, so the concrete GameResourceObject is registered rather than its base.
    types.Component<GameResourceObject>();
    types.Component<ClickableResourceObject>();
}

}  // namespace game
