/*
 * Gives the shared quest record a distinct type and saved name for the followers pass, adding no
 * fields of its own.
 */
#pragma once

#include <string_view>

#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBaseState.h"

namespace game {

// The followers pass's task list record.
class FollowersLeaderboardTaskState final : public DailyWeeklyQuestModuleBaseState {
public:
    static constexpr std::string_view TypeName = "Meta.DailyWeeklyQuests.FollowersLeaderboardTaskState";

    template <class V>
    void Visit(V& v) {
        // A field added to this class must also be visited here.
        DailyWeeklyQuestModuleBaseState::Visit(v);
    }
};

}  // namespace game
