#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// One day of a login calendar: all granted together; the first is the day's displayed reward.
struct RewardList {
    std::vector<RewardWrapper> Rewards;

    template <class V>
    void Visit(V& v) {
        v("Rewards", Rewards);
    }
};

// A login calendar (its id is the asset name): its unlock condition, whether the hub shows it and opens
// it at start-up, whether it starts over once every day is claimed, and its days.
class LoginRewardConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Login.LoginRewardConfig";

    std::shared_ptr<game::Lock> Lock;
    bool IsDisplayedOnMainScreen = false;
    bool RepeatCycle = false;
    std::vector<RewardList> DayRewards;

    std::int32_t DaysCount() const { return static_cast<std::int32_t>(DayRewards.size()); }

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("IsDisplayedOnMainScreen", IsDisplayedOnMainScreen);
        v("RepeatCycle", RepeatCycle);
        v("DayRewards", DayRewards);
    }
};

// A calendar of the limited events: one day per calendar day since the current event started, catching
// up on missed days, starting over with each new event.
class LimitedEventLoginRewardConfig final : public LoginRewardConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Login.LimitedEventLoginRewardConfig";

    template <class V>
    void Visit(V& v) {
        LoginRewardConfig::Visit(v);
    }
};

}  // namespace game
