#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Meta/LimitedEvents/LimitedEventRouletteState.h"
#include "game/Meta/LimitedEvents/RaffleState.h"

namespace game {

// The reminder's record, carried in the events' file.
struct LimitedEventRemindState {
    bool DontShowToday = false;
    std::int32_t RewardSetIndex = 0;
    std::optional<std::vector<std::int32_t>> RewardsIndexList;

    template <class V>
    void Visit(V& v) {
        v("DontShowToday", DontShowToday);
        v("RewardSetIndex", RewardSetIndex);
        v("RewardsIndexList", RewardsIndexList);
    }
};

// The limited events' progress: whether the player's first event was started, which event runs since
// when with its roulette and raffle, the end window still due for the event that finished last, the
// phases reported, and the roll-animation and tool-guide choices.
class LimitedEventState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.LimitedEventState";

    // Until the first event starts the module computes nothing.
    bool FirstEventTriggered = false;
    // The running event's id; none while no event runs.
    std::optional<std::string> CurrentEventId;
    // Midnight of the day the running event started.
    engine::DateTime CurrentEventStartDate;
    LimitedEventRouletteState Roulette;
    // Kept across events.
    bool SkipRollAnimation = false;
    RaffleState Raffle;
    // An event has finished and its end window is still due.
    bool AwaitingResultDisplay = false;
    // The event that finished last.
    std::optional<std::string> ResultEventId;
    // Phase (1 to 3) reported for the running event.
    std::map<std::int32_t, bool> EventPhaseLogged{{1, false}, {2, false}, {3, false}};
    // Cleared at every daily reset while the event runs.
    bool ToyHammerGuideShown = false;
    LimitedEventRemindState RemindState;

    template <class V>
    void Visit(V& v) {
        v("FirstEventTriggered", FirstEventTriggered);
        v("CurrentEventId", CurrentEventId);
        v("CurrentEventStartDate", CurrentEventStartDate);
        v("Roulette", Roulette);
        v("SkipRollAnimation", SkipRollAnimation);
        v("Raffle", Raffle);
        v("AwaitingResultDisplay", AwaitingResultDisplay);
        v("ResultEventId", ResultEventId);
        v("EventPhaseLogged", EventPhaseLogged);
        v("ToyHammerGuideShown", ToyHammerGuideShown);
        v("RemindState", RemindState);
    }
};

}  // namespace game
