#include "game/Meta/ServerLeaderboards/ServerLeaderboardsInstaller.h"

#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void ServerLeaderboardsInstaller::InstallServerLeaderboards(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterDefaultStateProvider<LeaderboardOverviewState>(builder);
    });
}

}  // namespace game
