#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "game/Meta/DailyWeeklyQuests/IDailyWeeklyQuestModule.h"

namespace game {

class BaseDailyWeeklyConfig;
class DailyWeeklyQuestModuleBaseState;
class GameResourceBase;
class GameResourcesModule;
class IAnalyticsProvider;
class IDefinitionsProvider;
class ITaskWrapper;
class RewardsApplier;
class TaskWrapperFactory;
struct GetMaxRewardEvent;
struct QuestOrAchievementClaimedEvent;
struct RewardsClaimedEvent;
struct TaskRewardPair;

// What every quest list does over its record: a tracker for each unfinished task, claims for points
// (and an optional resource), milestones taken once the points reach them, seen marks and the reset.
// The typed module (DailyWeeklyQuestModuleBase) supplies the record and calls CreateTasks once built.
class DailyWeeklyQuestListCore : public IDailyWeeklyQuestModule {
public:
    struct Services {
        TaskWrapperFactory& taskWrapperFactory;
        IDefinitionsProvider& definitionsProvider;
        GameResourcesModule& gameResourcesModule;
        RewardsApplier& rewardsApplier;
        IAnalyticsProvider& analytics;
        engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher;
        engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher;
        engine::IPublisher<GetMaxRewardEvent>& getMaxRewardPublisher;
    };

    ~DailyWeeklyQuestListCore() override;
    DailyWeeklyQuestListCore(const DailyWeeklyQuestListCore&) = delete;
    DailyWeeklyQuestListCore& operator=(const DailyWeeklyQuestListCore&) = delete;

    bool IsCompleted(const TaskBase& task) const override;
    std::vector<std::shared_ptr<IProgressableData>> GetCurrentQuests() override;
    IProgressableData::ProgressPair GetProgress(const TaskBase& task) const override;
    std::pair<std::int32_t, std::int32_t> TotalProgress() const override;
    bool TryGetRewards(std::int32_t points, std::vector<AppliedRewardData>& rewards) override;
    std::vector<const RewardSetting*> GetRewardsForTooltips(std::int32_t points) const override;
    std::int32_t Claim(const std::string& id, std::vector<AppliedRewardData>& rewards) override;
    bool CanGetRewards(std::int32_t points) const override;
    bool IsCollected(std::int32_t points) const override;
    const BaseDailyWeeklyConfig* Config() const override { return _config; }
    bool HasCompletedQuestsOrCanClaimRewards() const override;

    // Claims a completed, unclaimed task: its resource, its points, the analytics and the messages.
    std::int32_t Claim(const TaskBase& task, std::vector<AppliedRewardData>& rewards);
    bool IsClaimed(const TaskBase& task) const;
    bool IsSeen(const TaskBase& task) const;
    // Marks a completed, unclaimed task's row seen.
    void MarkSeen(const TaskBase& task);
    // Writes the task's needed count as its progress.
    void ForceComplete(const std::string& id);
    // Drops the trackers and empties the record.
    void Clear();
    void ClearActiveTasks();
    void Write(const std::string& id, std::int64_t value);
    std::int64_t Read(const std::string& id) const;
    // Clears the record and starts every task again.
    virtual void Reset();
    // The tasks shown, in configuration order.
    const std::vector<const TaskRewardPair*>& CurrentTasks() const { return _currentTasks; }
    std::size_t ActiveTrackerCount() const { return _activeTasks.size(); }

protected:
    DailyWeeklyQuestListCore(const BaseDailyWeeklyConfig* config, Services services);

    virtual DailyWeeklyQuestModuleBaseState& ListState() = 0;
    virtual const DailyWeeklyQuestModuleBaseState& ListState() const = 0;
    // Sets the shown tasks and starts a tracker for each unfinished one.
    virtual void CreateTasks();
    // The claim's analytics: "QuestRewardCollected" to Tenjin; the lists add their own.
    virtual void TrackQuestCollected(const std::string& taskId);
    // Starts the trackers of the shown tasks that are not completed.
    void StartTrackers();
    std::vector<AppliedRewardData> AddRewardResource(const GameResourceBase& resource, std::int32_t count);

    const BaseDailyWeeklyConfig* _config;
    std::vector<std::unique_ptr<ITaskWrapper>> _activeTasks;
    Services _services;
    std::vector<const TaskRewardPair*> _currentTasks;

private:
    void WarnUnconfiguredProgress();
    const TaskBase* FindTask(const std::string& id) const;

    bool _warnedUnconfigured = false;
};

}  // namespace game
