#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// One calendar's progress: an entry per unlocked day, true once claimed, and the game day on which it
// last unlocked a day.
struct ProgressRewardsDailyLogin {
    std::vector<bool> rewardsStates;
    engine::DateTime lastDay = engine::DateTime::MinValue;

    template <class V>
    void Visit(V& v) {
        v("rewardsStates", rewardsStates);
        v("lastDay", lastDay);
    }
};

// The login calendars as saved, by calendar id. A calendar no longer configured keeps its entry.
class LoginRewardModuleState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.IdleLoginReward.LoginRewardModuleState";

    std::map<std::string, ProgressRewardsDailyLogin, std::less<>> rewardsDailyLoginData;

    template <class V>
    void Visit(V& v) {
        v("rewardsDailyLoginData", rewardsDailyLoginData);
    }
};

}  // namespace game
