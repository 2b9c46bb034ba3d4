#pragma once

#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// What the battle asks of the ad buffs: whether an active one raises a parameter, whether the feature
// is open and whether some buff is inactive (the HUD then offers them at the start).
class IAdBuffModule {
public:
    virtual ~IAdBuffModule() = default;
    virtual bool IsParamTypeBuffed(ParamType type) const = 0;
    virtual bool IsUnlocked() const { return false; }
    // The feature is open and at least one ad buff is inactive.
    virtual bool AnyBuffNotPumped() const { return false; }
};

}  // namespace game
