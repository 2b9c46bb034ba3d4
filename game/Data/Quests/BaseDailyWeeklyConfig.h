#pragma once

#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Quests/DailyWeeklyQuestsRewardData.h"
#include "game/Data/Quests/TaskRewardPair.h"

namespace game {

// A quest list's configuration: its milestones and its tasks, in the order they are listed.
class BaseDailyWeeklyConfig : public IDefinitionSingle {
public:
    std::vector<DailyWeeklyQuestsRewardData> rewards;
    std::vector<TaskRewardPair> tasks;

    const std::vector<DailyWeeklyQuestsRewardData>& Rewards() const { return rewards; }
    // The pairs in configuration order, each pair object once (pairs are told apart by identity, not
    // by content: two pairs naming one task are both kept).
    std::vector<const TaskRewardPair*> Tasks() const;

    template <class V>
    void Visit(V& v) {
        v("rewards", rewards);
        v("tasks", tasks);
    }
};

}  // namespace game
