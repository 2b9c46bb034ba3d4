/*
 * Adds the ad buff module with its saved state to the meta modules, has the buff configurations
 * checked once the container is built, and declares the feature's message and record types.
 */
#include "game/Progress/AdBuffs/AdBuffsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/Progress/AdBuffs/AdBuffModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdBuffsInstaller::InstallAdBuffs(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AdBuffState, AdBuffModule>(builder);
        // A buff whose top-up could never end fails the start, named.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // The loop ends at the first configuration whose check throws, so a start with several
            // broken buffs names one of them at a time.
            for (const AdBuffConfig* config : c.Resolve<IDefinitionsProvider>().GetAllOf<AdBuffConfig>())
                config->Validate();
        });
    });
}

// The three messages are the ones AdBuffService publishes about the buff itself; the pair of stat
// change messages it also publishes is not declared here.
void AdBuffsInstaller::RegisterAdBuffsTypes(FeatureTypes& types) {
    types.Message<AdBuffAddedEvent>();
    types.Message<AdBuffExpiredEvent>();
    types.Message<AdBuffAdAvailableEvent>();
    types.Record<AdBuffConfig>();
    types.Record<AdBuffGlobalConfig>();
}

}  // namespace game
