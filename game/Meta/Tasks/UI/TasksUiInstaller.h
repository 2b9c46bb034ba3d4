#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Tasks/UI joins the game (FeatureTypes.h): the task row view.
class TasksUiInstaller {
public:
    static void RegisterTasksUiTypes(FeatureTypes& types);
};

}  // namespace game
