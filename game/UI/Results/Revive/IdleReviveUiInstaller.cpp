/*
 * Registers the revive window as a component type and its use event as a message type.
 */
#include "game/UI/Results/Revive/IdleReviveUiInstaller.h"

#include "game/UI/Results/Revive/ReviveEvents.h"
#include "game/UI/Results/Revive/ReviveWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleReviveUiInstaller::RegisterIdleReviveUiTypes(FeatureTypes& types) {
    types.Component<ReviveWindow>();
    types.Message<UseReviveEvent>();
}

}  // namespace game
