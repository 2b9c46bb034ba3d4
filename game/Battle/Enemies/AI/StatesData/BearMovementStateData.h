#pragma once

#include <string_view>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// A pet that chases its target; with the delay on it rests a skill cooldown between chases.
class BearMovementStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.BearMovementStateData";

    float AnimSpeedMultiplier = 0;
    bool UseDelayBeforeNextState = false;
    // Which parameter gives the delay; only SkillCooldown is known.
    ParamType DelayValueParamType = ParamType::SkillCooldown;

    bool DelayEnabled() const { return UseDelayBeforeNextState; }

    template <class V>
    void Visit(V& v) {
        v("AnimSpeedMultiplier", AnimSpeedMultiplier);
        v("UseDelayBeforeNextState", UseDelayBeforeNextState);
        v("DelayValueParamType", DelayValueParamType);
    }
};

}  // namespace game
