#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/DateRange.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/Lock.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventRouletteConfig.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventSchedule.h"
#include "game/Meta/LimitedEvents/Data/RaffleConfig.h"

namespace game {

// The limited events' settings: the condition that opens them for the player, the roulette and raffle
// shared by every event, what left-over roll resources turn into (ConvertAmount units each), the events'
// login ladder and the yearly schedule (in any order).
class LimitedEventsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.Data.LimitedEventsConfig";

    std::shared_ptr<Lock> UnlockCondition;
    LimitedEventRouletteConfig Roulette;
    game::RaffleConfig Raffle;
    DefinitionRef<GameResourceBase> ConvertResource;
    std::int32_t ConvertAmount = 0;
    DefinitionRef<game::LoginRewardConfig> LoginRewardConfig;
    std::vector<LimitedEventSchedule> Events;

    // One range per entry, in configured order: midnight UTC of its start day to DurationDays later.
    std::vector<DateRange> GetDateRanges() const;
    // InvalidOperationException naming the table and the field of the first bad value: an entry without
    // an event or a valid date, an event without theme, pet or collectable set, a raffle side of 0 or
    // less, a guarantee below 1.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("UnlockCondition", UnlockCondition);
        v("Roulette", Roulette);
        v("Raffle", Raffle);
        v("ConvertResource", ConvertResource);
        v("ConvertAmount", ConvertAmount);
        v("LoginRewardConfig", LoginRewardConfig);
        v("Events", Events);
    }
};

}  // namespace game
