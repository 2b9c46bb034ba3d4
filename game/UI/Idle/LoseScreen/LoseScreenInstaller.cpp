/*
 * Joins the result screens to the game in two separate steps: InstallLoseScreen adds services to
 * the root and battle scene containers, and RegisterLoseScreenTypes lists the component types. The
 * two methods share no state and write just to the object they are given.
 */
#include "game/UI/Idle/LoseScreen/LoseScreenInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/DamageDealtStatistics/BattleRunStatisticsView.h"
#include "game/UI/DamageDealtStatistics/DamageDealtStatisticsView.h"
#include "game/UI/Idle/LoseScreen/IdleLoseScreen.h"
#include "game/UI/Idle/LoseScreen/ModesAutoRewardScreen.h"
#include "game/UI/Idle/LoseScreen/ResultScreens.h"
#include "game/UI/Idle/RewardWindowHelper.h"
#include "game/UI/WinLose/IdleBattleStatisticsHandler.h"
#include "game/UI/WinLose/RewardsGrid.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LoseScreenInstaller::InstallLoseScreen(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // Registered by its interfaces, unlike the helper below, which is registered as its own
        // class.
        builder.Register<ResultScreens>(engine::Lifespan::Singleton).AsInterfaces();
    });
    // The lose chest, the roulette and the multiply show what they grant in the reward windows.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // Scoped to the battle scene, so the helper is not held as a singleton in the root.
        builder.Register<RewardWindowHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void LoseScreenInstaller::RegisterLoseScreenTypes(FeatureTypes& types) {
    // Parts such as the grid and the statistics views are listed beside the screens, as each
    // component type is registered on its own.
    types.Component<RewardsGrid>();
    types.Component<IdleBattleStatisticsHandler>();
    types.Component<IdleLoseScreen>();
    types.Component<ChallengeModeLoseScreen>();
    types.Component<ModesAutoRewardScreen>();
    types.Component<DamageDealtStatisticsElement>();
    types.Component<DamageDealtStatisticsView>();
    types.Component<BattleRunStatisticsView>();
    types.Component<TemporaryPetView>();
}

}  // namespace game
