/*
 * Adds no settings to the base task: the type alone tells it apart, and Visit passes only base
 * fields.
 */
#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts the runs started.
class StartRunTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.StartRunTask";

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

}  // namespace game
