/*
 * Registers the locked parts module together with its state, and the event type that goes with it.
 * The two steps are separate: one works on the container, the other on the message types.
 */
#include "game/Meta/LockedPartsModule/LockedPartsModuleInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/LockedPartsModule/LockedPartEvents.h"
#include "game/Meta/LockedPartsModule/LockedPartsModule.h"
#include "game/Meta/LockedPartsModule/LockedPartsState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LockedPartsModuleInstaller::InstallLockedPartsModule(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // LockedPartsState is registered in the same call as LockedPartsModule.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LockedPartsState, LockedPartsModule>(
            builder);
    });
}

void LockedPartsModuleInstaller::RegisterLockedPartsModuleTypes(FeatureTypes& types) {
    types.Message<LockedPartEvent>();
}

}  // namespace game
