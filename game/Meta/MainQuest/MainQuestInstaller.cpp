/*
 * Registers the main quest with the game: services through the feature rows, and message and
 * configuration types through the feature types.
 */
#include "game/Meta/MainQuest/MainQuestInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/MainQuest/MainQuestConfig.h"
#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Meta/MainQuest/MainQuestState.h"
#include "game/Meta/MainQuest/MainQuestStateMigration.h"
#include "game/Meta/MainQuest/MainQuestStateProvider.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MainQuestInstaller::InstallMainQuest(const FeatureRows& rows) {
    // The migration is a singleton registered under its interfaces as well as its own type, so
    // code that knows only an interface can resolve it.
    rows.Migrations([](engine::ContainerBuilder& builder) {
        builder.Register<MainQuestStateMigration>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    // State, module and provider are registered in one call, which ties the module's record to the
    // provider that loads it.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithStateProvider<MainQuestState, MainQuestModule,
                                                          MainQuestStateProvider>(builder);
    });
}

void MainQuestInstaller::RegisterMainQuestTypes(FeatureTypes& types) {
    types.Message<MainQuestReadyToClaimEvent>();
    types.Record<MainQuestConfig>();
}

}  // namespace game
