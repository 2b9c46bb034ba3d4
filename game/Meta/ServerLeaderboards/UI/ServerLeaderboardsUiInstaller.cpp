#include "game/Meta/ServerLeaderboards/UI/ServerLeaderboardsUiInstaller.h"

#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewButton.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewWindow.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardPlaceView.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardRewardsWindow.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardScrollRect.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardTopPlaceView.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardView.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ServerLeaderboardsUiInstaller::RegisterServerLeaderboardsUiTypes(FeatureTypes& types) {
    types.Component<LeaderboardView>();
    types.Component<LeaderboardScrollRect>();
    types.Component<LeaderboardPlaceView>();
    types.Component<LeaderboardTopPlaceView>();
    types.Component<LeaderboardOverviewWindow>();
    types.Component<LeaderboardOverviewButton>();
    types.Component<LeaderboardRewardsWindow>();
}

}  // namespace game
