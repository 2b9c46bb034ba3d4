/*
 * Holds how long a unit stands idle and whether it faces the player meanwhile, with both settings
 * passed by name to a visitor.
 */
#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Standing still for a while.
class IdleAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.IdleAIStateData";

    // Seconds.
    float exitDelay = 0;
    bool lookAtPlayer = false;

    template <class V>
    void Visit(V& v) {
        v("exitDelay", exitDelay);
        v("lookAtPlayer", lookAtPlayer);
    }
};

}  // namespace game
