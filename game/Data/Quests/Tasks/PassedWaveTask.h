#pragma once

#include <string_view>

#include "game/Data/LevelMode.h"
#include "game/Data/Quests/Tasks/ICheckTaskProgressUponCreate.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Takes the highest finished wave of one mode.
class PassedWaveTask final : public TaskBase, public ICheckTaskProgressUponCreate {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.PassedWaveTask";

    LevelMode TargetMode{LevelMode::Main};
    // Takes the starting progress from the count the game already keeps, when the tracker is made.
    bool checkProgressUponCreate{false};

    bool CheckProgressUponCreate() const override { return checkProgressUponCreate; }

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("TargetMode", TargetMode);
        v("CheckProgressUponCreate", checkProgressUponCreate);
    }
};

}  // namespace game
