#pragma once

#include <cstdint>
#include <string_view>

#include "game/Data/Quests/BaseDailyWeeklyConfig.h"

namespace game {

// A pass task list: its milestones, its free and paid-line tasks, and how many of each it draws.
class BattlePassTaskConfig final : public BaseDailyWeeklyConfig {
public:
    static constexpr std::string_view TypeName = "Data.QuestsAndAchievements.BattlePassTaskConfig";

    std::int32_t _freeTasksCount = 0;
    std::int32_t _bpTasksCount = 0;

    std::int32_t FreeTasksCount() const { return _freeTasksCount; }
    std::int32_t BpTasksCount() const { return _bpTasksCount; }

    template <class V>
    void Visit(V& v) {
        BaseDailyWeeklyConfig::Visit(v);
        v("_freeTasksCount", _freeTasksCount);
        v("_bpTasksCount", _bpTasksCount);
    }
};

}  // namespace game
