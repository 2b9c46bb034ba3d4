/*
 * Registers the locked parts module with its saved state, and the message it publishes.
 */
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModuleInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartEvents.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LockedPartsModuleInstaller::InstallLockedPartsModule(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // Uses the default state provider, so there is no builder class as the equipment has: a
        // new player starts with LockedPartsState as it is constructed. The module's own
        // Dependencies list names its constructor arguments.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LockedPartsState, LockedPartsModule>(
            builder);
    });
}

void LockedPartsModuleInstaller::RegisterLockedPartsModuleTypes(FeatureTypes& types) {
    types.Message<LockedPartEvent>();
}

}  // namespace game
