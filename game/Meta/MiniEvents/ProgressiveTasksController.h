#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/messaging/IPublisher.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/Quests/Tasks/ProgressiveTask.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/MiniEvents/IProgressiveTasksControllerState.h"
#include "game/Meta/MiniEvents/TasksControllerBase.h"
#include "game/Meta/Tasks/ProgressiveQuestData.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

// The key of a live step tracker: the task's id and the step's index.
using ProgressiveTaskKey = std::pair<std::string, std::int32_t>;

// A list of multi-step tasks: one saved entry per step, a tracker for every step not claimed yet (each
// counting from its own stored progress), one row per step, and a claim that collects every completed,
// unclaimed step of the whole list at once, its rewards merged per resource.
template <class TState, class TTask, class TTaskState>
class ProgressiveTasksController
    : public TasksControllerBase<TState, TTask, std::vector<TTaskState>, ProgressiveTaskKey> {
    using Base = TasksControllerBase<TState, TTask, std::vector<TTaskState>, ProgressiveTaskKey>;

public:
    using typename Base::Rows;

    ProgressiveTasksController(TState& taskState, std::string analyticsSource, engine::Container& resolver)
        : Base(taskState, std::move(analyticsSource), resolver),
          _claimPublisher(resolver.Resolve<engine::IPublisher<QuestOrAchievementClaimedEvent>>()),
          _completedPublisher(resolver.Resolve<engine::IPublisher<QuestOrAchievementCompletedEvent>>()),
          RewardsApplier_(resolver.Resolve<RewardsApplier>()) {}

    IProgressiveTasksControllerState<TTaskState>& ProgressiveState() { return this->State(); }
    const IProgressiveTasksControllerState<TTaskState>& ProgressiveState() const { return this->State(); }

    std::int64_t Read(const TTask& task, std::int32_t stepIndex) const {
        const TTaskState* step = ProgressiveState().Find(task.Id(), stepIndex);
        return step ? step->Progress : 0;
    }
    bool IsClaimed(const TTask& task, std::int32_t stepIndex) const {
        const TTaskState* step = ProgressiveState().Find(task.Id(), stepIndex);
        return step && step->IsClaimed;
    }
    bool IsCompleted(const TTask& task, std::int32_t stepIndex) const {
        return Read(task, stepIndex) >= GetNeededCountForTask(task, stepIndex);
    }
    // (current, needed), the current capped at the needed count.
    IProgressableData::ProgressPair GetProgress(const TTask& task, std::int32_t stepIndex) const {
        const std::int64_t needed = GetNeededCountForTask(task, stepIndex);
        return {IsCompleted(task, stepIndex) ? needed : Read(task, stepIndex), needed};
    }
    void ForceComplete(const TTask& task, std::int32_t stepIndex) {
        Write(task, stepIndex, GetNeededCountForTask(task, stepIndex));
    }
    // Some step is completed and not claimed.
    bool CanClaimTask(const TTask& task) const override {
        for (std::int32_t s = 0; s < StepCount(task); ++s) {
            if (IsCompleted(task, s) && !IsClaimed(task, s)) return true;
        }
        return false;
    }
    // Collects every completed, unclaimed step of the list and grants their rewards.
    std::vector<AppliedRewardData> GetUnclaimedRewards() {
        std::vector<ResourceRewardData> rewards;
        CollectUnclaimedRewards(rewards, this->Tasks());
        return RewardsApplier_.ApplyRewards(rewards, this->AnalyticsSource);
    }

    void CreateTaskWrappersForTask(const TTask& task) override {
        const TaskBase* counted = task.Task.Get();
        if (!counted) return;
        for (std::int32_t s = 0; s < StepCount(task); ++s) {
            if (IsCompleted(task, s) && IsClaimed(task, s)) continue;
            ProgressiveTaskKey key{task.Id(), s};
            if (this->IsTaskActive(key)) continue;
            const TTask* t = &task;
            this->AddActiveTask(std::move(key),
                                this->TaskWrapperFactory_.Create(
                                    *counted, [this, t, s] { return Read(*t, s); },
                                    [this, t, s](std::int64_t value) { Write(*t, s, value); }, {}, false));
        }
    }

    Rows GetQuests(const std::vector<const TTask*>& tasks) override {
        Rows rows;
        for (const TTask* task : tasks) {
            for (std::int32_t s = 0; s < StepCount(*task); ++s) {
                const TaskBase* counted = task->Task.Get();
                auto row = std::make_shared<ProgressiveQuestData>(
                    task->Id(), counted, 0, GetProgress(*task, s), IsClaimed(*task, s),
                    counted && counted->WatchAdToClaim(), true, [] {},
                    task->Steps[static_cast<std::size_t>(s)].Rewards);
                row->OnClaim().Add([this, task] { this->ClaimTask(*task); });
                row->ForceComplete().Add([this, task, s] { ForceComplete(*task, s); });
                rows.push_back(std::move(row));
            }
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
            return IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
        });
        return rows;
    }

    // Stores the step's count; while the step is completed, every write reports it.
    virtual void Write(const TTask& task, std::int32_t stepIndex, std::int64_t value) {
        TTaskState& step = ProgressiveState().At(task.Id(), stepIndex);
        step.Progress = value;
        if (!IsCompleted(task, stepIndex)) return;
        _completedPublisher.Publish(QuestOrAchievementCompletedEvent{});
        this->InvokeQuestUpdatedEvent();
        ProgressiveState().At(task.Id(), stepIndex).IsCompleted = true;
    }
    // The step's own needed count.
    virtual std::int64_t GetNeededCountForTask(const TTask& task, std::int32_t stepIndex) const {
        return task.Steps.at(static_cast<std::size_t>(stepIndex)).NeededCount;
    }
    // Collects and grants every completed, unclaimed step, then raises the update.
    virtual void Claim(std::vector<AppliedRewardData>& claimedRewards) {
        claimedRewards = GetUnclaimedRewards();
        this->InvokeQuestUpdatedEvent();
    }
    // Marks every completed, unclaimed step of `tasks` claimed and merges their rewards per resource,
    // resources in the order they first occur, with grade Common.
    virtual void CollectUnclaimedRewards(std::vector<ResourceRewardData>& rewards,
                                         const std::vector<const TTask*>& tasks) {
        rewards.clear();
        std::vector<const ProgressiveTaskStep*> collected;
        for (const TTask* task : tasks) {
            for (std::int32_t s = 0; s < StepCount(*task); ++s) {
                if (!IsCompleted(*task, s) || IsClaimed(*task, s)) continue;
                ProgressiveState().At(task->Id(), s).IsClaimed = true;
                collected.push_back(&task->Steps[static_cast<std::size_t>(s)]);
                OnTaskCollect(*task, s);
                _claimPublisher.Publish(QuestOrAchievementClaimedEvent{0, this->AnalyticsSource});
                this->TrackQuestCompleted(*task);
            }
        }
        for (const ProgressiveTaskStep* step : collected) {
            for (const ResourceRewardData& reward : step->Rewards) {
                const GameResourceBase* resource = reward.resource.Get();
                if (!resource) continue;
                auto same = std::find_if(
                    rewards.begin(), rewards.end(),
                    [resource](const ResourceRewardData& r) { return r.resource.Get() == resource; });
                if (same == rewards.end()) {
                    rewards.emplace_back(*resource, reward.resCount, Grade::Common);
                } else {
                    same->resCount += reward.resCount;
                }
            }
        }
    }
    // Called once for every step collected.
    virtual void OnTaskCollect(const TTask&, std::int32_t) {}

protected:
    static std::int32_t StepCount(const TTask& task) { return static_cast<std::int32_t>(task.Steps.size()); }

    engine::IPublisher<QuestOrAchievementClaimedEvent>& _claimPublisher;
    engine::IPublisher<QuestOrAchievementCompletedEvent>& _completedPublisher;
    RewardsApplier& RewardsApplier_;
};

}  // namespace game
