/*
 * Holds the common logic of the quest lists: tracking task progress, claiming tasks for points and
 * claiming milestone rewards with those points. Progress, points, claims and seen marks live in
 * the record returned by ListState, while the object itself keeps just the current tasks and their
 * trackers. Trackers write progress through Read and Write, Claim turns a completed task into
 * points, and TryGetRewards opens milestones against the total. Reset wipes the record and then
 * creates the tasks again, in that order.
 */
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestListCore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Quests/BaseDailyWeeklyConfig.h"
#include "game/Data/Rewards/IRewardCellData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBaseState.h"
#include "game/Meta/Tasks/ITaskWrapper.h"
#include "game/Meta/Tasks/QuestData.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

namespace {
bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

DailyWeeklyQuestListCore::DailyWeeklyQuestListCore(const BaseDailyWeeklyConfig* config, Services services)
    : _config(config), _services(services) {}

DailyWeeklyQuestListCore::~DailyWeeklyQuestListCore() {
    // The trackers' callbacks hold `this`, so they are disposed before the list goes away.
    ClearActiveTasks();
}

void DailyWeeklyQuestListCore::CreateTasks() {
    _currentTasks = _config ? _config->Tasks() : std::vector<const TaskRewardPair*>{};
    StartTrackers();
}

// Appends to _activeTasks without clearing it, so earlier trackers must be dropped first, as Clear
// does during Reset.
void DailyWeeklyQuestListCore::StartTrackers() {
    DailyWeeklyQuestModuleBaseState& state = ListState();
    for (const TaskRewardPair* pair : _currentTasks) {
        const TaskBase* task = pair->Task.Get();
        if (!task) continue;
        const std::string& id = task->Id();
        // Adds a zero only for a task without an entry: saved progress of 3 stays 3.
        state.progresses.try_emplace(id, 0);
        // A completed task gets no tracker, so its progress no longer moves.
        if (IsCompleted(*task)) continue;
        // Both callbacks capture the id by value and look the entry up on each call, so they hold
        // no reference into the map.
        _activeTasks.push_back(_services.taskWrapperFactory.Create(
            *task, [this, id] { return Read(id); }, [this, id](std::int64_t value) { Write(id, value); }, {},
            true));
    }
    WarnUnconfiguredProgress();
}

// Warns about the first unlisted id only, and once per object: the flag is not cleared by Reset.
void DailyWeeklyQuestListCore::WarnUnconfiguredProgress() {
    if (_warnedUnconfigured) return;
    for (const auto& entry : ListState().progresses) {
        const std::string& id = entry.first;
        const bool listed = std::any_of(_currentTasks.begin(), _currentTasks.end(),
                                        [&](const TaskRewardPair* pair) { return pair->Task.Id() == id; });
        if (listed) continue;
        _warnedUnconfigured = true;
        engine::Log::Warning(std::string(Type()) + " quests: the saved progress of \"" + id +
                             "\", a task the list no longer holds, is kept and ignored");
        return;
    }
}

const TaskBase* DailyWeeklyQuestListCore::FindTask(const std::string& id) const {
    for (const TaskRewardPair* pair : _currentTasks) {
        if (pair->Task.Id() == id) return pair->Task.Get();
    }
    // An id outside the current list is looked up among all task definitions.
    return &_services.definitionsProvider.Get<TaskBase>(id);
}

std::int64_t DailyWeeklyQuestListCore::Read(const std::string& id) const {
    const auto& progresses = ListState().progresses;
    const auto found = progresses.find(id);
    return found != progresses.end() ? found->second : 0;
}

void DailyWeeklyQuestListCore::Write(const std::string& id, std::int64_t value) {
    ListState().progresses[id] = value;
}

// With 5 needed, 4 is not complete and 5 is. A task without an entry is not complete, whatever its
// needed count.
bool DailyWeeklyQuestListCore::IsCompleted(const TaskBase& task) const {
    const auto& progresses = ListState().progresses;
    const auto found = progresses.find(task.Id());
    return found != progresses.end() && found->second >= task.NeededCount();
}

bool DailyWeeklyQuestListCore::IsClaimed(const TaskBase& task) const {
    return Holds(ListState().claimedTasks, task.Id());
}

bool DailyWeeklyQuestListCore::IsSeen(const TaskBase& task) const {
    return Holds(ListState().seenTasks, task.Id());
}

// Only a completed, unclaimed task can be marked. Otherwise looking at a row early would use up
// the reminder that HasCompletedQuestsOrCanClaimRewards gives for ad tasks.
void DailyWeeklyQuestListCore::MarkSeen(const TaskBase& task) {
    if (IsSeen(task) || !IsCompleted(task) || IsClaimed(task)) return;
    ListState().seenTasks.push_back(task.Id());
}

IProgressableData::ProgressPair DailyWeeklyQuestListCore::GetProgress(const TaskBase& task) const {
    const std::int64_t needed = task.NeededCount();
    // Caps the shown value: 12 of 10 is reported as 10 of 10.
    if (IsCompleted(task)) return {needed, needed};
    return {Read(task.Id()), needed};
}

// The points held and the highest milestone, whatever the config's order: milestones 20, 50, 30
// give 50. Without a config the second number is 0.
std::pair<std::int32_t, std::int32_t> DailyWeeklyQuestListCore::TotalProgress() const {
    std::int32_t top = 0;
    if (_config) {
        for (const DailyWeeklyQuestsRewardData& milestone : _config->Rewards())
            top = std::max(top, milestone.points);
    }
    return {ListState().points, top};
}

// Points are a threshold and are not spent, so one total can open several milestones, each once.
bool DailyWeeklyQuestListCore::CanGetRewards(std::int32_t points) const {
    return ListState().points >= points && !IsCollected(points);
}

bool DailyWeeklyQuestListCore::IsCollected(std::int32_t points) const {
    const auto& taken = ListState().gettedRewards;
    return std::find(taken.begin(), taken.end(), points) != taken.end();
}

// The pointers refer to settings inside the config and are valid only as long as it is. An unknown
// milestone gives an empty list.
std::vector<const RewardSetting*> DailyWeeklyQuestListCore::GetRewardsForTooltips(std::int32_t points) const {
    std::vector<const RewardSetting*> settings;
    if (!_config) return settings;
    for (const DailyWeeklyQuestsRewardData& milestone : _config->Rewards()) {
        if (milestone.points != points) continue;
        for (const RewardSetting& setting : milestone.rewards) settings.push_back(&setting);
        break;
    }
    return settings;
}

bool DailyWeeklyQuestListCore::TryGetRewards(std::int32_t points, std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    if (!CanGetRewards(points) || !_config) return false;
    const auto& milestones = _config->Rewards();
    const auto found =
        std::find_if(milestones.begin(), milestones.end(),
                     [points](const DailyWeeklyQuestsRewardData& m) { return m.points == points; });
    if (found == milestones.end()) return false;
    // Recorded before anything is granted or published, so a handler that asks again already finds
    // this milestone taken.
    ListState().gettedRewards.push_back(points);
    std::vector<const IRewardSetting*> settings;
    for (const RewardSetting& setting : found->rewards) settings.push_back(&setting);
    // Drawn once and used for both the grant and the event, so the cells shown match what was
    // applied.
    const std::vector<ResourceRewardData> drawn = _services.rewardsApplier.PickRandomRewards(settings);
    rewards = _services.rewardsApplier.ApplyRewards(drawn, std::string(Type()) + "QuestReward");
    // Carries 0 points and no type, unlike a task claim, because a milestone adds no points.
    _services.claimPublisher.Publish(QuestOrAchievementClaimedEvent{0, std::string()});
    std::vector<std::shared_ptr<const IRewardCellData>> cells;
    for (const ResourceRewardData& reward : drawn)
        cells.push_back(std::make_shared<ResourceRewardData>(reward));
    _services.rewardsPublisher.Publish(RewardsClaimedEvent(std::move(cells), "Quests"));
    return true;
}

std::int32_t DailyWeeklyQuestListCore::Claim(const std::string& id, std::vector<AppliedRewardData>& rewards) {
    return Claim(*FindTask(id), rewards);
}

// Returns the points added, or 0 with empty `rewards` when the task is incomplete or already
// claimed. A task worth 0 points also returns 0, so the result alone does not tell the two apart.
std::int32_t DailyWeeklyQuestListCore::Claim(const TaskBase& task, std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    if (!IsCompleted(task) || IsClaimed(task)) return 0;
    // The extra resource belongs to the list's pair, so a task found only through the definitions
    // gives points without it.
    for (const TaskRewardPair* pair : _currentTasks) {
        if (pair->Task.Get() != &task) continue;
        if (const GameResourceBase* resource = pair->RewardResourse.Get())
            rewards = AddRewardResource(*resource, pair->AmountResource);
    }
    DailyWeeklyQuestModuleBaseState& state = ListState();
    // Points and the claimed id are stored before analytics and events, so listeners see the
    // updated record.
    state.points += task.Points();
    state.claimedTasks.push_back(task.Id());
    TrackQuestCollected(task.Id());
    _services.claimPublisher.Publish(QuestOrAchievementClaimedEvent{task.Points(), std::string(Type())});
    // Compares the total after this claim with the top milestone: with a top of 100, going from 80
    // to 100 publishes.
    if (Type() == "Daily" && _config && !_config->Rewards().empty() && state.points == TotalProgress().second)
        _services.getMaxRewardPublisher.Publish(GetMaxRewardEvent{});
    return task.Points();
}

std::vector<AppliedRewardData> DailyWeeklyQuestListCore::AddRewardResource(const GameResourceBase& resource,
                                                                           std::int32_t count) {
    return _services.rewardsApplier.ApplyReward(resource, count, std::string(Type()) + "Quest");
}

void DailyWeeklyQuestListCore::TrackQuestCollected(const std::string& taskId) {
    _services.analytics.TrackEvent(
        "QuestRewardCollected", AnalyticsParameters{{"QuestId", taskId}, {"QuestType", std::string(Type())}},
        AnalyticsNetworkType::Tenjin);
}

// Rows hold the numbers as they are at the call, so later progress needs a new list. Their
// handlers keep `this` and the task pointer and must not outlive either.
std::vector<std::shared_ptr<IProgressableData>> DailyWeeklyQuestListCore::GetCurrentQuests() {
    std::vector<std::shared_ptr<IProgressableData>> rows;
    rows.reserve(_currentTasks.size());
    for (const TaskRewardPair* pair : _currentTasks) {
        const TaskBase* task = pair->Task.Get();
        if (!task) continue;
        auto row = std::make_shared<QuestData>(task->Id(), task, task->Points(), GetProgress(*task),
                                               IsClaimed(*task), task->WatchAdToClaim(), IsSeen(*task),
                                               [this, task] { MarkSeen(*task); });
        if (const GameResourceBase* resource = pair->RewardResourse.Get()) {
            row->SetRewardResourceIcon(resource->Icon());
            row->SetResourceCount(pair->AmountResource);
            row->SetResource(resource);
        }
        const std::string id = task->Id();
        row->ForceComplete().Add([this, id] { ForceComplete(id); });
        rows.push_back(std::move(row));
    }
    // Rows that compare equal keep the order of the current tasks.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
        return IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
    });
    return rows;
}

bool DailyWeeklyQuestListCore::HasCompletedQuestsOrCanClaimRewards() const {
    for (const TaskRewardPair* pair : _currentTasks) {
        const TaskBase* task = pair->Task.Get();
        if (!task || !IsCompleted(*task) || IsClaimed(*task)) continue;
        // An ad task stops counting once seen; other completed tasks count until claimed.
        if (!task->WatchAdToClaim() || !IsSeen(*task)) return true;
    }
    if (!_config) return false;
    return std::any_of(_config->Rewards().begin(), _config->Rewards().end(),
                       [this](const DailyWeeklyQuestsRewardData& m) { return CanGetRewards(m.points); });
}

// Raises only the progress; points and rewards still have to be claimed.
void DailyWeeklyQuestListCore::ForceComplete(const std::string& id) {
    const TaskBase* task = FindTask(id);
    Write(id, task->NeededCount());
}

void DailyWeeklyQuestListCore::ClearActiveTasks() {
    for (const auto& tracker : _activeTasks) tracker->Dispose();
    _activeTasks.clear();
}

void DailyWeeklyQuestListCore::Clear() {
    // Trackers go first, so none can write progress into the record while it is being wiped.
    ClearActiveTasks();
    DailyWeeklyQuestModuleBaseState& state = ListState();
    state.points = 0;
    state.progresses.clear();
    state.claimedTasks.clear();
    state.gettedRewards.clear();
    state.seenTasks.clear();
}

void DailyWeeklyQuestListCore::Reset() {
    Clear();
    // A virtual call, so a derived list can choose its tasks anew; it also replaces _currentTasks,
    // which Clear leaves alone.
    CreateTasks();
}

}  // namespace game
