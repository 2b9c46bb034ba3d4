#pragma once

#include <string_view>

#include "game/Data/LevelMode.h"
#include "game/Data/Quests/Tasks/TaskBase.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// Counts finished waves, of one mode when LevelMode is switched on.
class CompleteWavesTask final : public TaskBase {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.Tasks.CompleteWavesTask";

    Optional<game::LevelMode> LevelMode;

    template <class V>
    void Visit(V& v) {
        TaskBase::Visit(v);
        v("LevelMode", LevelMode);
    }
};

}  // namespace game
