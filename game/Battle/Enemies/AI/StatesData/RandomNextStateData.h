#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Goes on to one of its connections at random.
class RandomNextStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.RandomNextStateData";

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
