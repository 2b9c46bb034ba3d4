#pragma once

#include <string>
#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Attacking with the main weapon.
class AttackAIStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.AttackAIStateData";

    float animSpeedMultiplier = 1;
    // A child switched on while attacking; empty for none.
    std::string transformToActivate;
    // The state may be left right after one attack.
    bool attackOnce = false;
    // The weapon gets the enemy's target in attack distance.
    bool autoSelectTarget = true;

    template <class V>
    void Visit(V& v) {
        v("animSpeedMultiplier", animSpeedMultiplier);
        v("transformToActivate", transformToActivate);
        v("attackOnce", attackOnce);
        v("autoSelectTarget", autoSelectTarget);
    }
};

}  // namespace game
