/*
 * Sets up the drop services of the battle scene and declares the types that drops are made of. The
 * two methods are independent: one hands a registration callback to the scene rows, the other
 * names records and components for the type tables.
 */
#include "game/Units/Drop/DropInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Drop/DropData.h"
#include "game/Units/Drop/ClickableResourceObject.h"
#include "game/Units/Drop/DropSpawnController.h"
#include "game/Units/Drop/GameResourceObject.h"
#include "game/Units/Drop/PlayerPickUpHelper.h"
#include "game/Units/Drop/ResourceHeapController.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void DropInstaller::InstallDrop(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // The build callback below resolves this same registration, so it has to stay resolvable
        // by its own type.
        builder.Register<DropSpawnController>(engine::Lifespan::Scoped).AsSelf();
        // Nothing asks for the drop controller: it listens to the kills from the scene's start.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<DropSpawnController>(); });
        builder.Register<PlayerPickUpHelper>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<ResourceHeapController>(engine::Lifespan::Scoped).AsSelf();
    });
}

// Records are plain data and components sit on scene objects, so a new drop type goes in by its
// kind.
void DropInstaller::RegisterDropTypes(FeatureTypes& types) {
    types.Record<DropData>();
    types.Record<DropSet>();
    types.Record<DropSpawnSettings>();
    types.Component<GameResourceObject>();
    types.Component<ClickableResourceObject>();
}

}  // namespace game
