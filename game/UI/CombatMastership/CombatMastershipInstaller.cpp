/*
 * Adds combat mastery to the feature rows and type lists it is handed. The rows take callbacks
 * that register services with a container builder: the module with its state in one list, the
 * run's experience controller in another. The second method names the feature's config records,
 * view components and unlock message.
 */
#include "game/UI/CombatMastership/CombatMastershipInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryEvents.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModuleStateBuilder.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryMainConfig.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryProgressionConfig.h"
#include "game/UI/CombatMastership/CombatMasteryButton.h"
#include "game/UI/CombatMastership/CombatMasteryExperienceControllerCore.h"
#include "game/UI/CombatMastership/CombatMasteryJourneyPanel.h"
#include "game/UI/CombatMastership/CombatMasteryJourneyStepView.h"
#include "game/UI/CombatMastership/CombatMasteryNewBuffWindow.h"
#include "game/UI/CombatMastership/CombatMasteryPartMasteryBuff.h"
#include "game/UI/CombatMastership/CombatMasteryPartMasteryStep.h"
#include "game/UI/CombatMastership/CombatMasteryPartMasteryStepDivider.h"
#include "game/UI/CombatMastership/CombatMasteryPartWindow.h"
#include "game/UI/CombatMastership/CombatMasteryWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// Nothing is registered by this method itself: each lambda gets its builder as an argument and
// captures nothing, so it doesn't depend on this call's locals.
void CombatMastershipInstaller::InstallCombatMastership(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The state, the module and the state's builder are registered together, so the three
        // types have to match.
        MetaModuleRegistration::RegisterWithStateProvider<CombatMasteryModuleState, CombatMasteryModule,
                                                          CombatMasteryModuleStateBuilder>(builder);
    });
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        // One controller is shared within its container, under its own type and its interfaces, so
        // those who ask for the results reach the same object that gathered the kills.
        builder.Register<CombatMasteryExperienceControllerCore>(engine::Lifespan::Singleton)
            .AsSelfAndInterfaces();
    });
}

// A new record, component or message type of this feature needs its own line here to be in these
// lists.
void CombatMastershipInstaller::RegisterCombatMastershipTypes(FeatureTypes& types) {
    types.Record<CombatMasteryMainConfig>();
    types.Record<CombatMasteryProgressionConfig>();
    types.Component<CombatMasteryNewBuffWindow>();
    types.Component<CombatMasteryWindow>();
    types.Component<CombatMasteryButton>();
    types.Component<CombatMasteryJourneyStepView>();
    types.Component<CombatMasteryJourneyPanel>();
    types.Component<CombatMasteryPartWindow>();
    types.Component<CombatMasteryPartMasteryStep>();
    types.Component<CombatMasteryPartMasteryStepDivider>();
    types.Component<CombatMasteryPartMasteryBuff>();
    types.Message<CombatMasteryUnlockEvent>();
}

}  // namespace game
