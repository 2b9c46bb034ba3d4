/*
 * Registers the login reward module with its state among the meta modules, and the calendar's
 * message and record types with the feature types.
 */
#include "game/Meta/Calendar/CalendarInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/Calendar/CalendarEvents.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CalendarInstaller::InstallCalendar(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LoginRewardModuleState, LoginRewardModule>(
            builder);
    });
}

void CalendarInstaller::RegisterCalendarTypes(FeatureTypes& types) {
    types.Message<NavigateToCalendarEvent>();
    types.Record<LoginRewardConfig>();
    // Derives from the plain calendar but has a type name of its own, so it gets its own entry.
    types.Record<LimitedEventLoginRewardConfig>();
}

}  // namespace game
