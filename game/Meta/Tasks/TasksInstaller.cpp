#include "game/Meta/Tasks/TasksInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TasksInstaller::InstallTasks(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<TaskWrapperFactory>(engine::Lifespan::Singleton).AsSelf();
    });
}

void TasksInstaller::RegisterTasksTypes(FeatureTypes& types) {
    types.Message<QuestOrAchievementClaimedEvent>();
    types.Message<QuestOrAchievementCompletedEvent>();
    types.Record<KillMonstersTask>();
}

}  // namespace game
