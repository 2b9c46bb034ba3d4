#pragma once

#include <string_view>

#include "game/Data/LevelMode.h"
#include "game/Data/Quests/Tasks/TaskBase.h"

namespace game {

// Takes the highest passed level of one challenge mode.
class CompleteChallengeLevelTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName =
        "Data.QuestsAndAchievements.Tasks.CompleteChallengeLevelTask";

    game::LevelMode LevelMode{game::LevelMode::None};

    // The level to pass: the needed count.
    std::int32_t Level() const { return neededCount; }

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("LevelMode", LevelMode);
    }
};

}  // namespace game
