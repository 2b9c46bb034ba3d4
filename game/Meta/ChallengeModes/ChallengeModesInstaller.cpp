/*
 * Registers ChallengeLevelCompleted as a message type with the FeatureTypes it is given, and keeps
 * no state.
 */
#include "game/Meta/ChallengeModes/ChallengeModesInstaller.h"

#include "game/Meta/ChallengeModes/ChallengeModeEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ChallengeModesInstaller::RegisterChallengeModesTypes(FeatureTypes& types) {
    types.Message<ChallengeLevelCompleted>();
}

}  // namespace game
