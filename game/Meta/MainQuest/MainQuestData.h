#pragma once

#include <cstdint>
#include <string>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// One quest of the main chain: what is counted, how much, and its reward.
struct MainQuestData {
    // The quest's key in the saved record and in analytics.
    std::string Id;
    // Progress counts only while this quest is the current one.
    bool IsNotAccumulatedTask = false;
    DefinitionRef<TaskBase> Task;
    std::int32_t Count = 0;
    RewardWrapper Reward;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("IsNotAccumulatedTask", IsNotAccumulatedTask);
        v("Task", Task);
        v("Count", Count);
        v("Reward", Reward);
    }
};

}  // namespace game
