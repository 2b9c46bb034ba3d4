/*
 * Registers the experience feature's message type with the FeatureTypes object that the caller
 * passes in.
 */
#include "game/Meta/Experience/ExperienceInstaller.h"

#include "game/Meta/Experience/ExperienceEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ExperienceInstaller::RegisterExperienceTypes(FeatureTypes& types) {
    types.Message<ExperienceCountChanged>();
}

}  // namespace game
