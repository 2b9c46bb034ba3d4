/*
 * Adds the speed-up module with its saved state to the meta modules, checks its configuration when
 * the container is built, and declares the configuration's record type.
 */
#include "game/Progress/AdSpeedUp/AdSpeedUpInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpConfig.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdSpeedUpInstaller::InstallAdSpeedUp(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AdSpeedUpState, AdSpeedUpModule>(builder);
        // A broken speed-up fails the start, named, rather than the first battle that offers it.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // A null result skips the check, so a container without this configuration is not
            // stopped by it. With one, a Duration of 0 seconds or less throws.
            if (const auto* config = c.TryResolve<AdSpeedUpConfig>()) config->Validate();
        });
    });
}

void AdSpeedUpInstaller::RegisterAdSpeedUpTypes(FeatureTypes& types) {
    types.Record<AdSpeedUpConfig>();
}

}  // namespace game
