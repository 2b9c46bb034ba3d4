/*
 * Registers the battle pass features in two independent ways: modules go into the container
 * through FeatureRows, and configuration and shop types go to FeatureTypes. The championships and
 * the followers leaderboard pass have separate install methods, so either can be installed without
 * the other.
 */
#include "game/Meta/BattlePass/BattlePassInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"
#include "game/Meta/BattlePass/ChampionshipPassConfig.h"
#include "game/Meta/BattlePass/FollowersLeaderboardBattlePassModule.h"
#include "game/Meta/BattlePass/GlobalBattlePassConfig.h"
#include "game/Meta/BattlePass/HardChampionshipPassModule.h"
#include "game/Meta/BattlePass/MainChampionshipPassModule.h"
#include "game/Meta/BattlePass/PointBattlePassConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

// Each registration pairs a saved state type with the module that works on it. The main and hard
// championships use different state types, so the progress of one is not held in the other's
// record.
void BattlePassInstaller::InstallBattlePass(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<MainChampionshipPassModuleState,
                                                                 MainChampionshipPassModule>(builder);
        MetaModuleRegistration::RegisterWithDefaultStateProvider<HardChampionshipPassModuleState,
                                                                 HardChampionshipPassModule>(builder);
    });
}

void BattlePassInstaller::InstallFollowersLeaderboardBattlePass(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<FollowersLeaderboardBattlePassState,
                                                                 FollowersLeaderboardBattlePassModule>(
            builder);
    });
}

// One list serves both install methods, so the followers leaderboard configuration type is
// registered here even where only the championships are installed.
void BattlePassInstaller::RegisterBattlePassTypes(FeatureTypes& types) {
    types.Record<FollowersLeaderboardBattlePassConfig>();
    types.Record<ChampionshipConfig>();
    types.Record<MainChampionshipBattlePassConfig>();
    types.Record<GlobalBattlePassConfig>();
    types.Record<PointBattlePassConfig>();
    types.Record<BattlePassShopData>();
    types.Record<MainChampionshipGrowthFundConfig>();
    types.Record<MainChampionshipPassShopData>();
}

}  // namespace game
