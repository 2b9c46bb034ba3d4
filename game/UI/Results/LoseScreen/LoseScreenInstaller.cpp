/*
 * Connects the result screens to the rest of the game in two parts: a container registration for
 * the opener, and a list of component types for the screens and the widgets they show.
 */
#include "game/UI/Results/LoseScreen/LoseScreenInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Results/DamageDealtStatistics/BattleRunStatisticsView.h"
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsView.h"
#include "game/UI/Results/LoseScreen/IdleLoseScreen.h"
#include "game/UI/Results/LoseScreen/ModesAutoRewardScreen.h"
#include "game/UI/Results/LoseScreen/ResultScreens.h"
#include "game/UI/Results/LoseScreen/WorldBossLoseScreen.h"
#include "game/UI/Results/WinLose/IdleBattleStatisticsHandler.h"
#include "game/UI/Results/WinLose/RewardsGrid.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LoseScreenInstaller::InstallLoseScreen(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // One shared instance serves every caller, and it is registered under its interface, so
        // callers ask for IResultScreens rather than ResultScreens.
        builder.Register<ResultScreens>(engine::Lifespan::Singleton).AsInterfaces();
    });
}

// Only concrete types are listed. LoseScreenBase is absent because it has pure virtual methods and
// cannot be created by itself.
void LoseScreenInstaller::RegisterLoseScreenTypes(FeatureTypes& types) {
    types.Component<RewardsGrid>();
    types.Component<IdleBattleStatisticsHandler>();
    types.Component<IdleLoseScreen>();
    types.Component<ChallengeModeLoseScreen>();
    types.Component<WorldBossLoseScreen>();
    types.Component<ModesAutoRewardScreen>();
    types.Component<DamageDealtStatisticsElement>();
    types.Component<DamageDealtStatisticsView>();
    types.Component<BattleRunStatisticsView>();
    types.Component<TemporaryPetView>();
}

}  // namespace game
