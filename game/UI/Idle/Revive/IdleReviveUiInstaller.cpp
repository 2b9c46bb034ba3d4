/*
 * Passes the revive window to the component registrations and the event for a used revive to the
 * message registrations.
 */
#include "game/UI/Idle/Revive/IdleReviveUiInstaller.h"

#include "game/UI/Idle/Revive/ReviveEvents.h"
#include "game/UI/Idle/Revive/ReviveWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleReviveUiInstaller::RegisterIdleReviveUiTypes(FeatureTypes& types) {
    types.Component<ReviveWindow>();
    types.Message<UseReviveEvent>();
}

}  // namespace game
