/*
 * Files the three ad buff messages, for added, expired and ad available, with the type registry.
 */
#include "game/Meta/AdBuffs/AdBuffsInstaller.h"

#include "game/Meta/AdBuffs/Events/AdBuffEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdBuffsInstaller::RegisterAdBuffsTypes(FeatureTypes& types) {
    types.Message<AdBuffAddedEvent>();
    types.Message<AdBuffExpiredEvent>();
    types.Message<AdBuffAdAvailableEvent>();
}

}  // namespace game
