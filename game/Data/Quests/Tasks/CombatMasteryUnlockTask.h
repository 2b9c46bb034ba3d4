#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Takes the player's combat mastery count after each increase.
class CombatMasteryUnlockTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.CombatMasteryUnlockTask";

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

}  // namespace game
