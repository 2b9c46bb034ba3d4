/*
 * Adds the reset module to the meta modules together with its saved record, and declares the two
 * messages it publishes. ResettableModuleStateBuilder is named as the record's provider, so that a
 * first record starts from the current day and week instead of empty dates.
 */
#include "game/Core/App/ResettableModule/ResettableModuleInstaller.h"

#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Core/App/ResettableModule/ResettableModuleState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ResettableModuleInstaller::InstallResettableModule(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithStateProvider<ResettableModuleState, ResettableModule,
                                                          ResettableModuleStateBuilder>(builder);
    });
}

void ResettableModuleInstaller::RegisterResettableModuleTypes(FeatureTypes& types) {
    types.Message<DayResetEvent>();
    types.Message<WeekResetEvent>();
}

}  // namespace game
