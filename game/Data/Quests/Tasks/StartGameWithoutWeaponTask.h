#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts runs whose first wave starts while no weapon part is equipped.
class StartGameWithoutWeaponTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName =
        "Data.QuestsAndAchievements.Tasks.StartGameWithoutWeaponTask";

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

}  // namespace game
