/*
 * Gives the shared quest list record a type name of its own for the daily list; its visited fields
 * are exactly the base's.
 */
#pragma once

#include <string_view>

#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBaseState.h"

namespace game {

// The daily quest list's record.
class DailyQuestModuleState final : public DailyWeeklyQuestModuleBaseState {
public:
    static constexpr std::string_view TypeName = "Meta.DailyWeeklyQuests.DailyQuestModuleState";

    template <class V>
    void Visit(V& v) {
        DailyWeeklyQuestModuleBaseState::Visit(v);
    }
};

}  // namespace game
