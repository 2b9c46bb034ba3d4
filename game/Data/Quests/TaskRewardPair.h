#pragma once

#include <cstdint>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// A task of a quest list with the resource its claim grants besides the points (none when unset).
struct TaskRewardPair {
    DefinitionRef<TaskBase> Task;
    DefinitionRef<GameResourceBase> RewardResourse;
    std::int32_t AmountResource = 0;

    template <class V>
    void Visit(V& v) {
        v("Task", Task);
        v("RewardResourse", RewardResourse);
        v("AmountResource", AmountResource);
    }
};

}  // namespace game
