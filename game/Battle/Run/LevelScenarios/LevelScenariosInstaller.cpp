/*
 * Binds the classes that run, win, lose and revive a battle to their container rows. Chapter
 * chaining goes into the battle run's row as a singleton, while the rest are scoped to the battle
 * scene, so each scene's container holds its own instances. The lambdas only fill the builder they
 * are handed; none of the classes is constructed in them.
 */
#include "game/Battle/Run/LevelScenarios/LevelScenariosInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Run/LevelScenarios/BattleStarter.h"
#include "game/Battle/Run/LevelScenarios/ChapterCompletionController.h"
#include "game/Battle/Run/LevelScenarios/ReviveController.h"
#include "game/Battle/Run/LevelScenarios/ScenarioResolver.h"
#include "game/Battle/Run/LevelScenarios/WinLoseController.h"
#include "game/Battle/Run/WaveProgression/ViewersAdderFactory.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/Run/WaveProgression/WaveProgressTrackerFactory.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void LevelScenariosInstaller::InstallLevelScenarios(const FeatureRows& rows) {
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<ChapterCompletionController>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    // The battle scene's scenario and the bookkeeping of its waves.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // Bound by its interface alone, so consumers ask for IScenarioResolver and not for the
        // concrete type.
        builder.Register<ScenarioResolver>(engine::Lifespan::Scoped).As<IScenarioResolver>();
        builder.Register<WaveProgressCompletion>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<WaveProgressTrackerFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<ViewersAdderFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<WinLoseController>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
    // Also bound by interface alone: callers reach TryRevive and Revive without depending on the
    // class.
    rows.BattleScene<Optional>([](engine::ContainerBuilder& builder) {
        builder.Register<ReviveController>(engine::Lifespan::Scoped).As<IReviveController>();
    });
    rows.BattleScene<Starter>([](engine::ContainerBuilder& builder) {
        builder.Register<BattleStarter>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

}  // namespace game
