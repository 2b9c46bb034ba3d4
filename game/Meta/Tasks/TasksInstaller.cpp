#include "game/Meta/Tasks/TasksInstaller.h"

#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TasksInstaller::RegisterTasksTypes(FeatureTypes& types) {
    types.Message<QuestOrAchievementClaimedEvent>();
    types.Message<QuestOrAchievementCompletedEvent>();
}

}  // namespace game
