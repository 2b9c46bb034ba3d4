#pragma once

#include <string_view>

#include "game/Battle/Enemies/AI/StatesData/MinMaxStruct.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// A pet that roams from point to point around the player while its weapon shoots.
class DogePetMovementAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.DogePetMovementAIStateData";

    float AnimSpeedMultiplier = 1;
    // Seconds before it picks the next point.
    float TimePerDirection = 1;
    // The share of the player's range the next point lies at.
    MinMaxStruct MovementRadiusConstraintModifier;
    float MinMovementRadiusValue = 1;

    template <class V>
    void Visit(V& v) {
        v("AnimSpeedMultiplier", AnimSpeedMultiplier);
        v("TimePerDirection", TimePerDirection);
        v("MovementRadiusConstraintModifier", MovementRadiusConstraintModifier);
        v("MinMovementRadiusValue", MinMovementRadiusValue);
    }
};

}  // namespace game
