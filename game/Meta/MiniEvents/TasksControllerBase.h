#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Meta/Tasks/ITaskWrapper.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Utils/Event.h"

namespace game {

// What the features that keep a set of tasks in their own record share: a progress entry for every
// task, the live trackers by key, whether anything can be claimed, the claim analytics and the update
// event. TState is the owner's record (an ITasksControllerState of TProgressData), TTask a task with an
// id, TTaskKey the key of a live tracker. The derived controller calls CreateTasks once its Tasks are set.
template <class TState, class TTask, class TProgressData, class TTaskKey>
class TasksControllerBase {
public:
    using Rows = std::vector<std::shared_ptr<IProgressableData>>;

    TasksControllerBase(TState& taskState, std::string analyticsSource, engine::Container& resolver)
        : AnalyticsSource(std::move(analyticsSource)),
          TaskWrapperFactory_(resolver.Resolve<TaskWrapperFactory>()),
          _analyticsProvider(resolver.Resolve<IAnalyticsProvider>()),
          _state(taskState) {}
    virtual ~TasksControllerBase() { ClearActiveTasks(); }
    TasksControllerBase(const TasksControllerBase&) = delete;
    TasksControllerBase& operator=(const TasksControllerBase&) = delete;

    // The controller's current tasks.
    virtual const std::vector<const TTask*>& Tasks() const = 0;
    virtual void CreateTaskWrappersForTask(const TTask& task) = 0;
    virtual bool CanClaimTask(const TTask& task) const = 0;
    virtual Rows GetQuests(const std::vector<const TTask*>& tasks) = 0;
    // Records the claim in analytics; derived controllers add the rest.
    virtual void ClaimTask(const TTask& task) { TrackQuestCompleted(task); }
    virtual AnalyticsParameters GetAnalyticsParameters(const TTask& task) const {
        return AnalyticsParameters{{"QuestId", task.Id()}, {"QuestType", AnalyticsSource}};
    }
    virtual void Dispose() { ClearActiveTasks(); }

    // Makes sure every task has its entry, then starts the trackers of every task, in list order.
    void CreateTasks() {
        EnsureDataExists();
        for (const TTask* task : Tasks()) CreateTaskWrappersForTask(*task);
    }
    // Adds an empty entry for every task without one; existing entries stay as they are.
    void EnsureDataExists() {
        auto& progress = _state.TasksProgress();
        for (const TTask* task : Tasks()) progress.try_emplace(task->Id(), TProgressData{});
    }
    // Throws ArgumentException when a tracker is already live under the key.
    void AddActiveTask(const TTaskKey& key, std::unique_ptr<ITaskWrapper> tracker) {
        if (!_activeTasks.emplace(key, std::move(tracker)).second)
            throw engine::ArgumentException("A tracker is already live under this key");
    }
    bool IsTaskActive(const TTaskKey& key) const { return _activeTasks.find(key) != _activeTasks.end(); }
    std::size_t ActiveTaskCount() const { return _activeTasks.size(); }
    void ClearActiveTasks() {
        for (auto& [key, tracker] : _activeTasks) tracker->Dispose();
        _activeTasks.clear();
    }

    // False for no list; else whether some task, asked in order, can be claimed.
    bool HasAnyQuestsReadyToClaim(const std::vector<const TTask*>* tasks) const {
        if (!tasks) return false;
        for (const TTask* task : *tasks) {
            if (CanClaimTask(*task)) return true;
        }
        return false;
    }
    bool HasCompletedQuestsOrCanClaimRewards() const { return HasAnyQuestsReadyToClaim(&Tasks()); }
    Rows GetCurrentQuests() { return GetQuests(Tasks()); }
    void InvokeQuestUpdatedEvent() { OnQuestUpdated.Invoke(); }
    // "QuestRewardCollected" with the task's parameters.
    void TrackQuestCompleted(const TTask& task) {
        _analyticsProvider.TrackEvent("QuestRewardCollected", GetAnalyticsParameters(task),
                                      AnalyticsNetworkType::DefaultNetworks);
    }

    TState& State() { return _state; }
    const TState& State() const { return _state; }

    const std::string AnalyticsSource;
    // Raised when progress completed something or a claim changed the list.
    Event<> OnQuestUpdated;

protected:
    TaskWrapperFactory& TaskWrapperFactory_;
    IAnalyticsProvider& _analyticsProvider;
    std::map<TTaskKey, std::unique_ptr<ITaskWrapper>> _activeTasks;

private:
    TState& _state;
};

}  // namespace game
