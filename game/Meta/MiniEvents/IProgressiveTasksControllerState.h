#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Meta/MiniEvents/ITasksControllerState.h"

namespace game {

// A saved record of multi-step tasks: per task id, its steps' entries in the order they were first
// touched.
template <class TTaskState>
class IProgressiveTasksControllerState : public ITasksControllerState<std::vector<TTaskState>> {
public:
    // The entry of (task, step), appended when missing. The task's list must exist.
    TTaskState& At(std::string_view taskId, std::int32_t stepIndex) {
        auto found = this->TasksProgress().find(taskId);
        if (found == this->TasksProgress().end())
            throw engine::KeyNotFoundException("No progress is kept for the task \"" + std::string(taskId) +
                                               "\"");
        for (TTaskState& step : found->second) {
            if (step.StepIndex == stepIndex) return step;
        }
        TTaskState& added = found->second.emplace_back();
        added.StepIndex = stepIndex;
        return added;
    }
    // The entry of (task, step), or null; makes nothing.
    const TTaskState* Find(std::string_view taskId, std::int32_t stepIndex) const {
        auto found = this->TasksProgress().find(taskId);
        if (found == this->TasksProgress().end()) return nullptr;
        for (const TTaskState& step : found->second) {
            if (step.StepIndex == stepIndex) return &step;
        }
        return nullptr;
    }
};

}  // namespace game
