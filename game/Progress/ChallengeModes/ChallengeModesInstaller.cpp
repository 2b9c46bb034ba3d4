/*
 * Registers the challenge modes' modules with the container, and their message and record types
 * with the type list. The two modules with a state of their own go through MetaModuleRegistration,
 * while ChallengeModesModule is a plain singleton. A build callback then checks the challenge
 * records once the container exists.
 */
#include "game/Progress/ChallengeModes/ChallengeModesInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/ChallengeModes/AdModesModule.h"
#include "game/Progress/ChallengeModes/AdModesModuleState.h"
#include "game/Progress/ChallengeModes/ChallengeModeConfig.h"
#include "game/Progress/ChallengeModes/ChallengeModeEvents.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticModule.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ChallengeModesInstaller::InstallChallengeModes(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<ChallengeStatisticState,
                                                                 ChallengeStatisticModule>(builder);
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AdModesModuleState, AdModesModule>(builder);
        builder.Register<ChallengeModesModule>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        // A broken or doubled challenge record fails the start, named, rather than the modes tab.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // Only the exceptions of BuildConfigMap matter here: the map it returns is dropped,
            // and the module builds its own in its constructor. A container without a definitions
            // provider skips the check instead of failing.
            if (auto* definitions = c.TryResolve<IDefinitionsProvider>())
                ChallengeModesModule::BuildConfigMap(*definitions);
        });
    });
}

void ChallengeModesInstaller::RegisterChallengeModesTypes(FeatureTypes& types) {
    types.Message<ChallengeLevelCompleted>();
    // ChallengeModeConfig lists IBaseChallengeConfig among its interfaces, the type by which
    // BuildConfigMap asks for the records.
    types.Record<ChallengeModeConfig>();
}

}  // namespace game
