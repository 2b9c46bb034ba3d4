#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Data/Quests/Tasks/TaskProgress.h"
#include "game/Meta/MiniEvents/ISingleStepTasksControllerState.h"
#include "game/Meta/MiniEvents/TasksControllerBase.h"
#include "game/Meta/Tasks/QuestData.h"

namespace game {

// A fixed list of single-step tasks, each with one needed count, one progress value and one claim, kept in
// a map of the owner's record. A completed task gets no tracker; the rows are sorted by the shared quest
// order. The base claim only reports it: a derived controller records it. Nothing is marked changed here:
// the owner saves its record by its own rules.
template <class TState>
class SingleStepTasksControllerBase
    : public TasksControllerBase<TState, TaskBase, TaskProgress, std::string> {
    static_assert(std::is_base_of_v<ISingleStepTasksControllerState, TState>,
                  "TState must be an ISingleStepTasksControllerState");
    using Base = TasksControllerBase<TState, TaskBase, TaskProgress, std::string>;

public:
    using typename Base::Rows;

    SingleStepTasksControllerBase(TState& taskState, std::string analyticsSource, engine::Container& resolver,
                                  std::vector<const TaskBase*> tasks)
        : Base(taskState, std::move(analyticsSource), resolver), _tasks(std::move(tasks)) {
        _tasks.erase(std::remove(_tasks.begin(), _tasks.end(), nullptr), _tasks.end());
    }

    const std::vector<const TaskBase*>& Tasks() const override { return _tasks; }

    void CreateTaskWrappersForTask(const TaskBase& task) override {
        if (IsCompleted(task)) return;
        const std::string id = task.Id();
        this->AddActiveTask(id, this->TaskWrapperFactory_.Create(
                                    task, [this, id] { return Read(id); },
                                    [this, id](std::int64_t value) { Write(id, value); }, {}, true));
    }

    bool CanClaimTask(const TaskBase& task) const override { return IsCompleted(task) && !IsClaimed(task); }

    Rows GetQuests(const std::vector<const TaskBase*>& tasks) override {
        Rows rows;
        rows.reserve(tasks.size());
        for (const TaskBase* task : tasks) {
            if (!task) continue;
            auto row = std::make_shared<QuestData>(task->Id(), task, task->Points(), GetProgress(*task),
                                                   IsClaimed(*task), task->WatchAdToClaim(), true, [] {});
            row->OnClaim().Add([this, task] { this->ClaimTask(*task); });
            const std::string id = task->Id();
            const std::int64_t needed = task->NeededCount();
            row->ForceComplete().Add([this, id, needed] { ForceComplete(id, needed); });
            rows.push_back(std::move(row));
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
            return IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
        });
        return rows;
    }

    bool IsCompleted(const TaskBase& task) const { return Read(task.Id()) >= task.NeededCount(); }
    // False when the task has no record.
    bool IsClaimed(const TaskBase& task) const {
        const TaskProgress* record = Find(task.Id());
        return record && record->IsClaimed;
    }
    // The stored count, or 0 without a record.
    std::int64_t Read(const std::string& id) const {
        const TaskProgress* record = Find(id);
        return record ? record->Progress : 0;
    }
    // Stores the count in the task's record, made when missing.
    void Write(const std::string& id, std::int64_t value) {
        this->State().TasksProgress()[id].Progress = value;
    }
    void ForceComplete(const std::string& id, std::int64_t neededCount) { Write(id, neededCount); }
    // (needed, needed) once completed, else (stored, needed).
    IProgressableData::ProgressPair GetProgress(const TaskBase& task) const {
        const std::int64_t needed = task.NeededCount();
        if (IsCompleted(task)) return {needed, needed};
        return {Read(task.Id()), needed};
    }

private:
    const TaskProgress* Find(const std::string& id) const {
        const auto& progress = this->State().TasksProgress();
        const auto found = progress.find(id);
        return found == progress.end() ? nullptr : &found->second;
    }

    std::vector<const TaskBase*> _tasks;
};

}  // namespace game
