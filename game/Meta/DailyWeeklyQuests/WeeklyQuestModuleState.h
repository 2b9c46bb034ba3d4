/*
 * Gives the weekly list's record its own type and saved name; the fields all come from the shared
 * base record.
 */
#pragma once

#include <string_view>

#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBaseState.h"

namespace game {

// The weekly quest list's record.
class WeeklyQuestModuleState final : public DailyWeeklyQuestModuleBaseState {
public:
    // Written out by hand, so renaming the class leaves it unchanged.
    static constexpr std::string_view TypeName = "Meta.DailyWeeklyQuests.WeeklyQuestModuleState";

    template <class V>
    void Visit(V& v) {
        DailyWeeklyQuestModuleBaseState::Visit(v);
    }
};

}  // namespace game
