#include "game/Progress/AdBuffs/AdBuffsInstaller.h"

#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdBuffsInstaller::RegisterAdBuffsTypes(FeatureTypes& types) {
    types.Message<AdBuffAddedEvent>();
    types.Message<AdBuffExpiredEvent>();
    types.Message<AdBuffAdAvailableEvent>();
}

}  // namespace game
