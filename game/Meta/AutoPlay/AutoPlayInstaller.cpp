/*
 * Registers auto play in two places of different lifetime: the toggles' module with its state
 * provider among the meta modules, and the service that acts on them in each battle scene. The
 * service takes the module as a dependency, so the module's registration must be reachable from
 * the battle scene's container. The record and component types are announced separately.
 */
#include "game/Meta/AutoPlay/AutoPlayInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/AutoPlay/AutoPlayModule.h"
#include "game/Meta/AutoPlay/AutoPlayService.h"
#include "game/Meta/AutoPlay/AutoPlayStateBuilder.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/AutoPlay/UI/AutoPlayButton.h"
#include "game/Meta/AutoPlay/UI/AutoPlayWindow.h"
#include "game/UI/Battle/HUD/PopUps/AutoPlayPopUp.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AutoPlayInstaller::InstallAutoPlay(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithStateProvider<AutoPlayState, AutoPlayModule,
                                                          AutoPlayStateBuilder>(builder);
        // A broken configuration fails the start, named, rather than the first battle with auto play.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // A container without this configuration is let through, and only one that is present
            // gets validated.
            if (const auto* config = c.TryResolve<AutoPlayConfig>()) config->Validate();
        });
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // Scoped, so that the service and the controllers it owns belong to one scene's container,
        // while the meta module carries the toggles from battle to battle.
        builder.Register<AutoPlayService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

void AutoPlayInstaller::RegisterAutoPlayTypes(FeatureTypes& types) {
    types.Record<AutoPlayConfig>();
    types.Component<AutoPlayButton>();
    types.Component<AutoPlayWindow>();
    types.Component<AutoPlayPopUp>();
}

}  // namespace game
