#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Tasks/IProgressableData.h"

namespace game {

class BaseDailyWeeklyConfig;
class RewardSetting;
class TaskBase;

// A quest list as its windows see it: rows, points and milestones, claims.
class IDailyWeeklyQuestModule {
public:
    virtual ~IDailyWeeklyQuestModule() = default;

    // The task's stored progress reached its needed count.
    virtual bool IsCompleted(const TaskBase& task) const = 0;
    // The rows of the list, ready to claim first.
    virtual std::vector<std::shared_ptr<IProgressableData>> GetCurrentQuests() = 0;
    // (needed, needed) once completed, else (stored, needed).
    virtual IProgressableData::ProgressPair GetProgress(const TaskBase& task) const = 0;
    // (points, the top milestone's points); (points, 0) for a list without milestones.
    virtual std::pair<std::int32_t, std::int32_t> TotalProgress() const = 0;
    // Takes the milestone of exactly these points; false, changing nothing, when it cannot be taken.
    virtual bool TryGetRewards(std::int32_t points, std::vector<AppliedRewardData>& rewards) = 0;
    // The settings of the milestone of these points; empty when there is none.
    virtual std::vector<const RewardSetting*> GetRewardsForTooltips(std::int32_t points) const = 0;
    // Claims the task of that id; the points gained (0 when nothing was claimed).
    virtual std::int32_t Claim(const std::string& id, std::vector<AppliedRewardData>& rewards) = 0;
    // The points reached the milestone and it is not taken yet.
    virtual bool CanGetRewards(std::int32_t points) const = 0;
    virtual bool IsCollected(std::int32_t points) const = 0;
    // Null without a configuration.
    virtual const BaseDailyWeeklyConfig* Config() const = 0;
    // The list's name: its analytics type, claim source and reward-source prefix.
    virtual std::string_view Type() const = 0;
    // Something to claim: a completed task (not an ad-locked one already seen) or an open milestone.
    virtual bool HasCompletedQuestsOrCanClaimRewards() const = 0;
};

}  // namespace game
