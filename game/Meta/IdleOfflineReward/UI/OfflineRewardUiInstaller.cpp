/*
 * Registers the radar window and its hub button as component types, so one call with the feature's
 * type registry covers both.
 */
#include "game/Meta/IdleOfflineReward/UI/OfflineRewardUiInstaller.h"

#include "game/Meta/IdleOfflineReward/UI/OfflineRewardButton.h"
#include "game/Meta/IdleOfflineReward/UI/OfflineRewardWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void OfflineRewardUiInstaller::RegisterOfflineRewardUiTypes(FeatureTypes& types) {
    types.Component<OfflineRewardWindow>();
    types.Component<OfflineRewardButton>();
}

}  // namespace game
