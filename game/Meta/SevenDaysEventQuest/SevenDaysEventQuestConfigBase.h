#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Quests/QuestReward.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// A task of one day of a seven-days quest. A not-accumulated task counts only from its own day on.
struct DayTask {
    DefinitionRef<TaskBase> Task;
    bool IsNotAccumulatedTask = false;

    template <class V>
    void Visit(V& v) {
        v("Task", Task);
        v("IsNotAccumulatedTask", IsNotAccumulatedTask);
    }
};

// The tasks of one day.
struct DayTasks {
    std::vector<DayTask> Tasks;

    template <class V>
    void Visit(V& v) {
        v("Tasks", Tasks);
    }
};

// What both seven-days quests configure: the unlock condition, the task list of each day (day 0 first)
// and the rewards by points in the order the bar shows them.
class SevenDaysEventQuestConfigBase : public IDefinitionSingle {
public:
    std::shared_ptr<game::Lock> Lock;
    std::vector<DayTasks> AllDaysTasks;
    std::vector<QuestReward> Rewards;

    // The number of days the quest runs.
    virtual std::int32_t DaysCount() const = 0;
    // The day's list, or null outside AllDaysTasks.
    const DayTasks* GetDayTasks(std::int32_t day) const {
        if (day < 0 || day >= static_cast<std::int32_t>(AllDaysTasks.size())) return nullptr;
        return &AllDaysTasks[static_cast<std::size_t>(day)];
    }
    // The index of the first reward at exactly `points`, or -1.
    std::int32_t GetIndexOfReward(std::int32_t points) const {
        for (std::size_t i = 0; i < Rewards.size(); ++i) {
            if (Rewards[i].Points == points) return static_cast<std::int32_t>(i);
        }
        return -1;
    }
    // InvalidOperationException naming the record (`typeName`) and the field of the first bad value: no
    // rewards, a day task naming no task, fewer than one day.
    void Validate(std::string_view typeName) const;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("AllDaysTasks", AllDaysTasks);
        v("Rewards", Rewards);
    }
};

}  // namespace game
