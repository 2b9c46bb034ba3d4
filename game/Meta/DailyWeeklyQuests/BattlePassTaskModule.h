/*
 * Runs a pass's task list on top of the shared quest list core. Tick watches the season's
 * remaining time: when time appears it draws tasks and starts their trackers, and when time runs
 * out it drops the trackers. A daily reset and a reset of the pass both lead to ResetTasks, which
 * wipes the record and leaves the list inactive for the next tick. Drawing uses the shared random
 * source, while progress, claims and milestones stay in the core.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messaging/Subscription.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/Quests/BattlePassTaskConfig.h"
#include "game/Meta/DailyWeeklyQuests/BattlePassQuestData.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBase.h"
#include "game/Meta/DailyWeeklyQuests/IQuestBattlePassModule.h"
#include "game/Utils/Random/SubtractiveRandom.h"

namespace game {

// A pass's task list: a drawn selection of free and paid-line tasks, tracked only while the pass's season
// runs; every claim adds the task's points to the pass. Paid-line tasks count for everyone but are
// claimable only with a bought track. Inactive (no trackers) until its first tick with season time left.
template <class TState>
class BattlePassTaskModule : public DailyWeeklyQuestModuleBase<TState, BattlePassTaskConfig>,
                             public IDailyResettable,
                             public ITickableWrapper {
    using Base = DailyWeeklyQuestModuleBase<TState, BattlePassTaskConfig>;

public:
    // The core puts this into its analytics, claim events and reward sources, so they carry the
    // pass's id.
    std::string_view Type() const override { return _battlePassModule.Id(); }

    // Draws the selection again and clears the record; inactive until the next tick with time left.
    void ResetTasks() {
        // The qualified call is needed: this class's Reset calls ResetTasks, so a virtual call
        // would recurse. It wipes the record and draws through CreateTasks, and the trackers that
        // starts are dropped just below.
        DailyWeeklyQuestListCore::Reset();
        this->ClearActiveTasks();
        _isActive = false;
    }
    void Reset() override { ResetTasks(); }
    void Tick() override {
        const bool timeLeft = _battlePassModule.GetRemainingTime().Ticks() > 0;
        if (_isActive && !timeLeft) {
            // Only the trackers go at the season's end; the drawn tasks and the record stay, so
            // the rows can still be listed.
            this->ClearActiveTasks();
            _isActive = false;
        } else if (!_isActive && timeLeft) {
            // The record is not cleared here, so a drawn task that already has saved progress
            // continues from it.
            CreateTasks();
            _isActive = true;
        }
    }
    bool IsActive() const { return _isActive; }

    std::vector<std::shared_ptr<IProgressableData>> GetCurrentQuests() override {
        std::vector<std::shared_ptr<IProgressableData>> rows;
        for (const TaskRewardPair* pair : this->_currentTasks) {
            const TaskBase* task = pair->Task.Get();
            if (!task) continue;
            const bool paid = task->BattlePass();
            auto row = std::make_shared<BattlePassQuestData>(
                task->Id(), task, task->Points(), this->GetProgress(*task), this->IsClaimed(*task),
                task->WatchAdToClaim(), paid, !paid || _battlePassModule.IsAnyPassPurchased(),
                this->IsSeen(*task), [this, task] { this->MarkSeen(*task); });
            // The handler owns a copy of the id, but it also holds `this`, so it must not fire
            // after the module is gone.
            const std::string id = task->Id();
            row->ForceComplete().Add([this, id] { this->ForceComplete(id); });
            rows.push_back(std::move(row));
        }
        // A stable sort keeps the order set by CreateTasks among rows that compare equal.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
            return IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
        });
        return rows;
    }

    bool HasCompletedQuestsOrCanClaimRewards() const override {
        for (const TaskRewardPair* pair : this->_currentTasks) {
            const TaskBase* task = pair->Task.Get();
            if (!task || !this->IsCompleted(*task) || this->IsClaimed(*task)) continue;
            // A completed task claimed by watching an ad counts only until it is seen; other tasks
            // count until claimed.
            if (task->WatchAdToClaim() && this->IsSeen(*task)) continue;
            // A completed paid-line task does not count while no pass is bought, since it cannot
            // be claimed.
            if (!task->BattlePass() || _battlePassModule.IsAnyPassPurchased()) return true;
        }
        if (!this->_config) return false;
        const auto& milestones = this->_config->Rewards();
        return std::any_of(
            milestones.begin(), milestones.end(),
            [this](const DailyWeeklyQuestsRewardData& m) { return this->CanGetRewards(m.points); });
    }

protected:
    BattlePassTaskModule(LazyState<TState>& state, std::string_view moduleName,
                         const BattlePassTaskConfig* config, DailyWeeklyQuestListCore::Services services,
                         IQuestBattlePassModule& battlePassModule, SubtractiveRandom& random)
        : Base(state, moduleName, config, services),
          _passConfig(config),
          _battlePassModule(battlePassModule),
          _random(random) {
        // The pass's own reset takes the same path as the daily one.
        _onReset = _battlePassModule.OnReset([this] { ResetTasks(); });
    }

    // The first drawn free task, then the drawn paid-line tasks, then the other drawn free ones; a list
    // without free tasks shows its paid-line ones.
    void CreateTasks() override {
        std::vector<const TaskRewardPair*> free;
        std::vector<const TaskRewardPair*> paid;
        if (this->_config) {
            for (const TaskRewardPair* pair : this->_config->Tasks()) {
                const TaskBase* task = pair->Task.Get();
                (task && task->BattlePass() ? paid : free).push_back(pair);
            }
        }
        // Free tasks are drawn before paid ones from the same random source, so swapping these
        // lines changes the result for a given seed.
        const auto chosenFree = Draw(free, _passConfig ? _passConfig->FreeTasksCount() : 0);
        const auto chosenPaid = Draw(paid, _passConfig ? _passConfig->BpTasksCount() : 0);
        this->_currentTasks.clear();
        // With free tasks A, B, C and paid tasks X, Y drawn, the list becomes A, X, Y, B, C.
        if (!chosenFree.empty()) this->_currentTasks.push_back(chosenFree.front());
        this->_currentTasks.insert(this->_currentTasks.end(), chosenPaid.begin(), chosenPaid.end());
        if (chosenFree.size() > 1)
            this->_currentTasks.insert(this->_currentTasks.end(), chosenFree.begin() + 1, chosenFree.end());
        this->StartTrackers();
    }

private:
    // Draws without repeats: `pool` is a copy, and each chosen entry is erased from it, so the
    // caller's list is untouched.
    std::vector<const TaskRewardPair*> Draw(std::vector<const TaskRewardPair*> pool, std::int32_t wanted) {
        std::vector<const TaskRewardPair*> chosen;
        // The count is clamped to the pool: -1 wanted gives 0, and 5 wanted from 3 gives 3.
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)), pool.size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto index = static_cast<std::size_t>(_random.Next(static_cast<std::int32_t>(pool.size())));
            chosen.push_back(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return chosen;
    }

    // The same config the base receives, kept here for its FreeTasksCount and BpTasksCount; may be
    // null, which draws nothing.
    const BattlePassTaskConfig* _passConfig;
    IQuestBattlePassModule& _battlePassModule;
    SubtractiveRandom& _random;
    // Whether the tasks were created for the running season; it makes Tick act only on a change.
    bool _isActive = false;
    engine::Subscription _onReset;
};

}  // namespace game
