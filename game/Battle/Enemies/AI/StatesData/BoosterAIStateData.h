#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Hands the enemy to its state boosters (stuns and the like).
class BoosterAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.BoosterAIStateData";

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
