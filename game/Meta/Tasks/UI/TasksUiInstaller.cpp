/*
 * Adds the tasks UI to the game in two parts: InstallTasksUi registers the quests helper for the
 * meta scene, and RegisterTasksUiTypes lists the component types.
 */
#include "game/Meta/Tasks/UI/TasksUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/Tasks/UI/DailiesButton.h"
#include "game/Meta/Tasks/UI/DailyWeeklyQuestsWindow.h"
#include "game/Meta/Tasks/UI/DailyWeeklyRewardPoint.h"
#include "game/Meta/Tasks/UI/QuestsAndAchievementsHelper.h"
#include "game/Meta/Tasks/UI/TaskElementView.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TasksUiInstaller::InstallTasksUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped means one helper per container scope, so its users there share a single
        // OnQuestsUpdated event.
        builder.Register<QuestsAndAchievementsHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void TasksUiInstaller::RegisterTasksUiTypes(FeatureTypes& types) {
    types.Component<TaskElementView>();
    types.Component<DailyWeeklyQuestsWindow>();
    types.Component<DailyWeeklyRewardPoint>();
    types.Component<DailiesButton>();
}

}  // namespace game
