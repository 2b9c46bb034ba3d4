#pragma once

#include "game/Data/Quests/Tasks/TaskProgress.h"
#include "game/Meta/MiniEvents/ITasksControllerState.h"

namespace game {

// A saved record of single-step tasks: one progress entry (count and claim) per task id.
class ISingleStepTasksControllerState : public ITasksControllerState<TaskProgress> {};

}  // namespace game
