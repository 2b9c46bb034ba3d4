#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Meta/SevenDaysEventQuest/IQuestModuleWithPoints.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Utils/Event.h"

namespace game {

// A seven-days quest as its screens see it: the days, their task rows and claims, the running time and
// the notifications of its changes.
class ISevenDaysEventQuestModule : public IQuestModuleWithPoints {
public:
    // Progress completed a task, or a day reset came.
    virtual Event<>& OnEventQuestsUpdated() = 0;
    // The red dots may have changed.
    virtual Event<>& OnPoiShouldUpdate() = 0;
    virtual Event<>& OnEventFinished() = 0;
    virtual Event<>& OnEventStarted() = 0;

    // The quest window was shown in this launch.
    virtual bool WindowShown() const = 0;
    virtual void SetWindowShown(bool shown) = 0;

    virtual bool IsStarted() const = 0;
    virtual bool IsFinished() const = 0;
    // The current day, capped at the seventh (6); -1 without a current day.
    virtual std::int32_t LastDay() const = 0;
    // Negative once finished.
    virtual engine::TimeSpan TimeLeft() const = 0;

    virtual bool TryStartEvent() = 0;
    virtual bool TryFinishEvent() = 0;
    virtual std::vector<std::shared_ptr<IProgressableData>> GetDayQuests(std::int32_t day) = 0;
    virtual void Claim(std::int32_t day, const std::string& questId) = 0;
    virtual bool IsDayTasksActive(std::int32_t dayNumber) const = 0;
    virtual bool HasAnyReadyToClaimDayTask(std::int32_t day) const = 0;
    virtual bool HasCompletedQuestsOrCanClaimRewards() const = 0;
};

}  // namespace game
