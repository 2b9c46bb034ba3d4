/*
 * Keeps the progress record of each achievement step, grouped by task id: At creates whatever
 * entry is missing, Find only reads and returns null for an unknown task or step, and
 * EnsureDataExists adds an empty step list without touching an existing one.
 */
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"

namespace game {

ProgressiveTaskState& StreamHighlightsModuleState::At(std::string_view taskId, std::int32_t stepIndex) {
    auto found = Progress.find(taskId);
    if (found == Progress.end())
        found = Progress.emplace(std::string(taskId), std::vector<ProgressiveTaskState>{}).first;
    for (ProgressiveTaskState& step : found->second) {
        if (step.StepIndex == stepIndex) return step;
    }
    // The returned reference points into the task's vector, so a later At that adds another step
    // to the same task may leave it dangling.
    ProgressiveTaskState& added = found->second.emplace_back();
    added.StepIndex = stepIndex;
    return added;
}

const ProgressiveTaskState* StreamHighlightsModuleState::Find(std::string_view taskId,
                                                              std::int32_t stepIndex) const {
    auto found = Progress.find(taskId);
    if (found == Progress.end()) return nullptr;
    for (const ProgressiveTaskState& step : found->second) {
        if (step.StepIndex == stepIndex) return &step;
    }
    return nullptr;
}

void StreamHighlightsModuleState::EnsureDataExists(std::string_view taskId) {
    if (Progress.find(taskId) == Progress.end())
        Progress.emplace(std::string(taskId), std::vector<ProgressiveTaskState>{});
}

}  // namespace game
