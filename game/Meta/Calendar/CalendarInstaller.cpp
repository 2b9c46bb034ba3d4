#include "game/Meta/Calendar/CalendarInstaller.h"

#include "game/Meta/Calendar/CalendarEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CalendarInstaller::RegisterCalendarTypes(FeatureTypes& types) {
    types.Message<NavigateToCalendarEvent>();
}

}  // namespace game
