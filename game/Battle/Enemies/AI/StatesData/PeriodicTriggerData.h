#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/TriggerStateData.h"

namespace game {

// Passes on a period of game time.
class PeriodicTriggerData : public TriggerStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.PeriodicTriggerData";

    // Seconds.
    float period = 0;
    // Also passes the first time it is asked.
    bool firstEnterThenPeriod = false;
    // The period runs on and repeats; without it the trigger is a one-time delay.
    bool globalTimer = false;

    template <class V>
    void Visit(V& v) {
        TriggerStateData::Visit(v);
        v("period", period);
        v("firstEnterThenPeriod", firstEnterThenPeriod);
        v("globalTimer", globalTimer);
    }
};

}  // namespace game
