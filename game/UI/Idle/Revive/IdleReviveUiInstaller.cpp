#include "game/UI/Idle/Revive/IdleReviveUiInstaller.h"

#include "game/UI/Idle/Revive/ReviveEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleReviveUiInstaller::RegisterIdleReviveUiTypes(FeatureTypes& types) {
    types.Message<UseReviveEvent>();
}

}  // namespace game
