#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Tasks/UI joins the game (FeatureRows.h, FeatureTypes.h): the quest overview in the meta
// scene, and the task rows, the quests window and the hub's quests button among the components.
class TasksUiInstaller {
public:
    static void InstallTasksUi(const FeatureRows& rows);
    static void RegisterTasksUiTypes(FeatureTypes& types);
};

}  // namespace game
