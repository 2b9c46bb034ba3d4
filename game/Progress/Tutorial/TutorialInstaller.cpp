/*
 * Registers the tutorial's saved state, module and scene controller, and declares its message and
 * asset types. The module belongs to the meta list, while a controller is created per scene and
 * works on that module.
 */
#include "game/Progress/Tutorial/TutorialInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Tutorial/TutorialController.h"
#include "game/Progress/Tutorial/TutorialEvents.h"
#include "game/Progress/Tutorial/TutorialGroup.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "game/Progress/Tutorial/TutorialState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TutorialInstaller::InstallTutorial(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<TutorialState, TutorialModule>(builder);
    });
    // One registration serves both scene kinds. The scoped lifespan gives each scope its own
    // controller, so OnStepChanged listeners are not shared between scenes.
    const FeatureRows::Rows controller = [](engine::ContainerBuilder& builder) {
        builder.Register<TutorialController>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    };
    rows.MetaScene(controller);
    rows.BattleScene(controller);
}

void TutorialInstaller::RegisterTutorialTypes(FeatureTypes& types) {
    types.Message<TutorialStepUpdated>();
    types.Record<TutorialGroup>();
}

}  // namespace game
