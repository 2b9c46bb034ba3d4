#pragma once

#include <map>
#include <string>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Meta/GameResources/IInventoryData.h"

namespace game {

// An owned part as screens read it.
class IPartInventoryData : public IInventoryData {
public:
    virtual PartType Type() const = 0;
    virtual PartTier Tier() const = 0;
    virtual int Stars() const = 0;
    virtual int TotalExp() const = 0;
    virtual RarityType RarityGrade() const = 0;
    // The part's stat values at its current level.
    virtual const std::map<ParamType, float>& Stats() const = 0;
    virtual bool IsBonus() const = 0;
    virtual void SetBonusFlag(bool value) = 0;
};

}  // namespace game
