/*
 * Registers the rewards-claimed event as a message type among the game's feature types.
 */
#include "game/Meta/Rewards/RewardsInstaller.h"

#include "game/Meta/Rewards/RewardEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void RewardsInstaller::RegisterRewardsTypes(FeatureTypes& types) {
    types.Message<RewardsClaimedEvent>();
}

}  // namespace game
