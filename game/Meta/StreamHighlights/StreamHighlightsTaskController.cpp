/*
 * Runs the achievements from stored progress to paid rewards. The constructor flattens the sorted
 * categories into one task list; Write then records counts and publishes an achievement when a
 * step completes, and OnTaskClaim marks a completed step claimed, pays it and sends out a fresh
 * row. Clip times and points live in the module state, with _points as a copy that SetPoints keeps
 * equal. Rows carry callbacks that hold this controller and a task pointer, so both must outlive
 * any row that can still be clicked.
 */
#include "game/Meta/StreamHighlights/StreamHighlightsTaskController.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"

namespace game {

StreamHighlightsTaskController::StreamHighlightsTaskController(
    StreamHighlightsModuleState& state, std::string analyticsSource, engine::Container& resolver,
    const std::vector<StreamHighlightsCategory*>& categories)
    : ProgressiveTasksController(state, std::move(analyticsSource), resolver),
      _achievementTriggered(resolver.Resolve<engine::IPublisher<SocialAchievementTriggered>>()) {
    _tasksCategories.assign(categories.begin(), categories.end());
    // Lower priorities come first, and the stable sort keeps categories of equal priority in the
    // order they were passed.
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
        // Stores the address of an element inside the category's own Tasks, so that container must
        // not be changed while the controller lives.
        for (const StreamHighlightsTask& task : category->Tasks) _tasks.push_back(&task);
    }
    _points = state.Points;
    // Comes last, when _tasks and _points are filled and virtual calls already reach this class's
    // overrides; a call from the base constructor would not reach them.
    CreateTasks();
}

StreamHighlightsTaskController::~StreamHighlightsTaskController() {
    // Done here while this class's members and overrides still exist; by the time the base
    // destructor runs they are gone.
    ClearActiveTasks();
}

std::int64_t StreamHighlightsTaskController::GetNeededCountForTask(const StreamHighlightsTask& task,
                                                                   std::int32_t stepIndex) const {
    std::int64_t needed = 0;
    // Clamps the index at both ends. With targets 5, 10 and 20, index 1 gives 15, index -1 gives 5
    // and index 7 gives 35; a task without steps gives 0.
    const auto last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(stepIndex, 0)) + 1, task.Steps.size());
    for (std::size_t s = 0; s < last; ++s) needed += task.Steps[s].NeededCount;
    return needed;
}

std::int32_t StreamHighlightsTaskController::GetCurrentStepIndex(const StreamHighlightsTask& task) const {
    const auto steps = static_cast<std::int32_t>(task.Steps.size());
    for (std::int32_t s = 0; s < steps; ++s) {
        // A step that is completed but not yet claimed holds the index back: with steps 0 and 1
        // completed and only step 0 claimed, the result is 1. The result therefore doubles as the
        // number of steps claimed in a row from the start.
        if (!IsCompleted(task, s) || !IsClaimed(task, s)) return s;
    }
    return steps;
}

void StreamHighlightsTaskController::Write(const StreamHighlightsTask& task, std::int32_t stepIndex,
                                           std::int64_t value) {
    // Must be read before the base Write, or the change from open to completed could not be seen.
    // Find is used instead of At so that looking does not create a record.
    const ProgressiveTaskState* before = ProgressiveState().Find(task.Id(), stepIndex);
    const bool wasCompleted = before && before->IsCompleted;
    ProgressiveTasksController::Write(task, stepIndex, value);
    State().SetChanged();
    if (!wasCompleted && IsCompleted(task, stepIndex) && stepIndex >= 0 &&
        static_cast<std::size_t>(stepIndex) < task.Steps.size())
        _achievementTriggered.Publish({&task.Steps[static_cast<std::size_t>(stepIndex)]});
}

void StreamHighlightsTaskController::CollectUnclaimedRewards(
    std::vector<ResourceRewardData>& rewards, const std::vector<const StreamHighlightsTask*>& tasks) {
    ProgressiveTasksController::CollectUnclaimedRewards(rewards, tasks);
    State().SetChanged();
}

std::pair<StreamHighlightsRankType, std::int32_t> StreamHighlightsTaskController::GetTaskInfo(
    std::int32_t stepIndex, std::int32_t totalStepsCount) {
    if (stepIndex <= 0) return {StreamHighlightsRankType::Default, 0};
    switch (totalStepsCount) {
        case 20:
            // Four steps share a tier and the remainder gives the stars: step 4 is Silver with 3
            // stars, step 6 is Gold with 1, step 20 is BlackRuby with 3.
            return {static_cast<StreamHighlightsRankType>((stepIndex - 1) / 4 + 1), (stepIndex - 1) % 4};
        case 5:
            // One tier per step, so 3 claimed steps give Diamond.
            return {static_cast<StreamHighlightsRankType>(stepIndex), 0};
        case 1:
            return {StreamHighlightsRankType::BlackRuby, 0};
        default:
            throw engine::NotImplementedException("An achievement of " + std::to_string(totalStepsCount) +
                                                  " steps has no badge");
    }
}

std::string StreamHighlightsTaskController::GenerateTime() {
    const int t = engine::Random::Range(10, 3639);
    // Formats as mm:ss and drops whole hours: 754 gives "12:34" and 3610 gives "00:10".
    const int minutes = t / 60 % 60;
    const int seconds = t % 60;
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(minutes) + ":" + two(seconds);
}

std::string StreamHighlightsTaskController::GetTimePerTask(const std::string& taskId) {
    auto& times = State().TimePerTask;
    auto found = times.find(taskId);
    if (found == times.end()) {
        // The first request for a task changes the record, so merely building a row can mark the
        // state changed; later requests return the stored text.
        found = times.emplace(taskId, GenerateTime()).first;
        State().SetChanged();
    }
    return found->second;
}

std::shared_ptr<StreamHighlightsTaskData> StreamHighlightsTaskController::CreateTaskData(
    const StreamHighlightsTask& task) {
    const auto steps = static_cast<std::int32_t>(task.Steps.size());
    const std::int32_t stepIndex = GetCurrentStepIndex(task);
    // A fully claimed task has stepIndex equal to steps, so its row stays on the last step: 5 of 5
    // claimed shows index 4. The badge and CurrentStep use the unclamped value. Without steps this
    // is 0 and step below is null.
    const std::int32_t shown = std::max(0, std::min(stepIndex, steps - 1));
    const auto [tier, stars] = GetTaskInfo(stepIndex, steps);
    const TaskBase* counted = task.Task.Get();
    const ProgressiveTaskStep* step = steps > 0 ? &task.Steps[static_cast<std::size_t>(shown)] : nullptr;
    const std::int32_t reward = step && step->OverridePoints.Enabled() ? step->OverridePoints.Value()
                                                                       : (counted ? counted->Points() : 0);
    auto row = std::make_shared<StreamHighlightsTaskData>(
        task.Id(), counted, reward, GetProgress(task, shown), IsClaimed(task, shown),
        counted && counted->WatchAdToClaim(), true, [] {},
        step ? step->Rewards : std::vector<ResourceRewardData>{});
    row->Icon = task.Icon;
    row->RankType = tier;
    row->StarsCount = stars;
    row->Time = GetTimePerTask(task.Id());
    row->CurrentStep = stepIndex;
    row->MaxStepsCount = steps;
    const StreamHighlightsTask* t = &task;
    // The callbacks keep the step shown when the row was built, not the one current at the click.
    // A row left over from before a claim thus points at a claimed step, which OnTaskClaim
    // ignores.
    row->OnClaim().Add([this, t, shown] { OnTaskClaim(*t, shown); });
    row->ForceComplete().Add([this, t, shown] { ForceComplete(*t, shown); });
    return row;
}

void StreamHighlightsTaskController::OnTaskClaim(const StreamHighlightsTask& task, std::int32_t stepIndex) {
    if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= task.Steps.size()) return;
    if (!IsCompleted(task, stepIndex) || IsClaimed(task, stepIndex)) return;
    const ProgressiveTaskStep& step = task.Steps[static_cast<std::size_t>(stepIndex)];
    const TaskBase* counted = task.Task.Get();
    const std::int32_t points =
        step.OverridePoints.Enabled() ? step.OverridePoints.Value() : (counted ? counted->Points() : 0);
    // Set before rewards and events go out, so a handler that calls back into this method finds
    // the step claimed and cannot pay it twice.
    ProgressiveState().At(task.Id(), stepIndex).IsClaimed = true;
    if (!step.Rewards.empty()) RewardsApplier_.ApplyRewards(step.Rewards, AnalyticsSource);
    SetPoints(State().Points + points);
    _claimPublisher.Publish(QuestOrAchievementClaimedEvent{0, AnalyticsSource});
    State().SetChanged();
    TrackStepCompleted(task, stepIndex);
    InvokeQuestUpdatedEvent();
    // Built after the claim, so the row already shows the following step, or the last one again
    // when all are claimed.
    OnTaskStepUpdated.Invoke(CreateTaskData(task));
}

void StreamHighlightsTaskController::TrackStepCompleted(const StreamHighlightsTask& task,
                                                        std::int32_t stepIndex) {
    std::string category = "Unknown";
    for (const StreamHighlightsCategory* c : _tasksCategories) {
        // Compares addresses, not ids: the task must be the very object held by a category, and a
        // copy would be reported as "Unknown".
        const bool holds = std::any_of(c->Tasks.begin(), c->Tasks.end(),
                                       [&](const StreamHighlightsTask& t) { return &t == &task; });
        if (holds) {
            category = c->Id();
            break;
        }
    }
    const auto steps = static_cast<std::int32_t>(task.Steps.size());
    _analyticsProvider.TrackEvent("Achievements",
                                  AnalyticsParameters{{"Name", task.Id()},
                                                      {"Category", category},
                                                      {"Step", stepIndex + 1},
                                                      {"IsFinalStep", stepIndex + 1 == steps}},
                                  AnalyticsNetworkType::Tenjin);
}

std::pair<std::int32_t, std::int32_t> StreamHighlightsTaskController::GetCategoryProgress(
    const StreamHighlightsCategory& category) const {
    std::int32_t completed = 0;
    std::int32_t total = 0;
    for (const StreamHighlightsTask& task : category.Tasks) {
        // Counts claimed steps, not merely completed ones: tasks at 2 of 5 and 1 of 1 give (3, 6).
        completed += GetCurrentStepIndex(task);
        total += static_cast<std::int32_t>(task.Steps.size());
    }
    return {completed, total};
}

StreamHighlightsTaskController::Rows StreamHighlightsTaskController::GetQuests(
    const std::vector<const StreamHighlightsTask*>& tasks) {
    Rows rows;
    for (const StreamHighlightsTask* task : tasks) rows.push_back(CreateTaskData(*task));
    return rows;
}

std::vector<StreamHighlightsCategoryData> StreamHighlightsTaskController::GetTasksCategories() {
    std::vector<StreamHighlightsCategoryData> categories;
    for (const StreamHighlightsCategory* category : _tasksCategories) {
        StreamHighlightsCategoryData data;
        data.Id = category->Id();
        std::tie(data.CompletedSteps, data.MaxSteps) = GetCategoryProgress(*category);
        std::vector<const StreamHighlightsTask*> tasks;
        for (const StreamHighlightsTask& task : category->Tasks) tasks.push_back(&task);
        data.Tasks = GetQuests(tasks);
        categories.push_back(std::move(data));
    }
    return categories;
}

std::vector<const ISocialAchievementEntity*> StreamHighlightsTaskController::GetCompletedAchievements()
    const {
    std::vector<const ISocialAchievementEntity*> completed;
    for (const StreamHighlightsTask* task : _tasks) {
        for (std::size_t s = 0; s < task->Steps.size(); ++s) {
            // Completion is enough here, claimed or not. The pointers refer to steps inside the
            // tasks and stay valid only as long as those do.
            if (IsCompleted(*task, static_cast<std::int32_t>(s))) completed.push_back(&task->Steps[s]);
        }
    }
    return completed;
}

void StreamHighlightsTaskController::SetPoints(std::int32_t points) {
    _points = points;
    State().Points = points;
    // Invoked after both copies are updated, so a listener reads the new value from either one.
    _pointsChanged.Invoke(points);
}

Event<std::int32_t>::Subscription StreamHighlightsTaskController::ListenPoints(
    Event<std::int32_t>::Handler handler) {
    // Has to precede the subscription, because std::move hands the handler over and it may be
    // empty afterwards.
    handler(_points);
    return _pointsChanged.Subscribe(std::move(handler));
}

}  // namespace game
