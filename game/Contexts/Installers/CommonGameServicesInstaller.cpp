#include "game/Contexts/Installers/CommonGameServicesInstaller.h"

#include "game/Battle/Enemies/AI/AiInstaller.h"
#include "game/Battle/LevelSpace/LevelsInstaller.h"
#include "game/Battle/Player/PlayersInstaller.h"
#include "game/Battle/RunAnalytics/BattleRunAnalyticsInstaller.h"
#include "game/Battle/RunRecord/IdleProgressionInstaller.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Meta/RateUs/RateUsInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

// Each feature joins with one call at its place in this list.
void CommonGameServicesInstaller::InstallCommonScopedGameServices(engine::ContainerBuilder& builder) {
    FeatureRows common(FeatureRows::List::CommonScoped, builder);
    // EnemyFinder
    LevelsInstaller::InstallLevels(common);
    // EnemyAIStatesResolver, FSMFactory<Enemy>, InputProvider, PlayerPickUpHelper, EnemyTargetFinder,
    // BoosterEffectsApplier, LazyPlayer, IdleStatUtil, ObjectPool
    AiInstaller::InstallAi(common);
    PlayersInstaller::InstallPlayers(common);
    IdleProgressionInstaller::InstallIdleProgression(common);
    BattleRunAnalyticsInstaller::InstallBattleRunAnalytics(common);
    // the level scenarios, the resource scalers
    CheatsInstaller::InstallCheats(common);
    RateUsInstaller::InstallRateUs(common);
    // the store's purchase services
}

}  // namespace game
