#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Rewards/IRewardCellData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/SevenDaysEventQuest/ISevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfigBase.h"
#include "game/Meta/Tasks/ITaskWrapper.h"
#include "game/Meta/Tasks/QuestData.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

// What a seven-days quest module is built with besides its record and configuration.
struct SevenDaysEventQuestServices {
    TaskWrapperFactory& taskWrapperFactory;
    ITimeProvider& timeProvider;
    LocksResolver& locksResolver;
    IAnalyticsProvider& analytics;
    engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher;
    engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher;
    engine::ISubscriber<QuestOrAchievementCompletedEvent>& completedSubscriber;
    engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimedSubscriber;
    RewardsApplier& rewardsApplier;
};

// A quest of task lists per day: day d opens d whole days after the start moment and stays open until the
// quest ends; claiming a completed task of an open day adds its points; rewards are collected once the
// points reach their thresholds. Progress and claims are kept per day. A variant gives the start moment,
// the duration and its own start rules. The derived module calls Initialize once it is built.
template <class TState, class TConfig>
class SevenDaysEventQuestModuleBase : public MetaModuleBase<TState>,
                                      public ISevenDaysEventQuestModule,
                                      public IDailyResettable {
public:
    static constexpr std::int32_t StartEventStageNumber = 0;
    static constexpr std::string_view Type = "SevenDaysEvent";

    ~SevenDaysEventQuestModuleBase() override {
        Dispose();
        DisposeTrackers();
    }
    SevenDaysEventQuestModuleBase(const SevenDaysEventQuestModuleBase&) = delete;
    SevenDaysEventQuestModuleBase& operator=(const SevenDaysEventQuestModuleBase&) = delete;

    const TConfig* Config() const { return _config; }
    ITimeProvider& TimeProvider() const { return _services.timeProvider; }

    // --- the variant's rules
    virtual engine::TimeSpan Duration() const = 0;
    virtual bool IsUnlocked() const { return _config && _services.locksResolver.IsUnlocked(_config->Lock); }
    // The record is asked first: a quest that never started does not evaluate its lock.
    bool IsStarted() const override { return this->_state.Value().startDate.Ticks() != 0 && IsUnlocked(); }
    virtual bool CanStart() const { return !IsStarted() && IsUnlocked(); }
    virtual engine::DateTime GetStartDate() const = 0;

    bool IsFinished() const override { return IsStarted() && EndMoment() <= Now(); }
    engine::TimeSpan TimeLeft() const override { return EndMoment() - Now(); }
    bool CanShowWindow() const { return IsStarted() && !IsFinished() && !_windowShown; }
    std::int32_t LastDay() const override {
        std::int32_t day = -1;
        if (!TryGetCurrentDayOfEvent(day)) return -1;
        return std::min(day, 6);
    }

    // --- ISevenDaysEventQuestModule
    Event<>& OnEventQuestsUpdated() override { return _onEventQuestsUpdated; }
    Event<>& OnPoiShouldUpdate() override { return _onPoiShouldUpdate; }
    Event<>& OnEventFinished() override { return _onEventFinished; }
    Event<>& OnEventStarted() override { return _onEventStarted; }
    bool WindowShown() const override { return _windowShown; }
    void SetWindowShown(bool shown) override { _windowShown = shown; }

    bool TryStartEvent() override {
        if (!CanStart()) return false;
        TState& state = this->State();
        state.startDate = GetStartDate();
        state.points = 0;
        state.gettedRewards.clear();
        state.dayClaimedTasks.clear();
        state.dayProgress.clear();
        state.loggedStages.clear();
        state.SetChanged();
        CreateTasks();
        LogEventStage(StartEventStageNumber);
        _onEventStarted.Invoke();
        return true;
    }

    bool TryFinishEvent() override {
        if (!IsFinished()) return false;
        LogEventStage(FinishEventStageNumber());
        _onEventFinished.Invoke();
        return true;
    }

    // The quest's current day index: false (and -1) before the start moment, and false once the quest's
    // days are over; the clock behind the start moment is reported once until it catches up (a warning: a
    // restart after a run whose clock ran ahead meets it).
    bool TryGetCurrentDayOfEvent(std::int32_t& day) const {
        const engine::DateTime now = Now();
        const engine::DateTime start = this->_state.Value().startDate;
        if (now < start) {
            // Asked every frame: reported once while the clock stays behind this start.
            if (_reportedClockBehind != start) {
                _reportedClockBehind = start;
                engine::Log::Warning(std::string(Type) + " quest: the time " + now.ToString() +
                                     " is before the quest's start " + start.ToString());
            }
            day = -1;
            return false;
        }
        _reportedClockBehind = engine::DateTime();
        day = (now - start).Days();
        if (day < 0) return false;
        return day < DaysCount();
    }

    bool IsDayTasksActive(std::int32_t dayNumber) const override {
        std::int32_t day = -1;
        return TryGetCurrentDayOfEvent(day) && day >= dayNumber;
    }

    std::vector<std::shared_ptr<IProgressableData>> GetDayQuests(std::int32_t day) override {
        std::vector<std::shared_ptr<IProgressableData>> rows;
        const DayTasks* tasks = _config ? _config->GetDayTasks(day) : nullptr;
        if (!tasks) return rows;
        for (const DayTask& dayTask : tasks->Tasks) {
            const TaskBase* task = dayTask.Task.TryGet();
            if (!task) continue;
            auto row =
                std::make_shared<QuestData>(task->Id(), task, task->Points(), GetProgress(day, dayTask),
                                            IsClaimed(day, *task), false, true, [] {});
            const DayTask* entry = &dayTask;
            row->ForceComplete().Add([this, day, entry] { ForceComplete(day, *entry); });
            rows.push_back(std::move(row));
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
            return IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
        });
        return rows;
    }

    // Claims a completed, unclaimed task of an open day; anything else does nothing.
    void Claim(std::int32_t day, const std::string& questId) override {
        if (!IsDayTasksActive(day)) return;
        ClaimTask(day, questId);
    }

    bool HasAnyReadyToClaimDayTask(std::int32_t day) const override {
        const DayTasks* tasks = _config ? _config->GetDayTasks(day) : nullptr;
        if (!tasks) return false;
        for (const DayTask& dayTask : tasks->Tasks) {
            const TaskBase* task = dayTask.Task.TryGet();
            if (task && IsCompleted(day, *task) && !IsClaimed(day, *task)) return true;
        }
        return false;
    }

    bool HasCompletedQuestsOrCanClaimRewards() const override {
        std::int32_t current = -1;
        if (!TryGetCurrentDayOfEvent(current)) return false;
        for (std::int32_t day = 0; day <= current; ++day) {
            if (HasAnyReadyToClaimDayTask(day)) return true;
        }
        return AnyRewardCollectable();
    }

    // --- IQuestModuleWithPoints
    std::pair<std::int32_t, std::int32_t> TotalProgress() const override {
        std::int32_t top = 0;
        for (const QuestReward& reward : Rewards()) top = std::max(top, reward.Points);
        return {this->_state.Value().points, top};
    }
    const std::vector<QuestReward>& Rewards() const override {
        static const std::vector<QuestReward> none;
        return _config ? _config->Rewards : none;
    }
    bool CanGetRewards(std::int32_t points) const override {
        return this->_state.Value().points >= points && !IsCollected(points);
    }
    bool IsCollected(std::int32_t points) const override {
        const auto& taken = this->_state.Value().gettedRewards;
        return std::find(taken.begin(), taken.end(), points) != taken.end();
    }
    std::int32_t GetIndexOfCurrentProgressReward(std::int32_t points) const override {
        return _config ? _config->GetIndexOfReward(points) : -1;
    }
    bool TryGetRewards(std::int32_t points, std::vector<AppliedRewardData>& rewards) override {
        rewards.clear();
        if (!CanGetRewards(points)) return false;
        static constexpr std::string_view source = "SevenDayEventQuest";
        const auto& all = Rewards();
        const auto found = std::find_if(all.begin(), all.end(),
                                        [points](const QuestReward& r) { return r.Points == points; });
        if (found == all.end()) return false;
        TState& state = this->State();
        state.gettedRewards.push_back(points);
        state.SetChanged();
        rewards = _services.rewardsApplier.ApplyReward(found->Reward, source);
        _services.claimPublisher.Publish(QuestOrAchievementClaimedEvent{});
        auto cell = std::make_shared<ResourceRewardData>();
        if (!rewards.empty() && !rewards.front().IsChest && rewards.front().SingleReward.resource) {
            const ResourceData& first = rewards.front().SingleReward;
            cell = std::make_shared<ResourceRewardData>(
                *first.resource, static_cast<std::int32_t>(first.count), Grade::Common);
        }
        _services.rewardsPublisher.Publish(RewardsClaimedEvent(
            std::shared_ptr<const IRewardCellData>(std::move(cell)), std::string(source)));
        return true;
    }
    // The bar shows this threshold collectable: its stage is reported once.
    void OnRewardSetup(std::int32_t points) override {
        if (!_config) return;
        LogEventStage(_config->GetIndexOfReward(points) + 1);
    }

    // --- collection after the end
    // Once finished: claims every completed, unclaimed task of every day, then whether a reward can be
    // collected. Asking changes the record.
    bool CanCollectRewardsAfterEventFinish() {
        if (!IsFinished() || !_config) return false;
        for (std::int32_t day = 0; day < DaysCount(); ++day) {
            const DayTasks* tasks = _config->GetDayTasks(day);
            if (!tasks) continue;
            for (const DayTask& dayTask : tasks->Tasks) {
                if (const TaskBase* task = dayTask.Task.TryGet()) ClaimTask(day, task->Id());
            }
        }
        return AnyRewardCollectable();
    }
    // Once finished: collects every collectable reward, in order; (their configured rewards, what was
    // granted).
    std::pair<std::vector<RewardWrapper>, std::vector<AppliedRewardData>> CollectRewardsAfterEventFinish() {
        std::pair<std::vector<RewardWrapper>, std::vector<AppliedRewardData>> result;
        if (!IsFinished()) return result;
        std::vector<AppliedRewardData> granted;
        for (const QuestReward& reward : Rewards()) {
            if (!TryGetRewards(reward.Points, granted)) continue;
            result.first.push_back(reward.Reward);
            result.second.insert(result.second.end(), granted.begin(), granted.end());
        }
        return result;
    }

    // --- notifications
    void Reset() override { RaiseQuestsUpdated(); }
    void Dispose() {
        _completedSubscription.Dispose();
        _claimedSubscription.Dispose();
    }

    // --- per-day progress
    // The stored progress of the task on that day, or 0.
    std::int64_t Read(std::int32_t day, const std::string& id) const {
        const auto& days = this->_state.Value().dayProgress;
        const auto found = days.find(day);
        if (found == days.end()) return 0;
        const auto entry = found->second.progresses.find(id);
        return entry == found->second.progresses.end() ? 0 : entry->second;
    }
    // Stores the progress; a not-accumulated task's progress counts only from its own day on.
    void Write(std::int32_t day, std::int64_t value, const DayTask& dayTask) {
        std::int32_t taskDay = -1;
        if (dayTask.IsNotAccumulatedTask && TryGetTaskDayIndex(dayTask, taskDay)) {
            std::int32_t current = -1;
            if (!TryGetCurrentDayOfEvent(current) || current < taskDay) return;
        }
        TState& state = this->State();
        state.dayProgress[day].progresses[dayTask.Task.Id()] = value;
        state.SetChanged();
    }
    // The index of the day list holding this very entry, or -1.
    bool TryGetTaskDayIndex(const DayTask& dayTask, std::int32_t& index) const {
        index = -1;
        if (!_config) return false;
        for (std::size_t d = 0; d < _config->AllDaysTasks.size(); ++d) {
            for (const DayTask& entry : _config->AllDaysTasks[d].Tasks) {
                if (&entry != &dayTask) continue;
                index = static_cast<std::int32_t>(d);
                return true;
            }
        }
        return false;
    }
    void ForceComplete(std::int32_t day, const DayTask& dayTask) {
        if (const TaskBase* task = dayTask.Task.TryGet()) Write(day, task->NeededCount(), dayTask);
    }
    bool IsCompleted(std::int32_t day, const TaskBase& task) const {
        const auto& days = this->_state.Value().dayProgress;
        const auto found = days.find(day);
        if (found == days.end()) return false;
        const auto entry = found->second.progresses.find(task.Id());
        return entry != found->second.progresses.end() && entry->second >= task.NeededCount();
    }
    bool IsClaimed(std::int32_t day, const TaskBase& task) const {
        const auto& claimed = this->_state.Value().dayClaimedTasks;
        const auto found = claimed.find(day);
        return found != claimed.end() &&
               std::find(found->second.begin(), found->second.end(), task.Id()) != found->second.end();
    }
    IProgressableData::ProgressPair GetProgress(std::int32_t day, const DayTask& dayTask) const {
        const TaskBase* task = dayTask.Task.TryGet();
        if (!task) return {0, 0};
        const std::int64_t needed = task->NeededCount();
        if (IsCompleted(day, *task)) return {needed, needed};
        return {Read(day, task->Id()), needed};
    }
    std::size_t ActiveTrackerCount() const { return _trackers.size(); }
    std::int32_t FinishEventStageNumber() const {
        return (_config ? static_cast<std::int32_t>(_config->AllDaysTasks.size()) : 0) + 1;
    }

protected:
    SevenDaysEventQuestModuleBase(LazyState<TState>& state, std::string_view moduleName,
                                  const TConfig* config, SevenDaysEventQuestServices services)
        : MetaModuleBase<TState>(state, moduleName), _config(config), _services(services) {}

    // Subscribes to the quest messages and, unless the quest is finished, starts the trackers.
    void Initialize() {
        _completedSubscription = _services.completedSubscriber.Subscribe(
            [this](const QuestOrAchievementCompletedEvent&) { RaiseQuestsUpdated(); });
        _claimedSubscription = _services.claimedSubscriber.Subscribe(
            [this](const QuestOrAchievementClaimedEvent&) { _onPoiShouldUpdate.Invoke(); });
        _windowShown = false;
        WarnUnconfiguredRecords();
        if (!IsFinished()) CreateTasks();
    }

    engine::DateTime Now() const { return _services.timeProvider.GetTime(); }
    std::int32_t DaysCount() const { return _config ? _config->DaysCount() : 0; }

private:
    engine::DateTime EndMoment() const { return this->_state.Value().startDate + Duration(); }

    void RaiseQuestsUpdated() {
        _onEventQuestsUpdated.Invoke();
        _onPoiShouldUpdate.Invoke();
    }

    bool AnyRewardCollectable() const {
        const auto& all = Rewards();
        return std::any_of(all.begin(), all.end(),
                           [this](const QuestReward& r) { return CanGetRewards(r.Points); });
    }

    void DisposeTrackers() {
        for (const auto& tracker : _trackers) tracker->Dispose();
        _trackers.clear();
    }

    void CreateTasks() {
        if (IsFinished() || !_config) return;
        DisposeTrackers();
        for (std::int32_t day = 0; day < static_cast<std::int32_t>(_config->AllDaysTasks.size()); ++day)
            AddDayTasks(day);
        RaiseQuestsUpdated();
    }

    void AddDayTasks(std::int32_t day) {
        const DayTasks* tasks = _config->GetDayTasks(day);
        if (!tasks) return;
        TState& state = this->State();
        for (const DayTask& dayTask : tasks->Tasks) {
            const TaskBase* task = dayTask.Task.TryGet();
            if (!task) continue;
            state.dayProgress[day].progresses.try_emplace(task->Id(), 0);
            state.SetChanged();
            if (IsCompleted(day, *task)) continue;
            const std::string id = task->Id();
            const DayTask* entry = &dayTask;
            _trackers.push_back(_services.taskWrapperFactory.Create(
                *task, [this, day, id] { return Read(day, id); },
                [this, day, entry](std::int64_t value) { Write(day, value, *entry); }, {}, true));
        }
    }

    // The claim itself, whatever the day: a completed, unclaimed task of that day's list gives its points.
    void ClaimTask(std::int32_t day, const std::string& questId) {
        const DayTasks* tasks = _config ? _config->GetDayTasks(day) : nullptr;
        if (!tasks) return;
        const TaskBase* task = nullptr;
        for (const DayTask& dayTask : tasks->Tasks) {
            if (dayTask.Task.Id() == questId) task = dayTask.Task.TryGet();
        }
        if (!task || !IsCompleted(day, *task) || IsClaimed(day, *task)) return;
        TState& state = this->State();
        state.points += task->Points();
        state.dayClaimedTasks[day].push_back(task->Id());
        state.SetChanged();
        _services.claimPublisher.Publish(QuestOrAchievementClaimedEvent{task->Points(), std::string(Type)});
        _services.analytics.TrackEvent(
            "QuestRewardCollected",
            AnalyticsParameters{{"QuestId", task->Id()}, {"QuestType", std::string(Type)}},
            AnalyticsNetworkType::Tenjin);
        _services.analytics.TrackEvent("seven_days_quest", AnalyticsParameters{{"quest_name", task->Id()}},
                                       AnalyticsNetworkType::Firebase);
    }

    void LogEventStage(std::int32_t stage) {
        TState& state = this->State();
        if (std::find(state.loggedStages.begin(), state.loggedStages.end(), stage) !=
            state.loggedStages.end())
            return;
        _services.analytics.TrackEvent(std::string(Type), AnalyticsParameters{{"Stage", stage}},
                                       AnalyticsNetworkType::Tenjin);
        state.loggedStages.push_back(stage);
        state.SetChanged();
    }

    // Saved days or task ids the configuration no longer lists are kept in the record and ignored; the
    // first one found is reported once.
    void WarnUnconfiguredRecords() const {
        if (!_config) return;
        const auto listed = [this](std::int32_t day, std::string_view id) {
            const DayTasks* tasks = _config->GetDayTasks(day);
            if (!tasks) return false;
            return std::any_of(tasks->Tasks.begin(), tasks->Tasks.end(),
                               [id](const DayTask& t) { return t.Task.Id() == id; });
        };
        const TState& state = this->_state.Value();
        for (const auto& [day, progress] : state.dayProgress) {
            for (const auto& entry : progress.progresses) {
                if (listed(day, entry.first)) continue;
                Warn(day, entry.first);
                return;
            }
        }
        for (const auto& [day, ids] : state.dayClaimedTasks) {
            for (const std::string& id : ids) {
                if (listed(day, id)) continue;
                Warn(day, id);
                return;
            }
        }
    }
    static void Warn(std::int32_t day, std::string_view id) {
        engine::Log::Warning(std::string(Type) + " quest: the saved day " + std::to_string(day) + " task \"" +
                             std::string(id) +
                             "\", which the configuration no longer lists, is kept and ignored");
    }

    const TConfig* _config;
    SevenDaysEventQuestServices _services;
    std::vector<std::unique_ptr<ITaskWrapper>> _trackers;
    Event<> _onEventQuestsUpdated;
    Event<> _onPoiShouldUpdate;
    Event<> _onEventFinished;
    Event<> _onEventStarted;
    engine::Subscription _completedSubscription;
    engine::Subscription _claimedSubscription;
    bool _windowShown = false;
    mutable engine::DateTime _reportedClockBehind;
};

}  // namespace game
