#pragma once

#include <string_view>

#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Counts rarity transfers between two parts of equal rarity.
class TransferIdenticalRarityTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName =
        "Data.QuestsAndAchievements.Tasks.TransferIdenticalRarityTask";

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
    }
};

}  // namespace game
