#include "game/Meta/StreamHighlights/StreamHighlightsTaskController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Exceptions.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"

namespace game {

StreamHighlightsTaskController::StreamHighlightsTaskController(
    StreamHighlightsModuleState& state, std::string analyticsSource,
    const std::vector<StreamHighlightsCategory*>& categories,
    engine::IPublisher<SocialAchievementTriggered>& achievementTriggered,
    engine::IPublisher<QuestOrAchievementCompletedEvent>& completed)
    : _state(state),
      _analyticsSource(std::move(analyticsSource)),
      _achievementTriggered(achievementTriggered),
      _completedPublisher(completed) {
    _tasksCategories.assign(categories.begin(), categories.end());
    std::stable_sort(_tasksCategories.begin(), _tasksCategories.end(),
                     [](const StreamHighlightsCategory* a, const StreamHighlightsCategory* b) {
                         return a->Priority < b->Priority;
                     });
    std::set<std::string, std::less<>> ids;
    for (const StreamHighlightsCategory* category : _tasksCategories) {
        if (!ids.insert(category->Id()).second) {
            throw engine::InvalidOperationException("Two achievement categories have the id \"" +
                                                    category->Id() + "\"");
        }
        for (const StreamHighlightsTask& task : category->Tasks) _tasks.push_back(&task);
    }
    for (const StreamHighlightsTask* task : _tasks) _state.EnsureDataExists(task->Id());
}

std::int64_t StreamHighlightsTaskController::GetNeededCountForTask(const StreamHighlightsTask& task,
                                                                   std::int32_t stepIndex) const {
    std::int64_t needed = 0;
    const auto last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(stepIndex, 0)) + 1, task.Steps.size());
    for (std::size_t s = 0; s < last; ++s) needed += task.Steps[s].NeededCount;
    return needed;
}

std::int64_t StreamHighlightsTaskController::Read(const StreamHighlightsTask& task,
                                                  std::int32_t stepIndex) const {
    const ProgressiveTaskState* step = _state.Find(task.Id(), stepIndex);
    return step ? step->Progress : 0;
}

bool StreamHighlightsTaskController::IsClaimed(const StreamHighlightsTask& task,
                                               std::int32_t stepIndex) const {
    const ProgressiveTaskState* step = _state.Find(task.Id(), stepIndex);
    return step && step->IsClaimed;
}

bool StreamHighlightsTaskController::IsCompleted(const StreamHighlightsTask& task,
                                                 std::int32_t stepIndex) const {
    return Read(task, stepIndex) >= GetNeededCountForTask(task, stepIndex);
}

std::int32_t StreamHighlightsTaskController::GetCurrentStepIndex(const StreamHighlightsTask& task) const {
    const auto steps = static_cast<std::int32_t>(task.Steps.size());
    for (std::int32_t s = 0; s < steps; ++s) {
        if (!IsCompleted(task, s) || !IsClaimed(task, s)) return s;
    }
    return steps;
}

void StreamHighlightsTaskController::Write(const StreamHighlightsTask& task, std::int32_t stepIndex,
                                           std::int64_t value) {
    ProgressiveTaskState& step = _state.At(task.Id(), stepIndex);
    step.Progress = value;
    const bool completed = IsCompleted(task, stepIndex);
    if (completed) {
        _completedPublisher.Publish({});
        step.IsCompleted = true;
    }
    _state.SetChanged();
    if (completed && stepIndex >= 0 && static_cast<std::size_t>(stepIndex) < task.Steps.size())
        _achievementTriggered.Publish({&task.Steps[static_cast<std::size_t>(stepIndex)]});
}

void StreamHighlightsTaskController::ForceComplete(const StreamHighlightsTask& task, std::int32_t stepIndex) {
    Write(task, stepIndex, GetNeededCountForTask(task, stepIndex));
}

std::vector<const ISocialAchievementEntity*> StreamHighlightsTaskController::GetCompletedAchievements()
    const {
    std::vector<const ISocialAchievementEntity*> completed;
    for (const StreamHighlightsTask* task : _tasks) {
        for (std::size_t s = 0; s < task->Steps.size(); ++s) {
            if (IsCompleted(*task, static_cast<std::int32_t>(s))) completed.push_back(&task->Steps[s]);
        }
    }
    return completed;
}

}  // namespace game
