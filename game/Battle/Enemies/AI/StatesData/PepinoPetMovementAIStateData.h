#pragma once

#include <string_view>

#include "game/Battle/Enemies/AI/StatesData/MinMaxStruct.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// A pet that chases its target, then roams near the player for a skill cooldown.
class PepinoPetMovementAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.PepinoPetMovementAIStateData";

    // Seconds between roaming points during the cooldown.
    float TimePerDirection = 2;
    // The share of the search range the roaming points lie at.
    MinMaxStruct MovementRadiusConstraintModifier;

    template <class V>
    void Visit(V& v) {
        v("TimePerDirection", TimePerDirection);
        v("MovementRadiusConstraintModifier", MovementRadiusConstraintModifier);
    }
};

}  // namespace game
