/*
 * Counts are written step by step into a saved record, and completion is worked out from those
 * counts against the configured needs. A claim pays out the finished steps and may then roll the
 * whole set into a new cycle, seeded with each task's surplus. At the end of a run the same cycle
 * step is repeated without trackers, so that unclaimed steps pile up in the record as indexes,
 * which a later call turns into rewards. A configuration has to be assigned before tasks are
 * created, because the task list points into it.
 */
#include "game/Meta/MiniEvents/MiniEventsTasksController.h"

#include <algorithm>
#include <set>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"

namespace game {

MiniEventsTasksController::MiniEventsTasksController(MiniEventsModuleState& state,
                                                     engine::Container& resolver)
    : ProgressiveTasksController(state, std::string(Source), resolver) {}

// The base destructor clears the trackers too, but by then this class's part is gone. Clearing
// here disposes them while Write and the task list still exist.
MiniEventsTasksController::~MiniEventsTasksController() {
    ClearActiveTasks();
}

void MiniEventsTasksController::AssignConfig(const MiniEventConfig* config) {
    if (config == _config) return;
    // Live trackers hold pointers to the old tasks in their callbacks, so they go before the list
    // is replaced. New ones start when CreateTasks is called.
    ClearActiveTasks();
    _config = config;
    _tasks.clear();
    if (!config) return;
    for (const ProgressiveTask& task : config->AllTasks()) _tasks.push_back(&task);
}

std::pair<std::int32_t, std::int32_t> MiniEventsTasksController::GetCycleProgress() const {
    if (!_config) return {0, 0};
    return {State().Cycles + 1, _config->Cycles};
}

// Claimed or not makes no difference here, and an empty task list counts as complete.
bool MiniEventsTasksController::AllTasksComplete() const {
    if (!_config) return false;
    for (const ProgressiveTask* task : _tasks) {
        for (std::int32_t s = 0; s < StepCount(*task); ++s) {
            if (!IsCompleted(*task, s)) return false;
        }
    }
    return true;
}

bool MiniEventsTasksController::HasPreviousEventUnclaimedRewards() const {
    const MiniEventsModuleState& state = State();
    if (!state.ResultEventId || state.ResultEventId->empty()) return false;
    // SaveUnclaimedTasksProgress makes an entry even for a task with nothing to keep, so the index
    // lists are checked, not just the map.
    return std::any_of(state.PreviousEventUnclaimedTasks.begin(), state.PreviousEventUnclaimedTasks.end(),
                       [](const auto& entry) { return !entry.second.empty(); });
}

// Replaces the base version and leaves the step's IsCompleted flag alone, since completion is read
// from the count. Each further write to a completed step publishes and raises the update again.
void MiniEventsTasksController::Write(const ProgressiveTask& task, std::int32_t stepIndex,
                                      std::int64_t value) {
    ProgressiveState().At(task.Id(), stepIndex).Progress = value;
    State().SetChanged();
    if (!IsCompleted(task, stepIndex)) return;
    _completedPublisher.Publish(QuestOrAchievementCompletedEvent{});
    InvokeQuestUpdatedEvent();
}

void MiniEventsTasksController::Claim(std::vector<AppliedRewardData>& rewards) {
    // Collecting marks steps in the progress that a new cycle clears, so it must come first or
    // unclaimed rewards would be lost. It also makes analytics report the cycle just claimed.
    rewards = GetUnclaimedRewards();
    TryStartNextCycle(true);
    State().SetChanged();
    InvokeQuestUpdatedEvent();
}

void MiniEventsTasksController::OnTaskCollect(const ProgressiveTask& task, std::int32_t stepIndex) {
    const std::int32_t needed = task.Steps.at(static_cast<std::size_t>(stepIndex)).NeededCount;
    _analyticsProvider.TrackEvent(
        "minievent_quest", AnalyticsParameters{{"quest_name", task.Id() + "_" + std::to_string(needed)}},
        AnalyticsNetworkType::Firebase);
}

AnalyticsParameters MiniEventsTasksController::GetAnalyticsParameters(const ProgressiveTask& task) const {
    AnalyticsParameters parameters = ProgressiveTasksController::GetAnalyticsParameters(task);
    parameters.Add("QuestCycle", State().Cycles + 1);
    return parameters;
}

void MiniEventsTasksController::TryStartNextCycle(bool remakeTasks) {
    const auto [cycle, total] = GetCycleProgress();
    // With 3 cycles, a new one can start from cycle 1 or 2 but not from 3. Without a configuration
    // the pair is (0, 0), which also stops here.
    if (cycle >= total || !AllTasksComplete()) return;
    State().Cycles += 1;
    // Must be read before the progress is cleared, as the surplus comes from the stored counts.
    const auto offsets = CalculateOffset();
    State().Progress.clear();
    if (remakeTasks) {
        // CreateTasks skips keys that are still live, so the old trackers have to go first.
        ClearActiveTasks();
        CreateTasks();
    } else {
        EnsureDataExists();
    }
    ApplyOffset(offsets);
}

std::map<std::string, std::int64_t, std::less<>> MiniEventsTasksController::CalculateOffset() const {
    std::map<std::string, std::int64_t, std::less<>> offsets;
    for (const ProgressiveTask* task : _tasks) {
        if (task->Steps.empty()) continue;
        std::int32_t largest = 0;
        for (std::int32_t s = 1; s < StepCount(*task); ++s) {
            if (task->Steps[static_cast<std::size_t>(s)].NeededCount >
                task->Steps[static_cast<std::size_t>(largest)].NeededCount)
                largest = s;
        }
        // A largest step of 100 with a stored count of 130 gives 30.
        const std::int64_t offset = std::max<std::int64_t>(
            0, Read(*task, largest) - task->Steps[static_cast<std::size_t>(largest)].NeededCount);
        if (!offsets.emplace(task->Id(), offset).second)
            throw engine::InvalidOperationException("The mini event has the task \"" + task->Id() +
                                                    "\" twice");
    }
    return offsets;
}

// Each step of a task starts from the same surplus: 30 completes a step of 10 at once and leaves a
// step of 50 at 30. The counts are set directly, so no completion event is published.
void MiniEventsTasksController::ApplyOffset(const std::map<std::string, std::int64_t, std::less<>>& offsets) {
    for (const ProgressiveTask* task : _tasks) {
        auto found = offsets.find(task->Id());
        if (found == offsets.end()) continue;
        for (std::int32_t s = 0; s < StepCount(*task); ++s)
            ProgressiveState().At(task->Id(), s).Progress = found->second;
    }
}

void MiniEventsTasksController::SavePreviousEventProgress() {
    if (!_config) return;
    // With 3 cycles, none finished, and one step of 10 at count 25, the passes keep step 0, keep
    // it again at 15, then keep nothing at 5.
    const std::int32_t n = _config->Cycles - State().Cycles;
    for (std::int32_t i = 0; i < n; ++i) {
        SaveUnclaimedTasksProgress();
        TryStartNextCycle(false);
    }
    State().SetChanged();
}

void MiniEventsTasksController::SaveUnclaimedTasksProgress() {
    MiniEventsModuleState& state = State();
    for (const ProgressiveTask* task : _tasks) {
        std::vector<std::int32_t>& kept =
            state.PreviousEventUnclaimedTasks.try_emplace(task->Id()).first->second;
        for (std::int32_t s = 0; s < StepCount(*task); ++s) {
            if (!IsCompleted(*task, s) || IsClaimed(*task, s)) continue;
            // Marking the step claimed stops a later pass from keeping it again when the cycle
            // could not advance.
            ProgressiveState().At(task->Id(), s).IsClaimed = true;
            kept.push_back(s);
        }
    }
}

// The configuration, the task list and the kept steps of the previous event stay.
void MiniEventsTasksController::Reset() {
    State().Cycles = 0;
    State().Progress.clear();
    ClearActiveTasks();
    State().SetChanged();
}

void MiniEventsTasksController::ApplyUnclaimedTaskProgress(const MiniEventConfig* config,
                                                           std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    if (!config) return;
    MiniEventsModuleState& state = State();
    std::vector<ResourceRewardData> combined;
    std::set<std::string, std::less<>> known;
    for (const ProgressiveTask& task : config->AllTasks()) {
        known.insert(task.Id());
        auto kept = state.PreviousEventUnclaimedTasks.find(task.Id());
        if (kept == state.PreviousEventUnclaimedTasks.end()) continue;
        // An index listed twice adds its step's rewards twice, once per cycle it was left in.
        for (std::int32_t index : kept->second) {
            if (index < 0 || index >= StepCount(task)) {
                engine::Log::Warning("Mini events: the kept step " + std::to_string(index) +
                                     " of the task \"" + task.Id() + "\" is beyond its steps and is skipped");
                continue;
            }
            const auto& stepRewards = task.Steps[static_cast<std::size_t>(index)].Rewards;
            combined.insert(combined.end(), stepRewards.begin(), stepRewards.end());
        }
    }
    for (const auto& [taskId, indexes] : state.PreviousEventUnclaimedTasks) {
        if (!indexes.empty() && known.find(taskId) == known.end())
            engine::Log::Warning("Mini events: the kept task \"" + taskId + "\" is not in the event \"" +
                                 config->Id() + "\" and is skipped");
    }
    rewards = RewardsApplier_.ApplyRewards(combined, AnalyticsSource);
    // Forgetting the kept steps, skipped ones included, prevents a second call from granting them
    // again.
    state.PreviousEventUnclaimedTasks.clear();
    state.SetChanged();
}

}  // namespace game
