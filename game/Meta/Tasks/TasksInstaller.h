#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Tasks joins the game (FeatureRows.h, FeatureTypes.h): the trackers' factory at the root,
// the task kinds it counts and the tasks' message types.
class TasksInstaller {
public:
    static void InstallTasks(const FeatureRows& rows);
    static void RegisterTasksTypes(FeatureTypes& types);
};

}  // namespace game
