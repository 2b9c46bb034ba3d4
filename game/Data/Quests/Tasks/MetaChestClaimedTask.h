#pragma once

#include <string_view>

#include "game/Data/Idle/Chests/ChestType.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts meta chests claimed, of one type or of any.
class MetaChestClaimedTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.MetaChestClaimedTask";

    ChestType Type{ChestType::Common};
    bool IncludeAllTypes{false};

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("Type", Type);
        v("IncludeAllTypes", IncludeAllTypes);
    }
};

}  // namespace game
