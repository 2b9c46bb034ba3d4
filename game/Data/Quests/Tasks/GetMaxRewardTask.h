#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts the times the daily list's points land on its top milestone.
class GetMaxRewardTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.GetMaxRewardTask";

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

}  // namespace game
