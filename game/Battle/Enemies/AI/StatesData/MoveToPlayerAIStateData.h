#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Walking to the player.
class MoveToPlayerAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.MoveToPlayerAIStateData";

    // The animator's move speed while walking.
    float animSpeedMultiplier = 1;

    template <class V>
    void Visit(V& v) {
        v("animSpeedMultiplier", animSpeedMultiplier);
    }
};

}  // namespace game
