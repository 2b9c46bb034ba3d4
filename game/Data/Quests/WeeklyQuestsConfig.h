#pragma once

#include <string_view>

#include "game/Data/Quests/BaseDailyWeeklyConfig.h"

namespace game {

// The weekly quest list's milestones and tasks.
class WeeklyQuestsConfig final : public BaseDailyWeeklyConfig {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.WeeklyQuestsConfig";

    template <class V>
    void Visit(V& v) {
        BaseDailyWeeklyConfig::Visit(v);
    }
};

}  // namespace game
