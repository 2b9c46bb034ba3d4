#pragma once

#include <string_view>

#include "game/Data/Idle/Chests/ChestType.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// Counts chests opened by count, of one type when ChestType is switched on.
class OpenChestsTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.OpenChestsTask";

    Optional<game::ChestType> ChestType;

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("ChestType", ChestType);
    }
};

}  // namespace game
