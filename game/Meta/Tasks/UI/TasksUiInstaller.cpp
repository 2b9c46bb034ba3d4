#include "game/Meta/Tasks/UI/TasksUiInstaller.h"

#include "game/Meta/Tasks/UI/TaskElementView.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TasksUiInstaller::RegisterTasksUiTypes(FeatureTypes& types) {
    types.Component<TaskElementView>();
}

}  // namespace game
