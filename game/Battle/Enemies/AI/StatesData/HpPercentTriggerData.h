#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/TriggerStateData.h"

namespace game {

// Passes once health is at most a fraction of the maximum.
class HpPercentTriggerData : public TriggerStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.HpPercentTriggerData";

    // 0 to 1.
    float percent = 0;

    template <class V>
    void Visit(V& v) {
        TriggerStateData::Visit(v);
        v("percent", percent);
    }
};

}  // namespace game
