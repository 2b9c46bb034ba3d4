#pragma once

#include <cstdint>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// What the battle asks of the ad buffs: whether an active one raises a parameter, whether the feature
// is open and whether some buff is inactive (the HUD then offers them at the start); and what the
// enhancement advisor rates of them.
class IAdBuffModule {
public:
    virtual ~IAdBuffModule() = default;
    virtual bool IsParamTypeBuffed(ParamType type) const = 0;
    virtual bool IsUnlocked() const { return false; }
    // The same flag; `wave` is the wave of the activation lock when it is a completed-waves lock, else 0.
    virtual bool IsUnlocked(std::int32_t& wave) const {
        wave = 0;
        return IsUnlocked();
    }
    // The feature is open and at least one ad buff is inactive.
    virtual bool AnyBuffNotPumped() const { return false; }
    // The sum over all ad buffs of (the buff's level index + 1); none until the feature says otherwise.
    virtual std::int32_t GetTotalLevelsSum() const { return 0; }
};

}  // namespace game
