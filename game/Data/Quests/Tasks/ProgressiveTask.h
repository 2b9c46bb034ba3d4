#pragma once

#include <string>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Quests/Tasks/IQuestTask.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskStep.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// One task counted against a ladder of targets; the task itself has none (its needed count is -1).
class ProgressiveTask : public IQuestTask {
public:
    DefinitionRef<TaskBase> Task;
    std::vector<ProgressiveTaskStep> Steps;

    ~ProgressiveTask() override = default;
    ProgressiveTask() = default;
    ProgressiveTask(const ProgressiveTask&) = default;
    ProgressiveTask& operator=(const ProgressiveTask&) = default;

    // The task's id; empty when no task is set.
    const std::string& Id() const override { return Task.Id(); }

    template <class V>
    void Visit(V& v) {
        v("Task", Task);
        v("Steps", Steps);
    }
};

}  // namespace game
