#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// The record of a trigger: its order among a state's candidates and how often it may pass.
class TriggerStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "FSM.Runtime.Abstractions.TriggerStateData";

    std::int32_t order = 0;
    // 0 or less: no limit.
    std::int32_t maxPassCount = 1;
    bool shouldInterruptPreviousState = false;

    template <class V>
    void Visit(V& v) {
        v("order", order);
        v("maxPassCount", maxPassCount);
        v("shouldInterruptPreviousState", shouldInterruptPreviousState);
    }
};

}  // namespace game
