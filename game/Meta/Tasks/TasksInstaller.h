#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Tasks joins the game (FeatureTypes.h): its message types.
class TasksInstaller {
public:
    static void RegisterTasksTypes(FeatureTypes& types);
};

}  // namespace game
