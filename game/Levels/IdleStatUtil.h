#pragma once

#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// The player character's current values of its parameters, for display.
class IdleStatUtil {
public:
    virtual ~IdleStatUtil() = default;
    virtual float GetStatValue(ParamType type) const {
        (void)type;
        return 0;
    }
};

}  // namespace game
