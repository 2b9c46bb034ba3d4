#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The part data of an item record: what the parts, the equipment and the wallet's analytics read.
class IPartInventoryData : public IInventoryData {
public:
    using StatMap = std::map<ParamType, float>;

    virtual PartType Type() const = 0;
    virtual PartTier Tier() const = 0;
    virtual std::int32_t Stars() const = 0;
    virtual std::int32_t TotalExp() const = 0;
    // The name of the part's characteristics preset.
    virtual const std::string& Preset() const = 0;
    virtual RarityType RarityGrade() const = 0;
    // The part's stats at its current level.
    virtual const StatMap& Stats() const = 0;
    // A part that came as a bonus of a loot pull; not saved.
    virtual bool IsBonus() const = 0;
    virtual void SetBonusFlag(bool status) = 0;

    // The value of one stat; false when the part has none of that type.
    bool TryGetStat(ParamType type, float& value) const {
        const auto found = Stats().find(type);
        if (found == Stats().end()) return false;
        value = found->second;
        return true;
    }
};

}  // namespace game
