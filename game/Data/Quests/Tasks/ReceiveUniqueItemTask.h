#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/ICheckTaskProgressUponCreate.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Data/ReceivedItemType.h"

namespace game {

// Counts the unique items of one kind received.
class ReceiveUniqueItemTask final : public TaskBase, public ICheckTaskProgressUponCreate {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.ReceiveUniqueItemTask";

    ReceivedItemType Type{ReceivedItemType::Pet};
    // Takes the starting progress from the count the game already keeps, when the tracker is made.
    bool checkProgressUponCreate{false};

    bool CheckProgressUponCreate() const override { return checkProgressUponCreate; }

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("Type", Type);
        v("CheckProgressUponCreate", checkProgressUponCreate);
    }
};

}  // namespace game
