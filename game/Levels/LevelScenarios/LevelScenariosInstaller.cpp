/*
 * Registers the battle-level parts of the level scenarios: one chapter completion controller
 * shared across a run, and a revive window with its controller made anew for each battle scene.
 */
#include "game/Levels/LevelScenarios/LevelScenariosInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Levels/LevelScenarios/ChapterCompletionController.h"
#include "game/Levels/LevelScenarios/ReviveController.h"
#include "game/UI/Idle/Revive/ReviveWindow.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void LevelScenariosInstaller::InstallLevelScenarios(const FeatureRows& rows) {
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<ChapterCompletionController>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    rows.BattleScene<Optional>([](engine::ContainerBuilder& builder) {
        builder.Register<ReviveWindow>(engine::Lifespan::Scoped).AsSelf();
        // Exposed only as IReviveController, so code that needs revives has to ask for the
        // interface rather than the class.
        builder.Register<ReviveController>(engine::Lifespan::Scoped).As<IReviveController>();
    });
}

}  // namespace game
