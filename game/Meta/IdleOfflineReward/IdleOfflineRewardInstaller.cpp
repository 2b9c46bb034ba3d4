#include "game/Meta/IdleOfflineReward/IdleOfflineRewardInstaller.h"

#include "game/Meta/IdleOfflineReward/OfflineRewardEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleOfflineRewardInstaller::RegisterIdleOfflineRewardTypes(FeatureTypes& types) {
    types.Message<OfflineRewardReceived>();
}

}  // namespace game
