/*
 * Registers the one message type of the tutorial, TutorialStepUpdated, with the given
 * FeatureTypes.
 */
#include "game/Meta/Tutorial/TutorialInstaller.h"

#include "game/Meta/Tutorial/TutorialEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TutorialInstaller::RegisterTutorialTypes(FeatureTypes& types) {
    types.Message<TutorialStepUpdated>();
}

}  // namespace game
