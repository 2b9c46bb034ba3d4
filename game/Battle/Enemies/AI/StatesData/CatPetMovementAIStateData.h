#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// A pet that roams the level in random directions and is called back to the player when it strays.
class CatPetMovementAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.CatPetMovementAIStateData";

    float AnimSpeedMultiplier = 1;
    // Seconds before it picks the next direction.
    float TimePerDirection = 1;

    template <class V>
    void Visit(V& v) {
        v("AnimSpeedMultiplier", AnimSpeedMultiplier);
        v("TimePerDirection", TimePerDirection);
    }
};

}  // namespace game
