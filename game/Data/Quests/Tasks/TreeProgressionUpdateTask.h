#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Data/TreeProgression/TreeAbilities.h"

namespace game {

// Counts talent ability upgrades, of one tree or of any (All).
class TreeProgressionUpdateTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.TreeProgressionUpdateTask";

    TreeAbilities::TreeType Tree{TreeAbilities::TreeType::All};

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("Tree", Tree);
    }
};

}  // namespace game
