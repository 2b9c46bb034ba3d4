#pragma once

#include <string_view>

#include "game/Data/Quests/BaseDailyWeeklyConfig.h"

namespace game {

// The daily quest list's milestones and tasks.
class DailyQuestsConfig final : public BaseDailyWeeklyConfig {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.DailyQuestsConfig";

    template <class V>
    void Visit(V& v) {
        BaseDailyWeeklyConfig::Visit(v);
    }
};

}  // namespace game
