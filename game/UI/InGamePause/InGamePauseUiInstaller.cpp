/*
 * Registers the pause screen's give-up event as a message type with the feature types.
 */
#include "game/UI/InGamePause/InGamePauseUiInstaller.h"

#include "game/UI/InGamePause/PauseScreenEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void InGamePauseUiInstaller::RegisterInGamePauseUiTypes(FeatureTypes& types) {
    types.Message<GiveUpEvent>();
}

}  // namespace game
