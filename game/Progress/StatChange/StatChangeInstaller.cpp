/*
 * Registers the two empty records sent around a stat change as message types of the game.
 */
#include "game/Progress/StatChange/StatChangeInstaller.h"

#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void StatChangeInstaller::RegisterStatChangeTypes(FeatureTypes& types) {
    types.Message<BeforeStatChanged>();
    types.Message<AfterStatChanged>();
}

}  // namespace game
