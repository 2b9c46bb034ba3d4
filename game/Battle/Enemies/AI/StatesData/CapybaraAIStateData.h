#pragma once

#include <string_view>

#include "game/Battle/Enemies/AI/StatesData/MinMaxStruct.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// A pet that orbits the player and sweeps full circles through what stands on its ring.
class CapybaraAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.CapybaraAIStateData";

    float AttackRotationSpeedModifier = 0;
    float CatchUpRotationSpeedModifier = 0;
    // The sweep effects' scale, from the player's longest weapon range over PlayerAttackDistance.
    MinMaxStruct EpicVFXScale;
    MinMaxStruct PlayerAttackDistance;

    template <class V>
    void Visit(V& v) {
        v("AttackRotationSpeedModifier", AttackRotationSpeedModifier);
        v("CatchUpRotationSpeedModifier", CatchUpRotationSpeedModifier);
        v("EpicVFXScale", EpicVFXScale);
        v("PlayerAttackDistance", PlayerAttackDistance);
    }
};

}  // namespace game
