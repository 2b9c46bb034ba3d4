/*
 * Connects the one-time grants to the game in two separate steps: the module is registered in the
 * container together with its saved state, and the settings are registered as a record type.
 */
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionConfig.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RetroactiveDistributionInstaller::InstallRetroactiveDistribution(const FeatureRows& rows) {
    // The registration is handed over as a callback that receives the container builder, so
    // nothing is registered by this function directly.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<RetroactiveDistributionState,
                                                                 RetroactiveDistributionModule>(builder);
    });
}

void RetroactiveDistributionInstaller::RegisterRetroactiveDistributionTypes(FeatureTypes& types) {
    types.Record<RetroactiveDistributionConfig>();
}

}  // namespace game
