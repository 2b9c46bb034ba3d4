#pragma once

#include <string_view>
#include <vector>

#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

// Counts enemy kills: of the listed kinds (every kind when the list is empty or holds All), and only
// the kills a revive made when ByRevive is set.
class KillMonstersTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.KillMonstersTask";

    std::vector<EnemyTag> EnemyTags;
    bool ByRevive = false;

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("EnemyTags", EnemyTags);
        v("ByRevive", ByRevive);
    }
};

}  // namespace game
