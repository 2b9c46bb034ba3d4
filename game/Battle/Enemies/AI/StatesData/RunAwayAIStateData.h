#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Backing away from the player while the weapon reloads.
class RunAwayAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.RunAwayAIStateData";

    float runAwayDistance = 0;
    float moveSpeedModifier = 1;

    template <class V>
    void Visit(V& v) {
        v("runAwayDistance", runAwayDistance);
        v("moveSpeedModifier", moveSpeedModifier);
    }
};

}  // namespace game
