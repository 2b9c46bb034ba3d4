#pragma once

#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// What the battle asks of the ad buffs: whether an active one raises a parameter.
class IAdBuffModule {
public:
    virtual ~IAdBuffModule() = default;
    virtual bool IsParamTypeBuffed(ParamType type) const = 0;
};

}  // namespace game
