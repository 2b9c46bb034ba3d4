#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/ICheckTaskProgressUponCreate.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts successful real-money purchases.
class BuyForRealTask final : public TaskBase, public ICheckTaskProgressUponCreate {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.BuyForRealTask";

    // Takes the starting progress from the count the game already keeps, when the tracker is made.
    bool checkProgressUponCreate{false};

    bool CheckProgressUponCreate() const override { return checkProgressUponCreate; }

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("CheckProgressUponCreate", checkProgressUponCreate);
    }
};

}  // namespace game
